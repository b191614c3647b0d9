// The ratings of a seat's decisions: the thresholds, the summary, and a review
// that is the same however it is worked out and whatever the hidden hands.

#include "engine/review/hand_review.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "engine/players/deal_sampler.h"
#include "engine/random_source.h"
#include "tests/review/played_hands.h"

namespace lajota {
namespace {

constexpr int kDeals = 300;

TEST(MoveRating, CostsAtAndAroundTheThresholds) {
    const struct {
        double cost;
        MoveRating rating;
    } cases[] = {
        {0.0, MoveRating::Good},        {1.99, MoveRating::Good},
        {2.0, MoveRating::Good},        {2.01, MoveRating::Inaccurate},
        {5.0, MoveRating::Inaccurate},  {9.99, MoveRating::Inaccurate},
        {10.0, MoveRating::Inaccurate}, {10.01, MoveRating::Mistake},
        {60.0, MoveRating::Mistake},
    };
    for (const auto& c : cases) EXPECT_EQ(ratingForCost(c.cost), c.rating) << c.cost;
}

RatedDecision ratedAt(double cost, bool forced = false) {
    RatedDecision r;
    r.forced = forced;
    r.cost = forced ? 0 : cost;
    r.rating = ratingForCost(r.cost);
    return r;
}

TEST(ReviewSummary, CountsTheRatingsAndLeavesTheForcedDecisionsOut) {
    const struct {
        std::vector<RatedDecision> rated;
        int counted, good, inaccurate, mistakes;
        double precision, meanCost;
    } cases[] = {
        {{}, 0, 0, 0, 0, 100, 0},
        {{ratedAt(0, true), ratedAt(0, true)}, 0, 0, 0, 0, 100, 0},
        {{ratedAt(0), ratedAt(1), ratedAt(0), ratedAt(0), ratedAt(0), ratedAt(0), ratedAt(30)},
         7,
         6,
         0,
         1,
         600.0 / 7,
         31.0 / 7},
        {{ratedAt(5), ratedAt(12), ratedAt(0, true), ratedAt(2)}, 3, 1, 1, 1, 50, 19.0 / 3},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const ReviewSummary s = summarize(c.rated);
        EXPECT_EQ(s.decisions, static_cast<int>(c.rated.size())) << i;
        EXPECT_EQ(s.counted, c.counted) << i;
        EXPECT_EQ(s.good, c.good) << i;
        EXPECT_EQ(s.inaccurate, c.inaccurate) << i;
        EXPECT_EQ(s.mistakes, c.mistakes) << i;
        EXPECT_NEAR(s.precision, c.precision, 1e-9) << i;
        EXPECT_NEAR(s.meanCost, c.meanCost, 1e-9) << i;
    }
}

void expectSameRating(const RatedDecision& a, const RatedDecision& b) {
    EXPECT_EQ(a.step, b.step);
    EXPECT_EQ(a.played, b.played);
    EXPECT_EQ(a.suggested, b.suggested);
    EXPECT_EQ(a.playedChance, b.playedChance);
    EXPECT_EQ(a.bestChance, b.bestChance);
    EXPECT_EQ(a.cost, b.cost);
    EXPECT_EQ(a.rating, b.rating);
    EXPECT_EQ(a.hint.deals, b.hint.deals);
    ASSERT_EQ(a.hint.count, b.hint.count);
    for (int k = 0; k < a.hint.count; ++k) {
        EXPECT_EQ(a.hint.moves[k].move, b.hint.moves[k].move);
        EXPECT_EQ(a.hint.moves[k].winChance, b.hint.moves[k].winChance);
    }
}

// The human's decisions over the hands of a seeded match, the random human
// making plenty of costly ones.
std::vector<DecisionPoint> humanDecisions(const SettingsValues& settings, std::uint32_t seed) {
    std::vector<DecisionPoint> decisions;
    for (const testing::PlayedHand& hand : testing::playedHands(settings, seed)) {
        for (DecisionPoint& d : decisionsOf(hand.history, kHuman))
            decisions.push_back(std::move(d));
    }
    return decisions;
}

TEST(HandReview, TheSameDecisionsGiveTheSameRatingsAgainAndOnThreadsInAnotherOrder) {
    // In pairs, where Difícil weighs the chance of winning the match.
    SettingsValues pairs;
    pairs.TipoJogo = 2;
    const std::vector<DecisionPoint> decisions = humanDecisions(pairs, 3);
    ASSERT_GT(decisions.size(), 10u);
    std::vector<RatedDecision> first;
    for (const DecisionPoint& d : decisions) first.push_back(rateDecision(d, {}, kDeals));

    // The threads share one advisor.
    const SamplingPlayer advisor;
    std::vector<RatedDecision> second(decisions.size());
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < 3; ++t) {
            threads.emplace_back([&, t] {
                // Each thread from the end backwards, one decision in three.
                for (std::size_t i = decisions.size(); i-- > 0;) {
                    if (static_cast<int>(i % 3) == t)
                        second[i] = rateDecision(decisions[i], advisor, {}, kDeals);
                }
            });
        }
    }
    int counted = 0;
    for (std::size_t i = 0; i < decisions.size(); ++i) {
        expectSameRating(first[i], second[i]);
        if (!first[i].forced) ++counted;
    }
    EXPECT_GT(counted, 5);
    // The random human does not always play well.
    EXPECT_TRUE(std::any_of(first.begin(), first.end(),
                            [](const RatedDecision& r) { return r.rating != MoveRating::Good; }));
}

TEST(HandReview, ADecisionsRatingDoesNotHangOnHowTheUnseenTilesAreSplit) {
    const std::vector<DecisionPoint> decisions = humanDecisions(SettingsValues{}, 9);
    int compared = 0;
    for (std::size_t i = 0; i < decisions.size(); ++i) {
        const DecisionPoint& d = decisions[i];
        if (d.forced()) continue;
        // The same view taken from a table whose hidden hands are dealt again.
        Position other = d.view.openPosition();
        SeededRandom random(static_cast<std::uint32_t>(i) + 1);
        DealSampler(d.view).deal(other, random);
        std::vector<Tile> laid;
        for (int k = 0; k < d.view.tilesOnTable(); ++k) {
            const int index = d.view.laidAt(k);
            for (int a = 0; a < kPipValues; ++a) {
                for (int b = a; b < kPipValues; ++b) {
                    if (canonicalIndex(Tile::fromPips(a, b)) == index)
                        laid.push_back(Tile::fromPips(a, b));
                }
            }
        }
        DecisionPoint moved{d.step, SeatView(other, d.view.rules(), d.view.scores(), kHuman, laid),
                            d.played, d.tile, d.movesOpen};
        ASSERT_EQ(moved.view, d.view);
        expectSameRating(rateDecision(d, {}, kDeals), rateDecision(moved, {}, kDeals));
        if (++compared == 8) break;
    }
    EXPECT_EQ(compared, 8);
}

}  // namespace
}  // namespace lajota
