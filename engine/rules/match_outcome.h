#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/rules/hand_outcome.h"

namespace lajota {

using Scores = std::array<int, kSeats>;

// The end of a match as the end-of-match window shows it.
struct MatchResult {
    int winner = 0;
    int points = 0;      // the winner's score
    bool pairs = false;  // the winner's pair won
    SeatNames names{};
    std::vector<std::pair<std::string, int>> ranking;
};

// Whether a seat has reached the points limit.
bool limitReached(const Scores& scores, const RuleSet& rules);

// The result once a seat has reached the limit: the highest score wins (the
// first such seat), and every seat is ranked, highest first, equal scores in
// seat order. None while the match goes on.
std::optional<MatchResult> matchOutcome(const Scores& scores, const RuleSet& rules,
                                        const SeatNames& names);

}  // namespace lajota
