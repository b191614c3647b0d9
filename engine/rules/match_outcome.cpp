#include "engine/rules/match_outcome.h"

namespace lajota {

bool limitReached(const Scores& scores, const RuleSet& rules) {
    for (const int score : scores) {
        if (score >= rules.pointsLimit) return true;
    }
    return false;
}

std::optional<MatchResult> matchOutcome(const Scores& scores, const RuleSet& rules,
                                        const SeatNames& names) {
    if (!limitReached(scores, rules)) return std::nullopt;
    // The first seat at the limit is ahead unless the limit was lowered during
    // the match, when a seat behind can meet it.
    int winner = 0;
    for (int seat = 1; seat < kSeats; ++seat) {
        if (scores[seat] > scores[winner]) winner = seat;
    }
    MatchResult result;
    result.winner = winner;
    result.points = scores[winner];
    result.pairs = rules.pairs;
    result.names = names;
    for (int score = scores[winner]; score >= 0 && result.ranking.size() < kSeats; --score) {
        for (int seat = 0; seat < kSeats && result.ranking.size() < kSeats; ++seat) {
            if (scores[seat] == score) result.ranking.emplace_back(names[seat], score);
        }
    }
    return result;
}

}  // namespace lajota
