// One seeded match start written out in full: the first deal's hands and the
// plays that follow. It pins the shuffle, the computer seats' picks and the
// ladder together, so that a change to any of them shows here; the values are
// what the game did for this seed when the test was written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/random_source.h"
#include "engine/rules/computer_choice.h"
#include "engine/run_table.h"
#include "tests/support/position_builder.h"
#include "tests/support/recording_board.h"

namespace lajota::testing {
namespace {

struct Play {
    int seat;
    const char* tile;
    Side side;
    int endA, endB;  // after the play
};

TEST(GoldenDeal, SeedTwentyTwentyFourFromTheStartOfAMatch) {
    RecordingBoard board;
    SeededRandom random(2024);
    Game game(board, random);
    game.addListener(board);
    ASSERT_TRUE(driven(game, game.start()));
    // The human picks the first seven pile positions; the computer seats pick after him.
    for (int p = 1; p <= kTilesPerHand; ++p) ASSERT_TRUE(driven(game, game.humanPicks(p)));
    // The human lays what the ladder would choose for him, until twelve tiles are laid.
    while (board.plays.size() < 12) {
        ASSERT_TRUE(board.hands.empty());
        if (game.humanMayPass()) {
            ASSERT_TRUE(driven(game, game.humanPasses()));
            continue;
        }
        ASSERT_EQ(game.phase(), Phase::HumanToPlay);
        const Move move = chooseMove(game.position(), game.rules(), kHuman);
        const EndState& end = game.state().chain.end(move.side);
        ASSERT_TRUE(driven(game, game.humanDrops(move.slot, end.left, end.top, false)));
    }

    ASSERT_EQ(board.deals.size(), 1u);
    const DealRecord& deal = board.deals[0];
    EXPECT_EQ(deal.pickingOrder, (std::array<int, kSeats>{0, 1, 2, 3}));
    EXPECT_EQ(deal.hands[0], handOf({"25", "34", "04", "01", "06", "03", "36"}));
    EXPECT_EQ(deal.hands[1], handOf({"00", "22", "12", "26", "15", "02", "45"}));
    EXPECT_EQ(deal.hands[2], handOf({"14", "13", "33", "55", "35", "23", "05"}));
    EXPECT_EQ(deal.hands[3], handOf({"16", "44", "46", "66", "56", "11", "24"}));
    EXPECT_EQ(deal.opener, 3);
    EXPECT_TRUE(board.redeals.empty());

    const std::vector<Play> expected = {
        {3, "66", Side::Opening, 6, 6},
        {0, "06", Side::A, 0, 6},
        {1, "00", Side::A, 0, 6},
        {2, "05", Side::A, 5, 6},
        {3, "16", Side::B, 5, 1},
        {0, "01", Side::B, 5, 0},
        {1, "15", Side::A, 1, 0},
        {2, "13", Side::A, 3, 0},
        // Seat 3 passes here.
        {0, "04", Side::B, 3, 4},
        {1, "45", Side::B, 3, 5},
        {2, "55", Side::B, 3, 5},
        {3, "56", Side::B, 3, 6},
    };
    ASSERT_EQ(board.plays.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const PlayRecord& play = board.plays[i];
        EXPECT_EQ(play.seat, expected[i].seat) << "play " << i;
        EXPECT_EQ(play.tile.code(), expected[i].tile) << "play " << i;
        EXPECT_EQ(play.side, expected[i].side) << "play " << i;
        EXPECT_EQ(play.endA, expected[i].endA) << "play " << i;
        EXPECT_EQ(play.endB, expected[i].endB) << "play " << i;
    }
    ASSERT_EQ(board.passes.size(), 1u);
    EXPECT_EQ(board.passes[0].seat, 3);
    EXPECT_EQ(board.passes[0].endA, 3);
    EXPECT_EQ(board.passes[0].endB, 0);
    EXPECT_TRUE(board.inOrder({"event:played:2:13:A", "event:passed:3", "event:played:0:04:B"}));
}

}  // namespace
}  // namespace lajota::testing
