#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/rules/position.h"
#include "engine/rules/rule_set.h"

namespace lajota {

enum class HandEnd { Simples, Carrocao, LaELo, Cruzada, ClosedWon, ClosedTied };

using SeatNames = std::array<std::string, kSeats>;

// How a hand ended and what it is worth.
struct HandOutcome {
    HandEnd kind = HandEnd::Simples;
    // The seat that went out or won the count; in pairs a closed game names the
    // pair by its first seat (0 or 1). None on a tie.
    std::optional<int> seat;
    // The seats whose scores go up by `points`.
    std::array<bool, kSeats> winners{};
    int points = 0;
    // Who opens the next hand under the winner-opens rule; none after a tie.
    std::optional<int> nextOpener;
};

// The points of going out with the last play: 1, 2 for a double or a tile that
// joins both ends, 4 for a double when both ends showed its value (CalculaPontos).
int goingOutPoints(const LastPlay& last);

// The pips left in a seat's hand.
int pipsHeld(const Position& position, int seat);

// The outcome when `seat` has just laid its last tile.
HandOutcome goingOutOutcome(const Position& position, const RuleSet& rules, int seat);

// The outcome of a closed game, decided by the lowest pip count: by seat, or
// in pairs by the pair's total.
HandOutcome closedOutcome(const Position& position, const RuleSet& rules);

}  // namespace lajota
