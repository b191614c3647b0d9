#include "engine/players/fast_ladder.h"

#include <array>

#include "engine/rules/computer_choice.h"

namespace lajota {

namespace {

// The ladder's scores, from the best down.
constexpr int kBothEndsLacked = 15;
constexpr int kLocksAnEnd = 14;
constexpr int kOneEndLacked = 12;
constexpr int kDouble = 10;
constexpr int kKeptBase = 2;

}  // namespace

Move fastLadderMove(const Position& position, const RuleSet& rules, int seat) {
    if (position.chainEmpty() && position.opener == seat) {
        return openingLead(position, rules, seat);
    }
    Move choice;
    if (seat < 0 || seat >= kSeats) return choice;

    const auto& held = position.held[seat];
    const Hand& hand = position.hands[seat];
    const PipSet lacks = position.lacks[nextSeat(seat, rules.clockwise)];
    std::array<bool, kPipValues> locked{};
    int distinct = 0;
    for (int value = 0; value < kPipValues; ++value) {
        locked[value] = held[value] + position.onTable[value] == kPipValues;
        if (held[value] > 0) ++distinct;
    }
    const bool closingRuleApplies = position.handSize[seat] > 1 && rules.closeOnlyNatural;

    const bool aFirst = position.tilesAtA < position.tilesAtB;
    const Side order[2] = {aFirst ? Side::A : Side::B, aFirst ? Side::B : Side::A};
    int best = 0;
    for (const Side side : order) {
        const int end = position.openEnd(side);
        if (held[end] == 0) continue;
        const int other = position.otherEnd(side);
        const int otherLacked = !lacks.empty() && lacks.contains(other) ? 1 : 0;
        for (int slot = 1; slot <= kTilesPerHand; ++slot) {
            const Tile& tile = hand[slot];
            if (tile.empty()) break;
            if (!tile.fits(end)) continue;
            const int a = tile.first();
            const int b = tile.second();
            int score = 0;
            if (a != b && ((a == position.endA && b == position.endB) ||
                           (a == position.endB && b == position.endA))) {
                score = closingRuleApplies && closesUnnaturally(position, side) ? 0 : 1;
            } else {
                const int newEnd = a == end ? b : a;
                const int nextLacks =
                    lacks.empty() ? 0 : otherLacked + (lacks.contains(newEnd) ? 1 : 0);
                if (nextLacks == 2) {
                    score = kBothEndsLacked;
                } else if (locked[other] || locked[newEnd]) {
                    score = kLocksAnEnd;
                } else if (nextLacks == 1) {
                    score = kOneEndLacked;
                } else if (a == b) {
                    score = kDouble;
                } else {
                    // The values kept once this tile (neither of whose values
                    // is a double's) leaves the hand.
                    score = distinct - (held[a] == 1 ? 1 : 0) - (held[b] == 1 ? 1 : 0) + kKeptBase;
                }
            }
            if (score > best) {
                best = score;
                choice = Move{slot, side};
                if (best == kBothEndsLacked) return choice;  // nothing scores more
            }
        }
    }
    return choice;
}

}  // namespace lajota
