#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/rules/match_outcome.h"

namespace lajota {

// "O vencedor foi Ana com 4 pts", or in pairs "Vitória de Ana e Lirena com 4 pts".
std::string matchWinnerLine(const MatchResult& result);

// What the end-of-match window shows: the winner line and the ranking's
// names and scores.
struct EndOfMatchText {
    int winner = 0;
    std::string line;
    std::vector<std::pair<std::string, int>> ranking;
};

EndOfMatchText endOfMatchText(const MatchResult& result);

}  // namespace lajota
