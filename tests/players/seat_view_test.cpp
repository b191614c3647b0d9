// A seat's view holds what that seat can know and nothing of the hidden hands.

#include "engine/players/seat_view.h"

#include <gtest/gtest.h>

#include "engine/players/deal_sampler.h"
#include "engine/players/ladder_player.h"
#include "engine/players/play_likelihood.h"
#include "engine/players/random_fitting_player.h"
#include "engine/players/sampling_player.h"
#include "tests/players/played_positions.h"

namespace lajota {
namespace {

using testing::PlayedPosition;
using testing::playedPositions;

// The same table with the hidden tiles dealt another way: every other seat
// keeps its hand size and its passes, only which tiles it holds changes.
Position withOtherHiddenHands(const PlayedPosition& played, std::uint32_t seed) {
    Position other = played.position;
    const DealSampler sampler(played.view());
    SeededRandom random(seed);
    // A few tries for a deal that really differs (late in a hand there may be one only).
    for (int attempt = 0; attempt < 20 && other.hands == played.position.hands; ++attempt) {
        sampler.deal(other, random);
    }
    return other;
}

bool hiddenHandsDiffer(const Position& a, const Position& b, int seat) {
    for (int other = 0; other < kSeats; ++other) {
        if (other != seat && a.hands[other] != b.hands[other]) return true;
    }
    return false;
}

TEST(SeatView, TwoTablesDifferingOnlyInTheHiddenHandsLookAlikeAndGetTheSameChoices) {
    const LadderPlayer normal;
    const RandomFittingPlayer easy;
    const SamplingPlayer hard(SamplingOptions{60});
    int compared = 0;
    int thought = 0;
    int read = 0;
    for (const RuleSet& rules : {RuleSet{}, RuleSet{true, 2, 3, 100, false, false}}) {
        const auto positions = playedPositions(rules, 41, 12);
        for (std::size_t i = 0; i < positions.size(); i += 3) {
            const PlayedPosition& played = positions[i];
            const int seat = played.seat();
            const Position other = withOtherHiddenHands(played, 1000 + static_cast<int>(i));
            if (!hiddenHandsDiffer(played.position, other, seat)) continue;
            ++compared;
            const SeatView first = played.view();
            const SeatView second(other, rules, played.scores, seat, played.laid);
            EXPECT_EQ(first, second);
            if (PlayLikelihood(first, hard.options().playModel).informative()) ++read;

            SeededRandom tableA(7 + i), tableB(7 + i);
            EXPECT_EQ(normal.choose(first, tableA), normal.choose(second, tableB));
            EXPECT_EQ(easy.choose(first, tableA), easy.choose(second, tableB));
            const Decision a = hard.decide(first, tableA);
            const Decision b = hard.decide(second, tableB);
            ASSERT_EQ(a.decided(), b.decided());
            if (a.decided()) {
                EXPECT_EQ(a.move, b.move);
            } else {
                ++thought;
                EXPECT_EQ(a.thinking(std::stop_token()), b.thinking(std::stop_token()));
            }
            // Both tables' random sources were drawn alike.
            EXPECT_EQ(tableA.uniform(), tableB.uniform());
        }
    }
    EXPECT_GT(compared, 100);
    EXPECT_GT(thought, 20);
    EXPECT_GT(read, 50);
}

TEST(SeatView, OpenPositionKeepsTheSeatsHandAndTheTableButNoOtherTile) {
    for (const PlayedPosition& played : playedPositions(RuleSet{true, 1, 1, 4, true, true}, 5, 6)) {
        const int seat = played.seat();
        const Position open = played.view().openPosition();
        const Position& full = played.position;
        for (int other = 0; other < kSeats; ++other) {
            EXPECT_EQ(open.handSize[other], full.handSize[other]);
            EXPECT_EQ(open.lacks[other], full.lacks[other]);
            if (other == seat) {
                EXPECT_EQ(open.hands[other], full.hands[other]);
                EXPECT_EQ(open.held[other], full.held[other]);
                continue;
            }
            for (int slot = 0; slot < kHandSlots; ++slot)
                EXPECT_TRUE(open.hands[other][slot].empty());
            for (int value = 0; value < kPipValues; ++value) EXPECT_EQ(open.held[other][value], 0);
        }
        EXPECT_EQ(open.endA, full.endA);
        EXPECT_EQ(open.endB, full.endB);
        EXPECT_EQ(open.tilesOnTable, full.tilesOnTable);
        EXPECT_EQ(open.tilesAtA, full.tilesAtA);
        EXPECT_EQ(open.tilesAtB, full.tilesAtB);
        EXPECT_EQ(open.onTable, full.onTable);
        EXPECT_EQ(open.laidBy, full.laidBy);
        EXPECT_EQ(open.passesInRow, full.passesInRow);
        EXPECT_EQ(open.opener, full.opener);
        EXPECT_EQ(open.firstHand, full.firstHand);
        EXPECT_EQ(open.toMove, full.toMove);
    }
}

}  // namespace
}  // namespace lajota
