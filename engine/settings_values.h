#pragma once

#include <array>
#include <string>

namespace lajota {

// The two looks of the tiles.
enum class TileStyle { Ivory, Colourful };
// JanelaX and JanelaY when no place of the main window is remembered: the
// window starts centred.
inline constexpr int kWindowCentred = -32768;

// The settings the game runs with, as plain values. The engine reads them;
// the settings store (settings/) loads and saves them, the windows edit them.
struct SettingsValues {
    // Rules ("Opc" group)
    int TipoJogo = 1;    // 1 individual, 2 pairs
    int TipoRegra = 1;   // 1 points by kind of going out, 2 pip count
    int TipoInicio = 1;  // 1 winner opens, 2 holder of 6:6 always, 3 rotation
    int PontosLimit = 4;
    bool SentidoHorario = true;
    bool FecharSoNoNatural = true;

    // Preferences (main key)
    int Veloc = 15;  // animation steps, 5..25
    int Pedrax = 0;  // tile style: 0 ivory, 1 colourful
    bool TocarSom = true;
    // Lift the human's tiles that may be played when his turn begins.
    bool DestacarPecas = false;
    int NivelComputador = 2;  // the computer seats' level: 1 Fácil, 2 Normal, 3 Difícil
    bool JogoRapido = false;  // the fast pace: every pause a third as long
    // The window's own aids, never read by the game: the last tile laid is
    // marked until the next one, and the human passes by himself when
    // nothing fits.
    bool MarcarUltimaPeca = true;
    bool PassarAutomaticamente = false;
    // The language the window speaks: 0 the system's, 1 Portuguese, 2 English,
    // 3 Spanish. Never read by the game.
    int Idioma = 0;

    // The main window (main key): its place in the normal state, in pixels of
    // the desktop, and whether the display was switched to full screen.
    int JanelaX = kWindowCentred;
    int JanelaY = kWindowCentred;
    int JanelaLargura = 800;
    int JanelaAltura = 600;
    bool TelaCheia = false;

    // Stored names: index 0 is "jog" (the human), 1..3 are "cpu1".."cpu3".
    std::array<std::string, 4> names{"", "Oraldo", "Lirena", "Ceniro"};

    // Offset into the pip pictures: 0 for the ivory style, 7 for the colourful one.
    TileStyle tileStyle() const { return Pedrax == 0 ? TileStyle::Ivory : TileStyle::Colourful; }
    int pipHalfOffset() const { return tileStyle() == TileStyle::Ivory ? 0 : 7; }  // (DeslocPintas)

    friend bool operator==(const SettingsValues&, const SettingsValues&) = default;
};

}  // namespace lajota
