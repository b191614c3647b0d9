#pragma once

#include <array>
#include <bitset>
#include <span>

#include "engine/rules/chain_layout.h"
#include "engine/rules/deal_rules.h"
#include "engine/rules/hand_outcome.h"
#include "engine/rules/match_outcome.h"
#include "engine/rules/position.h"
#include "engine/table_placement.h"

namespace lajota {

// The whole state of the table that the conductor runs: the rules' position
// (hands, chain ends, passes, opener, turn), the pile of the deal, the chain
// as it is drawn, the scores and the names.
struct GameState {  // (EstadoJogo)
    Position table;

    // The pile of the deal (Montao), which positions are taken, the picking
    // order (OrdemPega, seats in entries 0..3), and the human's picks so far (NP).
    Pile pile{};
    std::bitset<kTilesInSet + 1> pileTaken;
    std::array<int, kSeats> pickingOrder{};
    int humanPicks = 0;

    // The chain as drawn: tile i (1..tilesOnTable) as laid, the opening tile
    // first (PedrasMesa), where each of them lies on the table (the opening
    // tile at its fixed place), and where the chain's two ends lie.
    std::array<Tile, kTilesInSet + 1> tableTiles{};
    std::array<TablePlacement, kTilesInSet + 1> placements{};
    ChainLayout chain;

    // The rotation of the opener (ProximoInicia).
    int nextOpener = 0;

    Scores scores{};    // Placar
    SeatNames names{};  // NomesJogadores
    // The hands of this match that have ended (a redeal is no hand).
    int handsPlayed = 0;

    friend bool operator==(const GameState&, const GameState&) = default;
};

// The table tiles in the order they were laid, the opening tile first.
inline std::span<const Tile> laidInOrder(const GameState& state) {
    return std::span<const Tile>(state.tableTiles).subspan(1, state.table.tilesOnTable);
}

}  // namespace lajota
