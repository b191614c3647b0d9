// What the end of a hand is worth to a side, near the limit and far from it.

#include "engine/players/outcome_value.h"

#include <gtest/gtest.h>

namespace lajota {
namespace {

HandOutcome wonBy(std::initializer_list<int> seats, int points) {
    HandOutcome outcome;
    outcome.kind = HandEnd::Simples;
    for (const int seat : seats) outcome.winners[seat] = true;
    outcome.seat = *seats.begin();
    outcome.points = points;
    return outcome;
}

TEST(OutcomeValue, PointsUpToTheLimitAndTheMatchAsABonus) {
    const RuleSet individual{false, 1, 1, 4, true, true};
    const RuleSet pairs{true, 2, 1, 100, true, true};
    const struct {
        const char* what;
        HandOutcome outcome;
        int seat;
        RuleSet rules;
        Scores scores;
        double bonus;
        double expected;
    } cases[] = {
        {"own going out far from the limit", wonBy({1}, 2), 1, individual, {0, 0, 0, 0}, 2, 2},
        {"another seat's going out", wonBy({3}, 2), 1, individual, {0, 0, 0, 0}, 2, -2},
        {"own win that reaches the limit", wonBy({1}, 2), 1, individual, {0, 2, 0, 0}, 2, 4},
        {"own win beyond the limit counts to it", wonBy({1}, 4), 1, individual, {0, 3, 0, 0}, 2, 3},
        {"another seat reaching the limit", wonBy({2}, 1), 1, individual, {0, 0, 3, 0}, 2, -3},
        {"its needs are its own, not the loser's",
         wonBy({2}, 1),
         1,
         individual,
         {0, 3, 0, 0},
         2,
         -1},
        {"the partner's win is the pair's", wonBy({0, 2}, 30), 2, pairs, {10, 0, 10, 0}, 50, 30},
        {"the pair's win reaching the limit", wonBy({0, 2}, 30), 0, pairs, {80, 0, 80, 0}, 50, 70},
        {"the other pair's win", wonBy({1, 3}, 30), 0, pairs, {0, 10, 0, 10}, 50, -30},
        {"the other pair reaching the limit", wonBy({1, 3}, 30), 2, pairs, {0, 90, 0, 90}, 50, -60},
        {"without a bonus only the points up to the limit",
         wonBy({1, 3}, 30),
         2,
         pairs,
         {0, 90, 0, 90},
         0,
         -10},
        {"a tied count", HandOutcome{HandEnd::ClosedTied, {}, {}, 0, {}}, 1, individual, {}, 2, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(outcomeValue(c.outcome, c.seat, c.rules, c.scores, c.bonus), c.expected)
            << c.what;
    }
}

}  // namespace
}  // namespace lajota
