// The replay of a hand: the table at each step as the game itself held it.

#include "engine/review/hand_replay.h"

#include <gtest/gtest.h>

#include "engine/board.h"
#include "engine/game.h"
#include "engine/random_source.h"
#include "engine/review/hand_review.h"
#include "tests/review/played_hands.h"
#include "tests/support/seeded_human.h"

namespace lajota {
namespace {

SettingsValues pairsSettings() {
    SettingsValues settings;
    settings.TipoJogo = 2;
    settings.TipoInicio = 2;
    return settings;
}

TEST(HandReplay, EachStepIsTheTableTheGameHeldAfterThatMove) {
    int hands = 0;
    for (const SettingsValues& settings : {SettingsValues{}, pairsSettings()}) {
        for (const std::uint32_t seed : {7u, 2024u}) {
            for (const testing::PlayedHand& played : testing::playedHands(settings, seed)) {
                const HandReplay replay(played.history);
                ASSERT_TRUE(replay.valid()) << replay.error();
                // The deal, every move, the end.
                const std::size_t moves = played.afterMoves.size();
                ASSERT_EQ(replay.stepCount(), static_cast<int>(moves) + 2);
                EXPECT_EQ(replay.step(0).kind, ReplayStepKind::Dealt);
                EXPECT_EQ(replay.step(0).table.table.tilesOnTable, 0);
                for (std::size_t m = 0; m < moves; ++m) {
                    const ReplayStep& step = replay.step(static_cast<int>(m) + 1);
                    EXPECT_EQ(step.kind, played.tiles[m].empty() ? ReplayStepKind::Passed
                                                                 : ReplayStepKind::Played);
                    EXPECT_EQ(step.seat, played.movers[m]) << "move " << m;
                    EXPECT_EQ(step.tile, played.tiles[m]) << "move " << m;
                    if (!step.tile.empty()) {
                        EXPECT_EQ(step.before.table.hands[step.seat][step.move.slot], step.tile);
                    }
                    EXPECT_TRUE(step.table == played.afterMoves[m]) << "move " << m;
                }
                const ReplayStep& end = replay.steps().back();
                EXPECT_EQ(end.kind, ReplayStepKind::Ended);
                EXPECT_TRUE(end.table == played.settled);
                ++hands;
            }
        }
    }
    EXPECT_GT(hands, 8);
}

TEST(HandReplay, TheHumansDecisionsSeeWhatHeSawThenAndOnlyHisLaysCount) {
    int passes = 0;
    int lays = 0;
    for (const testing::PlayedHand& played : testing::playedHands(SettingsValues{}, 11)) {
        const HandReplay replay(played.history);
        const std::vector<DecisionPoint> decisions = decisionsOf(replay, kHuman);
        ASSERT_EQ(decisions.size(), played.humanViews.size());
        for (std::size_t i = 0; i < decisions.size(); ++i) {
            // The very view the hint was asked with at the table.
            EXPECT_TRUE(decisions[i].view == played.humanViews[i]) << i;
        }
        for (const DecisionPoint& d : decisions) {
            const ReplayStep& step = replay.step(d.step);
            EXPECT_EQ(step.seat, kHuman);
            EXPECT_EQ(d.view.ownHand(), step.before.table.hands[kHuman]);
            if (step.kind == ReplayStepKind::Passed) {
                EXPECT_EQ(d.movesOpen, 0);
                EXPECT_TRUE(d.forced());
                ++passes;
            } else {
                EXPECT_GE(d.movesOpen, 1);
                EXPECT_EQ(d.tile, step.tile);
                ++lays;
            }
        }
    }
    EXPECT_GT(passes, 0);
    EXPECT_GT(lays, 10);
}

TEST(HandHistory, IsHandedOverOnlyWhenTheGameKeepsTheHistoryOfItsDeals) {
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept);
        struct FirstHand final : TableEvents {
            std::optional<std::optional<HandHistory>> history;
            std::vector<HandEndRecord> kept;  // copies of the records
            void handEnded(const HandEndRecord& hand) override {
                kept.push_back(hand);
                if (!history) history = hand.history.history();
            }
        } first;
        NullBoard board;
        SeededRandom random(4);
        Game game(board, random);
        game.addListener(first);
        if (kept) game.keepHistory();
        testing::SeededHuman human(5);
        game.start();
        for (int action = 0; action < 10'000 && !first.history; ++action) {
            ASSERT_TRUE(game.needsAdvancing() ? game.advance() : human.take(game));
        }
        ASSERT_TRUE(first.history.has_value());
        ASSERT_EQ(first.history->has_value(), kept);
        ASSERT_EQ(game.handHistory().has_value(), kept);
        if (!kept) continue;
        const HandHistory& handed = **first.history;
        EXPECT_EQ(handed.handNumber, 1);
        EXPECT_TRUE(handed.outcome.has_value());
        EXPECT_EQ(game.handHistory()->actions, handed.actions);
        EXPECT_EQ(HandReplay(handed).steps().back().kind, ReplayStepKind::Ended);
        // A copy of the record keeps the hand once the game has gone on to the next.
        while (game.state().handsPlayed < 2 && game.phase() != Phase::Finished) {
            ASSERT_TRUE(game.needsAdvancing() ? game.advance() : human.take(game));
        }
        ASSERT_EQ(first.kept.size(), 2u);
        const std::optional<HandHistory>& copied = first.kept.front().history.history();
        ASSERT_TRUE(copied.has_value());
        EXPECT_EQ(copied->start, handed.start);
        EXPECT_EQ(copied->actions, handed.actions);
        EXPECT_EQ(copied->handNumber, 1);
        const std::optional<HandHistory>& next = first.kept.back().history.history();
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->handNumber, 2);
        EXPECT_NE(next->actions, handed.actions);
    }
}

TEST(HandReplay, AHistoryWhoseActionTheRulesRefuseStopsThere) {
    const std::vector<testing::PlayedHand> hands = testing::playedHands(SettingsValues{}, 5);
    ASSERT_FALSE(hands.empty());
    HandHistory history = hands.front().history;
    const HandReplay whole(history);
    ASSERT_TRUE(whole.valid());
    // The first computer move laid from an empty slot.
    for (RecordedAction& action : history.actions) {
        if (action.kind == ActionKind::Computer && action.slot != 0) {
            action.slot = 8;
            break;
        }
    }
    const HandReplay broken(history);
    EXPECT_FALSE(broken.valid());
    EXPECT_LT(broken.stepCount(), whole.stepCount());
}

}  // namespace
}  // namespace lajota
