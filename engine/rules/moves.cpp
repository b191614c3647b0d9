#include "engine/rules/moves.h"

namespace lajota {

namespace {

constexpr Tile kDoubleSix('6', '6');

void countDown(std::array<std::int8_t, kPipValues>& counts, const Tile& tile) {
    --counts[tile.first()];
    if (!tile.isDouble()) --counts[tile.second()];
}

void countUp(std::array<std::int8_t, kPipValues>& counts, const Tile& tile) {
    ++counts[tile.first()];
    if (!tile.isDouble()) ++counts[tile.second()];
}

}  // namespace

std::optional<Tile> requiredOpeningTile(const Position& position, const RuleSet& rules) {
    if (position.firstHand || rules.startRule == 2) return kDoubleSix;
    return std::nullopt;
}

bool hasFittingTile(const Position& position, int seat) {
    const auto& held = position.held[seat];
    return held[position.endA] > 0 || held[position.endB] > 0;
}

FittingEnds fittingEnds(const Position& position, const Tile& tile) {
    return FittingEnds{tile.fits(position.endA), tile.fits(position.endB)};
}

MoveList legalMoves(const Position& position, const RuleSet& rules, int seat) {
    MoveList list;
    const Hand& hand = position.hands[seat];
    if (position.chainEmpty()) {
        if (position.opener != seat) return list;
        const std::optional<Tile> required = requiredOpeningTile(position, rules);
        for (int slot = 1; slot <= kTilesPerHand; ++slot) {
            if (hand[slot].empty()) continue;
            if (!required || hand[slot].canonical() == *required) list.add({slot, Side::Opening});
        }
        return list;
    }
    for (int slot = 1; slot <= kTilesPerHand; ++slot) {
        const Tile& tile = hand[slot];
        if (tile.empty()) continue;
        if (tile.fits(position.endA)) list.add({slot, Side::A});
        if (tile.fits(position.endB)) list.add({slot, Side::B});
    }
    return list;
}

void closeGapInHand(Hand& hand, int slot) {
    for (int i = slot; i <= kTilesPerHand; ++i) hand[i] = hand[i + 1];
}

Tile applyMove(Position& position, const RuleSet& rules, int seat, Move move) {
    Hand& hand = position.hands[seat];
    const Tile tile = hand[move.slot];
    closeGapInHand(hand, move.slot);
    --position.handSize[seat];
    countDown(position.held[seat], tile);
    countUp(position.onTable, tile);
    position.laidBy[canonicalIndex(tile)] = static_cast<std::int8_t>(seat);
    position.firstHand = false;
    position.passesInRow = 0;
    ++position.tilesOnTable;

    if (move.side == Side::Opening) {
        position.endA = tile.first();
        position.endB = tile.second();
    } else {
        position.lastPlay = LastPlay{true, position.endA, position.endB, tile};
        int& end = move.side == Side::A ? position.endA : position.endB;
        end = tile.first() == end ? tile.second() : tile.first();
        ++(move.side == Side::A ? position.tilesAtA : position.tilesAtB);
    }
    position.toMove = nextSeat(seat, rules.clockwise);
    return tile;
}

void applyPass(Position& position, const RuleSet& rules, int seat) {
    ++position.passesInRow;
    position.lacks[seat].add(position.endA);
    position.lacks[seat].add(position.endB);
    position.toMove = nextSeat(seat, rules.clockwise);
}

}  // namespace lajota
