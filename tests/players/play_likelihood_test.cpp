// Reading the table: the plays of a hand as every seat saw them, how likely a
// deal of the hidden tiles makes the other seats' plays, and the deals drawn
// in proportion to it.

#include "engine/players/play_likelihood.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/players/play_history.h"
#include "engine/players/playable_moves.h"
#include "engine/players/sampling_player.h"
#include "engine/players/weighted_deals.h"
#include "tests/players/played_positions.h"

namespace lajota {
namespace {

using testing::PlayedPosition;
using testing::playedPositions;

Hand handOf(const std::vector<const char*>& codes) {
    Hand hand{};
    int slot = 1;
    for (const char* code : codes) hand[slot++] = Tile::fromCode(code);
    return hand;
}

int slotOf(const Position& position, int seat, const char* code) {
    for (int slot = 1; slot <= kTilesPerHand; ++slot) {
        if (position.hands[seat][slot].canonical() == Tile::fromCode(code)) return slot;
    }
    return 0;
}

// The model's chance of laying `tile` when `options` (which hold it) fitted,
// written out from its definition.
double modelChance(const PlayModel& model, const Tile& tile, const std::vector<Tile>& options) {
    const auto strength = [&](const Tile& t) {
        return std::exp((t.pips() + (t.isDouble() ? model.doubleBonus : 0)) / model.temperature);
    };
    double total = 0;
    for (const Tile& t : options) total += strength(t);
    const double n = static_cast<double>(options.size());
    return model.uniformShare / n + (1 - model.uniformShare) * strength(tile) / total;
}

// A small table: seat 1 opens with 56, seat 2 lays 06 on the 6. In the first
// deal seat 2 also held 66, and laid the light tile beside the heavy double;
// in the second seat 0 holds 66 and seat 2 holds 01 instead, so 06 was seat
// 2's only fitting tile. Seat 1 looks on.
struct KeptDouble {
    Position first;
    Position second;
    std::vector<Tile> laid;
};

KeptDouble keptDouble() {
    const RuleSet rules;
    KeptDouble table;
    for (const bool seatTwoHoldsTheDouble : {true, false}) {
        const char* doubleSix = "66";
        const char* light = "01";
        std::array<Hand, kSeats> hands{
            handOf({seatTwoHoldsTheDouble ? light : doubleSix, "02", "03", "04", "15", "24", "25"}),
            handOf({"56", "16", "26", "36", "46", "05", "35"}),
            handOf({seatTwoHoldsTheDouble ? doubleSix : light, "06", "11", "12", "13", "14", "22"}),
            handOf({"23", "33", "34", "44", "45", "55", "00"})};
        Position position = positionWithHands(hands);
        position.opener = 1;
        position.toMove = 1;
        table.laid.clear();
        table.laid.push_back(
            applyMove(position, rules, 1, Move{slotOf(position, 1, "56"), Side::Opening}));
        const Side six = position.endA == 6 ? Side::A : Side::B;
        table.laid.push_back(applyMove(position, rules, 2, Move{slotOf(position, 2, "06"), six}));
        (seatTwoHoldsTheDouble ? table.first : table.second) = position;
    }
    return table;
}

TEST(PlayHistory, ThePlaysComeBackInOrderWithTheOpenValuesBeforeEach) {
    int plays = 0;
    for (const RuleSet& rules : {RuleSet{}, RuleSet{true, 2, 3, 100, false, false}}) {
        for (const PlayedPosition& played : playedPositions(rules, 77, 6)) {
            const PlayHistory history(played.view());
            ASSERT_TRUE(history.known());
            ASSERT_EQ(history.count(), static_cast<int>(played.laid.size()));
            for (int i = 0; i < history.count(); ++i) {
                const SeenPlay& play = history[i];
                const int tile = canonicalIndex(played.laid[i]);
                EXPECT_EQ(play.tile, tile);
                EXPECT_EQ(play.seat, played.position.laidBy[tile]);
                EXPECT_EQ(play.opening, i == 0);
                if (i == 0) continue;
                const auto [a, b] = played.endsBefore[i];
                EXPECT_TRUE((play.endA == a && play.endB == b) ||
                            (play.endA == b && play.endB == a))
                    << "play " << i;
                ++plays;
            }
        }
    }
    EXPECT_GT(plays, 1000);

    // No order, or one in which the tiles cannot have been laid: unknown.
    const KeptDouble table = keptDouble();
    const RuleSet rules;
    EXPECT_FALSE(PlayHistory(SeatView(table.first, rules, {}, 1)).known());
    Position third = table.first;
    std::vector<Tile> laid = table.laid;
    const Side zero = third.endA == 0 ? Side::A : Side::B;
    laid.push_back(applyMove(third, rules, 3, Move{slotOf(third, 3, "00"), zero}));
    EXPECT_TRUE(PlayHistory(SeatView(third, rules, {}, 1, laid)).known());
    std::swap(laid[1], laid[2]);  // 00 cannot follow 56
    EXPECT_FALSE(PlayHistory(SeatView(third, rules, {}, 1, laid)).known());
}

TEST(PlayLikelihood, ALightTileLaidBesideAHeavyDoubleMakesTheDoubleUnlikelyThere) {
    const KeptDouble table = keptDouble();
    const RuleSet rules;
    const SeatView view(table.first, rules, {}, 1, table.laid);
    ASSERT_EQ(view, SeatView(table.second, rules, {}, 1, table.laid));
    const Tile laid('0', '6');
    for (const PlayModel& model :
         {PlayModel{}, PlayModel{0, 2, 0.1}, PlayModel{10, 5, 0}, PlayModel{4, 3, 1}}) {
        const PlayLikelihood likelihood(view, model);
        ASSERT_TRUE(likelihood.informative());
        // Seat 1's own opening says nothing; seat 2 had 06 and 66, or 06 alone.
        EXPECT_NEAR(likelihood.weight(table.first),
                    modelChance(model, laid, {laid, Tile('6', '6')}), 1e-12);
        EXPECT_DOUBLE_EQ(likelihood.weight(table.second), 1.0);
    }
    EXPECT_LT(PlayLikelihood(view, PlayModel{}).weight(table.first), 0.25);
}

TEST(WeightedDeals, SeatTwoHoldsTheDoubleAsOftenAsItsWeightSays) {
    const KeptDouble table = keptDouble();
    const RuleSet rules;
    const SeatView view(table.first, rules, {}, 1, table.laid);
    const PlayModel model;

    // Exactly: every six of the 20 unseen tiles is a hand for seat 2, each
    // left as many ways to split the rest; its weight is the chance of 06
    // among its tiles that showed a 5 or a 6 then.
    std::vector<Tile> unseen;
    for (int a = 0; a < kPipValues; ++a) {
        for (int b = a; b < kPipValues; ++b) {
            const Tile tile = Tile::fromPips(a, b);
            const int index = canonicalIndex(tile);
            bool own = false;
            for (int slot = 1; slot <= kTilesPerHand; ++slot) {
                own = own || view.ownHand()[slot] == tile;
            }
            if (!own && view.laidBy(index) < 0) unseen.push_back(tile);
        }
    }
    ASSERT_EQ(unseen.size(), 20u);
    double all = 0;
    double withDouble = 0;
    const int n = static_cast<int>(unseen.size());
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        if (__builtin_popcount(mask) != 6) continue;
        std::vector<Tile> options{Tile('0', '6')};
        bool holdsDouble = false;
        for (int i = 0; i < n; ++i) {
            if (!(mask >> i & 1u)) continue;
            if (unseen[i] == Tile('6', '6')) holdsDouble = true;
            if (unseen[i].fits(5) || unseen[i].fits(6)) options.push_back(unseen[i]);
        }
        const double weight = options.size() < 2 ? 1 : modelChance(model, options[0], options);
        all += weight;
        if (holdsDouble) withDouble += weight;
    }
    const double expected = withDouble / all;

