#include "engine/rules/computer_choice.h"

#include "engine/rules/moves.h"

namespace lajota {

namespace {

// The value left open at `side` once `tile` covers it.
int newEndAfter(const Position& position, const Tile& tile, Side side) {
    const int end = position.openEnd(side);
    return tile.first() == end ? tile.second() : tile.first();
}

}  // namespace

int valuesKeptWithout(const Position& position, int seat, int slot) {
    const Tile& tile = position.hands[seat][slot];
    const auto& held = position.held[seat];
    int kept = 0;
    for (int value = 0; value < kPipValues; ++value) {
        if (held[value] - (tile.fits(value) ? 1 : 0) > 0) ++kept;
    }
    if (kept > 0 && tile.isDouble()) ++kept;
    return kept;
}

int endsNextSeatLacks(const Position& position, const RuleSet& rules, int seat, const Tile& tile,
                      Side side) {
    const PipSet lacks = position.lacks[nextSeat(seat, rules.clockwise)];
    if (lacks.empty()) return 0;
    return (lacks.contains(position.otherEnd(side)) ? 1 : 0) +
           (lacks.contains(newEndAfter(position, tile, side)) ? 1 : 0);
}

bool locksAnEnd(const Position& position, int seat, const Tile& tile, Side side) {
    const auto& held = position.held[seat];
    const int other = position.otherEnd(side);
    const int newEnd = newEndAfter(position, tile, side);
    return held[other] + position.onTable[other] == 7 ||
           held[newEnd] + position.onTable[newEnd] == 7;
}

bool closesUnnaturally(const Position& position, Side side) {
    if (position.onTable[position.otherEnd(side)] < 6) return false;
    return position.onTable[position.openEnd(side)] < 6;
}

namespace {

// The score of laying `tile` (held in `slot`) at `side`, the tile known to fit
// that end: the ladder from its top rung down.
int scoreFittingTile(const Position& position, const RuleSet& rules, int seat, int slot,
                     const Tile& tile, Side side) {
    const int a = position.endA;
    const int b = position.endB;
    const bool joinsEnds = !tile.isDouble() && ((tile.first() == a && tile.second() == b) ||
                                                (tile.first() == b && tile.second() == a));
    if (joinsEnds) {
        if (position.handSize[seat] > 1 && rules.closeOnlyNatural) {
            return closesUnnaturally(position, side) ? 0 : 1;
        }
        return 1;
    }
    const int nextLacks = endsNextSeatLacks(position, rules, seat, tile, side);
    if (nextLacks == 2) return 15;
    if (locksAnEnd(position, seat, tile, side)) return 14;
    if (nextLacks == 1) return 12;
    if (tile.isDouble()) return 10;
    return valuesKeptWithout(position, seat, slot) + 2;
}

}  // namespace

int scoreMove(const Position& position, const RuleSet& rules, int seat, int slot, Side side) {
    if (side == Side::Opening || seat < 0 || seat >= kSeats || slot < 1 || slot > kTilesPerHand) {
        return 0;
    }
    const Tile& tile = position.hands[seat][slot];
    if (!tile.fits(position.openEnd(side))) return 0;
    return scoreFittingTile(position, rules, seat, slot, tile, side);
}

Move bestScoredMove(const Position& position, const RuleSet& rules, int seat) {
    Move choice;
    if (seat < 0 || seat >= kSeats) return choice;
    const bool aFirst = position.tilesAtA < position.tilesAtB;
    const Side order[2] = {aFirst ? Side::A : Side::B, aFirst ? Side::B : Side::A};
    const Hand& hand = position.hands[seat];
    int best = 0;
    for (const Side side : order) {
        const int end = position.openEnd(side);
        if (position.held[seat][end] == 0) continue;  // nothing fits there: every score is 0
        for (int slot = 1; slot <= kTilesPerHand; ++slot) {
            const Tile& tile = hand[slot];
            if (tile.empty()) break;
            if (!tile.fits(end)) continue;
            const int score = scoreFittingTile(position, rules, seat, slot, tile, side);
            if (score > best) {
                best = score;
                choice = Move{slot, side};
            }
        }
    }
    return choice;
}

Move openingLead(const Position& position, const RuleSet& rules, int seat) {
    const Hand& hand = position.hands[seat];
    if (requiredOpeningTile(position, rules)) {
        for (int slot = 1; slot <= kTilesPerHand; ++slot) {
            if (hand[slot] == Tile('6', '6')) return Move{slot, Side::Opening};
        }
    }
    // Also the lead of a seat that should hold the 6:6 and does not, so an
    // empty chain is always opened and never played at an end.
    int best = 0;
    int bestSlot = 0;
    for (int slot = 1; slot <= kTilesPerHand; ++slot) {
        if (hand[slot].empty()) continue;
        const int value = valuesKeptWithout(position, seat, slot);
        if (value > best) {
            best = value;
            bestSlot = slot;
        }
    }
    for (int slot = 1; slot <= kTilesPerHand && bestSlot == 0; ++slot) {
        if (!hand[slot].empty()) bestSlot = slot;
    }
    return Move{bestSlot, Side::Opening};
}

Move chooseMove(const Position& position, const RuleSet& rules, int seat) {
    if (position.chainEmpty() && position.opener == seat) return openingLead(position, rules, seat);
    return bestScoredMove(position, rules, seat);
}

}  // namespace lajota
