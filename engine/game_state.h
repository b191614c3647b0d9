#pragma once

#include <array>
#include <string>

#include "engine/tile.h"

namespace lajota {

// Seats: 0 the human at the bottom, 1 left, 2 top, 3 right.
inline constexpr int kSeats = 4;
inline constexpr int kHuman = 0;
// Slots 0..8 of a hand; tiles live in slots 1..7, slot 0 is unused and slot 8 stays empty.
inline constexpr int kHandSlots = 9;
inline constexpr int kTilesPerHand = 7;
inline constexpr int kTilesInSet = 28;
// Inicia before an opener is known.
inline constexpr int kNoOpener = 5;

using Hand = std::array<Tile, kHandSlots>;

// The whole state of the table: every hand, the pile of the deal, the chain and
// its two open ends, who opens, the scores and the names. The engine owns one
// of these; everything in the game reads and writes it, nothing keeps a copy.
struct EstadoJogo {
    // Hands by seat (PedrasJog, PedrasMac1, PedrasMac2, PedrasMac3).
    std::array<Hand, kSeats> Pedras{};

    // The pile of the deal: position p (1..28) holds Montao[p].
    std::array<Tile, kTilesInSet + 1> Montao{};
    // Pile positions taken in this deal, as ",17,3,".
    std::string MontaoPegas = ",";
    // Picking order, seats in entries 1..4.
    std::array<int, 5> OrdemPega{};
    // Tiles the human has taken from the pile in this deal.
    int NP = 0;

    // The chain: open values at ends A and B, tiles on the table by laying index.
    int RequerA = 6;
    int RequerB = 6;
    int NaMesa = 0;
    std::array<Tile, kTilesInSet + 1> PedrasMesa{};
    int PedrasLadoA = 0;
    int PedrasLadoB = 0;
    // Ends before the last tile laid at an end, then its code: "35" + "56".
    std::string UltimaJogada;
    // Passes in a row since the last tile was laid.
    int passa = 0;
    // Per seat, the end digits at each of its passes: values it is known to lack.
    std::array<std::string, kSeats> NaoTem{};

    // Layout of the two ends: direction of run (1 up, 2 right, 3 down, 4 left),
    // top-left of the last tile laid there, and "H" after a double, else "W".
    int EstiloA = 4;
    int EstiloB = 2;
    int LadoATop = 0;
    int LadoALeft = 0;
    int LadoBTop = 0;
    int LadoBLeft = 0;
    char LadoATipo = 'W';
    char LadoBTipo = 'W';

    // Who opens.
    int Inicia = kNoOpener;
    bool PrimeiraMao = false;
    int ProximoInicia = 0;

    // The match.
    std::array<int, kSeats> Placar{};
    std::array<std::string, kSeats> NomesJogadores{};

    // The human's input.
    bool Ocupado = false;
    int PedraSelecionada = 0;
    bool JMoveu = false;
};

// The seat's text id for moves: "jog", "mac1", "mac2", "mac3".
const char* moveId(int seat);

}  // namespace lajota
