#include "engine/players/playable_moves.h"

#include "engine/rules/computer_choice.h"

namespace lajota {

MoveList playableMoves(const Position& position, const RuleSet& rules, int seat) {
    const MoveList legal = legalMoves(position, rules, seat);
    if (position.chainEmpty() || !rules.closeOnlyNatural || position.handSize[seat] <= 1) {
        return legal;
    }
    MoveList playable;
    for (const Move move : legal) {
        const Tile& tile = position.hands[seat][move.slot];
        const bool fitsBoth = tile.fits(position.endA) && tile.fits(position.endB);
        if (fitsBoth && closesUnnaturally(position, move.side)) continue;
        playable.add(move);
    }
    return playable;
}

bool blocksTheGame(const Position& position, int seat, Move move) {
    const Tile& tile = position.hands[seat][move.slot];
    int endA = position.endA;
    int endB = position.endB;
    if (move.side == Side::Opening) {
        endA = tile.first();
        endB = tile.second();
    } else {
        int& end = move.side == Side::A ? endA : endB;
        end = tile.first() == end ? tile.second() : tile.first();
    }
    // The table's counts once the tile is laid.
    const auto countAfter = [&](int value) {
        return position.onTable[value] + (tile.fits(value) ? 1 : 0);
    };
    return countAfter(endA) == kPipValues && countAfter(endB) == kPipValues;
}

}  // namespace lajota
