// The playouts' ladder chooses exactly as the documented one.

#include "engine/players/fast_ladder.h"

#include <gtest/gtest.h>

#include "engine/rules/computer_choice.h"
#include "engine/rules/moves.h"
#include "tests/players/played_positions.h"

namespace lajota {
namespace {

TEST(FastLadder, ChoosesAsTheLadderUnderEveryRuleCombination) {
    int compared = 0;
    int withChoice = 0;
    std::uint32_t seed = 1;
    for (const RuleSet& rules : testing::everyRuleSet()) {
        for (const testing::PlayedPosition& played : testing::playedPositions(rules, seed++, 6)) {
            const int seat = played.seat();
            ASSERT_EQ(fastLadderMove(played.position, rules, seat),
                      chooseMove(played.position, rules, seat))
                << "seed " << seed - 1 << ", tile count " << played.position.tilesOnTable;
            ++compared;
            withChoice += legalMoves(played.position, rules, seat).count > 1 ? 1 : 0;
            // Every seat, not only the one to move: the other hands see other ends and lacks.
            for (int other = 0; other < kSeats; ++other) {
                if (played.position.chainEmpty()) break;
                ASSERT_EQ(fastLadderMove(played.position, rules, other),
                          chooseMove(played.position, rules, other));
            }
        }
    }
    EXPECT_GT(compared, 5000);
    EXPECT_GT(withChoice, 2000);
}

}  // namespace
}  // namespace lajota
