#pragma once

#include <string>
#include <vector>

#include "engine/rules/hand_outcome.h"

namespace lajota::dialogs {

// One finished hand of a match, as the match's score sheet lists it: who went
// out or won the count (a seat's name, or in pairs the pair's "A e B"; empty
// when the count tied), how the hand ended, and the points it gave.
struct HandResult {
    std::string winner;
    HandEnd end = HandEnd::Simples;
    int points = 0;
};

// The hands of one match in the order they were played. The window that keeps
// the match fills it as hands end; the score sheet only shows it.
using HandResults = std::vector<HandResult>;

// The line of one hand from how it ended: who went out, or who won the count
// (in pairs, the pair, by its two names), and the points. `pairs` is whether
// the match is played in pairs.
HandResult handResultOf(const HandOutcome& outcome, const SeatNames& names, bool pairs);

}  // namespace lajota::dialogs
