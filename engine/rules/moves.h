#pragma once

#include <array>
#include <optional>

#include "engine/rules/position.h"
#include "engine/rules/rule_set.h"

namespace lajota {

// The moves open to a seat: at most two per tile, without allocation.
struct MoveList {
    std::array<Move, 2 * kTilesPerHand> moves{};
    int count = 0;

    void add(Move move) { moves[count++] = move; }
    const Move* begin() const { return moves.data(); }
    const Move* end() const { return moves.data() + count; }
    bool empty() const { return count == 0; }
};

// The tile the opening must be: the 6:6 in the first hand of a match and
// whenever its holder always opens; otherwise any tile may open.
std::optional<Tile> requiredOpeningTile(const Position& position, const RuleSet& rules);

// Whether the seat holds a tile that fits one of the open ends.
bool hasFittingTile(const Position& position, int seat);

// The open ends that a tile fits, by its pips against each end's value.
struct FittingEnds {
    bool a = false;
    bool b = false;
    bool any() const { return a || b; }
    bool fits(Side side) const { return side == Side::B ? b : side == Side::A && a; }
};
FittingEnds fittingEnds(const Position& position, const Tile& tile);

// Every move the seat may make now. On an empty chain the opener lays one tile
// (the 6:6 when the opening obliges it); otherwise every tile that fits an end,
// once for each end it fits. A seat with no fitting tile has none and passes.
MoveList legalMoves(const Position& position, const RuleSet& rules, int seat);

// Lays the tile of `move` for `seat`: the hand closes its gap, the ends and the
// counts follow, the passes in a row start again, and the turn goes on.
// Returns the tile as it was in the hand.
Tile applyMove(Position& position, const RuleSet& rules, int seat, Move move);

// The seat passes: it is now known to lack both open values. The turn goes on.
void applyPass(Position& position, const RuleSet& rules, int seat);

// The hand is over when a seat has laid its last tile, or after four passes in a row.
inline bool wentOut(const Position& position, int seat) {
    return position.handSize[seat] == 0;
}
inline bool handClosed(const Position& position) {
    return position.passesInRow >= 4;
}

// Removes the tile of `slot` from the hand, moving the later tiles one slot down.
void closeGapInHand(Hand& hand, int slot);

}  // namespace lajota
