#pragma once

namespace lajota {

// The two looks of the tiles.
enum class TileStyle { Ivory, Colourful };

// The player's preferences, as the preferences window chooses them (stored
// under the main key).
struct Preferences {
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
    // The human may take back his last move with Ctrl+Z ("Permitir desfazer").
    bool PermitirDesfazer = false;
    // The language the window speaks: 0 the system's, 1 Portuguese, 2 English,
    // 3 Spanish. Never read by the game.
    int Idioma = 0;

    // Offset into the pip pictures: 0 for the ivory style, 7 for the colourful one.
    TileStyle tileStyle() const { return Pedrax == 0 ? TileStyle::Ivory : TileStyle::Colourful; }
    int pipHalfOffset() const { return tileStyle() == TileStyle::Ivory ? 0 : 7; }  // (DeslocPintas)

    friend bool operator==(const Preferences&, const Preferences&) = default;
};

}  // namespace lajota
