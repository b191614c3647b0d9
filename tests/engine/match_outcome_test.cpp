// The end of a match: whether it is over, who won, and the ranking.

#include "engine/rules/match_outcome.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "texts/match_texts.h"

namespace lajota::testing {
namespace {

const SeatNames kNames{"Jogador", "Oraldo", "Lirena", "Ceniro"};

TEST(MatchOutcome, NoSeatAtTheLimitGoesOn) {
    const RuleSet rules{.pointsLimit = 4};
    struct Case {
        Scores scores;
        bool over;
    };
    const Case cases[] = {
        {{3, 3, 3, 3}, false},
        {{0, 0, 0, 0}, false},
        {{0, 0, 0, 4}, true},
        {{5, 0, 0, 0}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(limitReached(c.scores, rules), c.over);
        EXPECT_EQ(matchOutcome(c.scores, rules, kNames).has_value(), c.over);
    }
}

TEST(MatchOutcome, WinnerLineAndRanking) {
    struct Case {
        bool pairs;
        int limit;
        Scores scores;
        int winner;
        const char* line;
        std::vector<std::pair<std::string, int>> ranking;
    };
    const std::vector<Case> cases = {
        {false,
         4,
         {1, 2, 4, 2},
         2,
         "O vencedor foi Lirena com 4 pts",
         {{"Lirena", 4}, {"Oraldo", 2}, {"Ceniro", 2}, {"Jogador", 1}}},
        {true,
         4,
         {2, 4, 2, 4},
         1,
         "Vitória de Oraldo e Ceniro com 4 pts",
         {{"Oraldo", 4}, {"Ceniro", 4}, {"Jogador", 2}, {"Lirena", 2}}},
        // A limit lowered during the match: seat 0 meets it, seat 3 is ahead.
        {false,
         3,
         {3, 0, 1, 5},
         3,
         "O vencedor foi Ceniro com 5 pts",
         {{"Ceniro", 5}, {"Jogador", 3}, {"Lirena", 1}, {"Oraldo", 0}}},
        // Equal highest scores: the first such seat wins.
        {false,
         4,
         {0, 4, 0, 4},
         1,
         "O vencedor foi Oraldo com 4 pts",
         {{"Oraldo", 4}, {"Ceniro", 4}, {"Jogador", 0}, {"Lirena", 0}}},
        {true,
         100,
         {131, 40, 131, 40},
         0,
         "Vitória de Jogador e Lirena com 131 pts",
         {{"Jogador", 131}, {"Lirena", 131}, {"Oraldo", 40}, {"Ceniro", 40}}},
    };
    for (const auto& c : cases) {
        const RuleSet rules{.pairs = c.pairs, .pointsLimit = c.limit};
        const std::optional<MatchResult> result = matchOutcome(c.scores, rules, kNames);
        ASSERT_TRUE(result.has_value()) << c.line;
        EXPECT_EQ(result->winner, c.winner) << c.line;
        EXPECT_EQ(matchWinnerLine(*result), c.line);
        EXPECT_EQ(result->ranking, c.ranking) << c.line;
    }
}

}  // namespace
}  // namespace lajota::testing
