// The hint: worked out from the human's view alone, the same for the same
// view, and without any effect on the table it is asked at.

#include "engine/players/hint.h"

#include <gtest/gtest.h>

#include "engine/game.h"
#include "engine/players/deal_sampler.h"
#include "engine/players/playable_moves.h"
#include "engine/run_table.h"
#include "tests/players/played_positions.h"
#include "tests/support/played_match.h"
#include "tests/support/position_builder.h"

namespace lajota {
namespace {

using testing::PositionBuilder;

constexpr int kDeals = 300;

SamplingPlayer quickAdvisor() {
    SamplingOptions options;
    options.samples = 300;
    return SamplingPlayer(options);
}

void expectSameHint(const Hint& a, const Hint& b) {
    EXPECT_EQ(a.suggested, b.suggested);
    EXPECT_EQ(a.deals, b.deals);
    ASSERT_EQ(a.count, b.count);
    for (int k = 0; k < a.count; ++k) {
        EXPECT_EQ(a.moves[k].move, b.moves[k].move) << k;
        EXPECT_EQ(a.moves[k].winChance, b.moves[k].winChance) << k;
    }
}

TEST(Hint, TablesThatDifferOnlyInTheUnseenSplitGiveTheSameHint) {
    const SamplingPlayer advisor = quickAdvisor();
    int compared = 0;
    for (const RuleSet& rules : {RuleSet{}, RuleSet{.pairs = true}}) {
        const auto positions = testing::playedPositions(rules, 17, 3);
        for (std::size_t i = 0; i < positions.size(); i += 5) {
            const testing::PlayedPosition& played = positions[i];
            const SeatView view = played.view();
            if (view.chainEmpty()) continue;
            // Another split of the hidden tiles, consistent with what the seat knows.
            Position other = played.position;
            SeededRandom random(static_cast<std::uint32_t>(i) + 1);
            DealSampler(view).deal(other, random);
            if (other.hands == played.position.hands) continue;
            const SeatView otherView(other, rules, played.scores, played.seat(), played.laid);
            ASSERT_EQ(view, otherView);
            expectSameHint(hintFor(view, advisor, kDeals), hintFor(otherView, advisor, kDeals));
            ++compared;
        }
    }
    EXPECT_GT(compared, 10);
}

TEST(Hint, MovesThatWinAtOnceAreSuggestedAtFullChance) {
    // Seat 0 to move in each; every move it has wins the hand.
    const struct {
        const char* name;
        Position position;
        Tile winner;
    } cases[] = {
        {"the last tile",
         PositionBuilder()
             .hand(0, {"16"})
             .hand(1, {"00", "02", "03"})
             .hand(2, {"04", "05", "22"})
             .hand(3, {"11", "12", "13"})
             .table({"66", "36", "56", "26", "46", "06", "33", "34", "35", "23", "24", "25", "44",
                     "45", "55", "01", "14", "15"},
                    6, 6)
             .tilesAtEnds(3, 2)
             .opener(1)
             .toMove(0)
             .build(),
         Tile::fromCode("16")},
        // The chain 5-0-1-5-2-3-5-4-6-5: the 5:5 closes the game and the
        // count is won with 0:0 and 1:1 left.
        {"a block won on the count",
         PositionBuilder()
             .hand(0, {"11", "55", "00"})
             .hand(1, {"02", "03", "04", "06", "12"})
             .hand(2, {"13", "14", "16", "22", "24"})
             .hand(3, {"26", "33", "34", "36", "44", "66"})
             .table({"05", "01", "15", "25", "23", "35", "45", "46", "56"}, 5, 5)
             .tilesAtEnds(4, 4)
             .opener(0)
             .toMove(0)
             .build(),
         Tile::fromCode("55")},
    };
    const SamplingPlayer advisor = quickAdvisor();
    for (const auto& c : cases) {
        // Every tile in no hand is on the table, laid by seat 1 for the view.
        Position position = c.position;
        position.laidBy.fill(1);
        for (const Hand& hand : position.hands) {
            for (const Tile& tile : hand) {
                if (!tile.empty()) position.laidBy[canonicalIndex(tile)] = -1;
            }
        }
        const SeatView view(position, RuleSet{}, Scores{}, 0);
        const Hint hint = hintFor(view, advisor, kDeals);
        ASSERT_GT(hint.count, 0) << c.name;
        EXPECT_EQ(c.position.hands[0][hint.suggested.slot], c.winner) << c.name;
        EXPECT_EQ(hint.moves[0].move, hint.suggested) << c.name;
        EXPECT_EQ(hint.deals, kDeals) << c.name;
        EXPECT_DOUBLE_EQ(hint.suggestedChance(), 1.0) << c.name;
    }
}

TEST(Hint, ListsThePassAloneOrTheOtherMovesByChance) {
    const SamplingPlayer advisor = quickAdvisor();
    const auto positions = testing::playedPositions(RuleSet{}, 5, 2);
    int withChoice = 0;
    int passes = 0;
    for (const testing::PlayedPosition& played : positions) {
        const Hint hint = hintFor(played.view(), advisor, kDeals);
        if (playableMoves(played.position, played.rules, played.seat()).empty()) {
            // A seat that cannot lay is told to pass, and only that.
            ++passes;
            EXPECT_TRUE(hint.suggested.isPass());
            EXPECT_EQ(hint.count, 1);
            EXPECT_TRUE(hint.moves[0].move.isPass());
            continue;
        }
        EXPECT_FALSE(hint.suggested.isPass());
        if (hint.count < 3) continue;
        ++withChoice;
        for (int k = 2; k < hint.count; ++k) {
            EXPECT_GE(hint.moves[k - 1].winChance, hint.moves[k].winChance);
        }
    }
    EXPECT_GT(withChoice, 3);
    EXPECT_GT(passes, 0);
}

TEST(Hint, AskingAtEveryHumanTurnLeavesTheSeededGameUnchanged) {
    for (const bool pairs : {false, true}) {
        SettingsValues settings;
        settings.TipoJogo = pairs ? 2 : 1;
        settings.NivelComputador = 3;
        const auto play = [&](bool withHints) {
            testing::MatchesBoard board(1);
            SeededRandom random(23);
            Game game(board, random, settings);
            game.addListener(board);
            game.setSamplingOptions(SamplingOptions{40});
            testing::SeededHuman human(24);
            const SamplingPlayer advisor = quickAdvisor();
            int hints = 0;
            EXPECT_TRUE(driven(game, game.start()));
            for (int action = 0; action < 100'000; ++action) {
                runUntilHumanOrEnd(game);
                if (game.phase() == Phase::Finished) break;
                if (withHints && game.phase() == Phase::HumanToPlay) {
                    const SeatView view(game.position(), game.rules(), game.state().scores, kHuman);
                    hintFor(view, advisor, 50);
                    ++hints;
                }
                if (!human.act(game)) break;
            }
            EXPECT_EQ(game.phase(), Phase::Finished);
            if (withHints) {
                EXPECT_GT(hints, 10);
            }
            return board.calls;
        };
        EXPECT_EQ(play(true), play(false)) << pairs;
    }
}

}  // namespace
}  // namespace lajota
