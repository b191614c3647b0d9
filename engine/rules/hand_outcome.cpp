#include "engine/rules/hand_outcome.h"

#include <algorithm>

namespace lajota {

namespace {

HandEnd goingOutKind(const LastPlay& last, int points) {
    if (points == 4) return HandEnd::Cruzada;
    if (points != 2) return HandEnd::Simples;
    return last.tile.isDouble() ? HandEnd::Carrocao : HandEnd::LaELo;
}

std::array<int, kSeats> seatPips(const Position& position) {
    std::array<int, kSeats> pips{};
    for (int seat = 0; seat < kSeats; ++seat) pips[seat] = pipsHeld(position, seat);
    return pips;
}

void awardTo(HandOutcome& outcome, const RuleSet& rules, int seat) {
    outcome.winners[seat] = true;
    if (rules.pairs) outcome.winners[partnerOf(seat)] = true;
}

}  // namespace

int goingOutPoints(const LastPlay& last) {
    if (!last.valid) return 1;
    const int e1 = last.endA, e2 = last.endB;
    const int t1 = last.tile.first(), t2 = last.tile.second();
    if (t1 == t2) return e1 == e2 ? 4 : 2;
    const bool joinsEnds = e1 != e2 && (t1 == e1 || t1 == e2) && (t2 == e1 || t2 == e2);
    return joinsEnds ? 2 : 1;
}

int pipsHeld(const Position& position, int seat) {
    int total = 0;
    for (int slot = 1; slot <= kTilesPerHand; ++slot) total += position.hands[seat][slot].pips();
    return total;
}

HandOutcome goingOutOutcome(const Position& position, const RuleSet& rules, int seat) {
    HandOutcome outcome;
    const int kindPoints = goingOutPoints(position.lastPlay);
    outcome.kind = goingOutKind(position.lastPlay, kindPoints);
    outcome.seat = seat;
    outcome.nextOpener = seat;
    awardTo(outcome, rules, seat);
    if (rules.scoring != 2) {
        outcome.points = kindPoints;
        return outcome;
    }
    // The pips left in the losers' hands (all four hands alone: the winner holds none).
    const std::array<int, kSeats> pips = seatPips(position);
    for (int other = 0; other < kSeats; ++other) {
        if (!rules.pairs || !outcome.winners[other]) outcome.points += pips[other];
    }
    return outcome;
}

HandOutcome closedOutcome(const Position& position, const RuleSet& rules) {
    HandOutcome outcome;
    const std::array<int, kSeats> pips = seatPips(position);
    const int lowest = *std::min_element(pips.begin(), pips.end());
    int lowestSeat = 0;  // the highest-numbered seat on a tie
    int holders = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (pips[seat] == lowest) {
            lowestSeat = seat;
            ++holders;
        }
    }
    outcome.kind = HandEnd::ClosedTied;

    if (rules.pairs) {
        const int firstPair = pips[0] + pips[2];
        const int secondPair = pips[1] + pips[3];
        if (firstPair == secondPair) return outcome;
        const int first = firstPair < secondPair ? 0 : 1;
        outcome.kind = HandEnd::ClosedWon;
        outcome.seat = first;
        awardTo(outcome, rules, first);
        outcome.points = rules.scoring == 2 ? (first == 0 ? secondPair : firstPair) : 1;
        outcome.nextOpener = lowestSeat;
        return outcome;
    }

    if (holders != 1) return outcome;
    outcome.kind = HandEnd::ClosedWon;
    outcome.seat = lowestSeat;
    awardTo(outcome, rules, lowestSeat);
    outcome.nextOpener = lowestSeat;
    outcome.points = 1;
    if (rules.scoring == 2) {
        outcome.points = 0;
        for (int seat = 0; seat < kSeats; ++seat) {
            if (seat != lowestSeat) outcome.points += pips[seat];
        }
    }
    return outcome;
}

}  // namespace lajota
