// The chance of winning a match from a score, and the shares of hands it rests on.

#include "engine/players/match_chance.h"

#include <gtest/gtest.h>

#include "engine/players/outcome_value.h"

namespace lajota {
namespace {

TEST(MatchChance, WorkedOutByHandForOnePointHandsWithTies) {
    // Each pair wins 40 % of the hands by one point, 20 % are tied: the ties
    // only put the decision off, so from 1-0 it is 1/2 + 1/2 * 1/2.
    HandPointsShares shares;
    shares.winByPoints = {0, 0.4};
    shares.tied = 0.2;
    const MatchChance chance(2, shares);
    EXPECT_NEAR(chance.ofWinning(1, 0), 0.75, 1e-12);
    EXPECT_NEAR(chance.ofWinning(0, 1), 0.25, 1e-12);
    EXPECT_NEAR(chance.ofWinning(1, 1), 0.5, 1e-12);
    EXPECT_NEAR(chance.ofWinning(0, 0), 0.5, 1e-12);
    EXPECT_EQ(chance.ofWinning(2, 1), 1.0);
    EXPECT_EQ(chance.ofWinning(1, 5), 0.0);
}

TEST(MatchChance, BigHandsCountForMoreThanSmallOnes) {
    HandPointsShares shares;
    shares.winByPoints = {0, 0.3, 0.15, 0, 0.05};
    const MatchChance chance(4, shares);
    EXPECT_NEAR(chance.ofWinning(3, 0),
                0.3 + 0.15 + 0.05 + 0.3 * chance.ofWinning(3, 1) + 0.15 * chance.ofWinning(3, 2),
                1e-12);
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 4; ++b) {
            EXPECT_NEAR(chance.ofWinning(a, b) + chance.ofWinning(b, a), 1.0, 1e-12) << a << b;
            if (a + 1 < 4) {
                EXPECT_LT(chance.ofWinning(a, b), chance.ofWinning(a + 1, b));
            }
        }
    }
}

TEST(MatchChance, HandSharesFromTheLadderUnderEachScoringRule) {
    for (const int scoring : {1, 2}) {
        RuleSet rules;
        rules.pairs = true;
        rules.scoring = scoring;
        rules.pointsLimit = scoring == 1 ? 4 : 100;
        const HandPointsShares shares = ladderHandPoints(rules, 2000, 7);
        double total = shares.tied;
        for (const double share : shares.winByPoints) total += 2 * share;
        EXPECT_NEAR(total, 1.0, 1e-9) << scoring;
        EXPECT_GT(shares.tied, 0.0);
        EXPECT_LT(shares.tied, 0.1);
        if (scoring == 1) {
            // Going out is worth 1, 2, 3 or 4 points; a closed game 1.
            EXPECT_LE(shares.winByPoints.size(), 5U);
            EXPECT_GT(shares.winByPoints[1], shares.winByPoints[2]);
        } else {
            // The pips left in the losers' hands: many hands are worth more than 4.
            EXPECT_GT(shares.winByPoints.size(), 30U);
        }
    }
}

TEST(MatchChance, TheTableKeepsOneChancePerRuleSet) {
    MatchChanceTable table;
    RuleSet rules;
    rules.pairs = true;
    const auto first = table.forRules(rules);
    EXPECT_EQ(table.forRules(rules), first);
    rules.pointsLimit = 6;
    const auto other = table.forRules(rules);
    EXPECT_NE(other, first);
    EXPECT_EQ(other->pointsLimit(), 6);
}

TEST(MatchChanceGain, TheChangeInThePairsChanceOfTheMatch) {
    HandPointsShares shares;
    shares.winByPoints = {0, 0.5};
    const MatchChance chance(3, shares);
    const Scores scores{2, 1, 2, 1};  // pair 0+2 needs one point, 1+3 two
    HandOutcome won;
    won.winners = {true, false, true, false};
    won.seat = 0;
    won.points = 1;
    const double before = chance.ofWinning(2, 1);
    EXPECT_NEAR(matchChanceGain(won, 2, scores, chance), 1.0 - before, 1e-12);
    EXPECT_NEAR(matchChanceGain(won, 1, scores, chance), -(1.0 - before), 1e-12);
    HandOutcome lost;
    lost.winners = {false, true, false, true};
    lost.seat = 1;
    lost.points = 1;
    EXPECT_NEAR(matchChanceGain(lost, 0, scores, chance), chance.ofWinning(2, 2) - before, 1e-12);
    EXPECT_LT(matchChanceGain(lost, 0, scores, chance), 0.0);
    HandOutcome tied;
    tied.kind = HandEnd::ClosedTied;
    EXPECT_EQ(matchChanceGain(tied, 0, scores, chance), 0.0);
}

}  // namespace
}  // namespace lajota