    const DealSampler sampler(view);
    SeededRandom random(5);
    Position deal = view.openPosition();
    WeightedDeals deals(view, sampler, model, true, random, deal);
    ASSERT_TRUE(deals.weighing());
    constexpr int kDeals = 60000;
    double counted = 0;
    double countedWithDouble = 0;
    for (int i = 0; i < kDeals; ++i) {
        const int copies = deals.next(deal, random);
        counted += copies;
        if (slotOf(deal, 2, "66") > 0) countedWithDouble += copies;
    }
    EXPECT_NEAR(countedWithDouble / counted, expected, 0.01);
    // Uniform deals would give seat 2 the double 6 times in 20.
    EXPECT_LT(expected, 0.2);
    EXPECT_NEAR(counted / kDeals, 1.0, 0.05);
}

TEST(SamplingPlayer, ReadingTheTableRepeatsForTheSameSeed) {
    const SamplingPlayer reading(SamplingOptions{300});
    const SamplingPlayer classic(classicSampling(SamplingOptions{300}));
    int weighed = 0;
    int readingDiffers = 0;
    for (const PlayedPosition& played : playedPositions(RuleSet{true, 1, 1, 4, true, true}, 3, 4)) {
        if (playableMoves(played.position, played.rules, played.seat()).count < 2) continue;
        const SeatView view = played.view();
        const SamplingPlayer::Estimates a = reading.estimate(view, 11);
        const SamplingPlayer::Estimates b = reading.estimate(view, 11);
        ASSERT_EQ(a.deals, b.deals);
        EXPECT_EQ(a.dealt, b.dealt);
        EXPECT_EQ(a.effectiveDeals, b.effectiveDeals);
        for (int k = 0; k < a.count; ++k) EXPECT_EQ(a.moves[k].value, b.moves[k].value);
        if (a.dealt > a.deals) ++weighed;
        const SamplingPlayer::Estimates c = classic.estimate(view, 11);
        EXPECT_EQ(c.dealt, c.deals);
        EXPECT_EQ(c.effectiveDeals, c.deals);
        for (int k = 0; k < a.count; ++k) {
            if (a.moves[k].value != c.moves[k].value) ++readingDiffers;
        }
    }
    EXPECT_GT(weighed, 20);
    EXPECT_GT(readingDiffers, 20);
}

}  // namespace
}  // namespace lajota
