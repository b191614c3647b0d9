// When the game tells a restore point, what its saved state holds then, and
// when a game takes a saved state back.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/game.h"
#include "engine/layout.h"
#include "engine/rules/moves.h"
#include "engine/run_table.h"
#include "tests/support/played_match.h"

namespace lajota::testing {
namespace {

// Counts the restore points, and keeps the state saved at the last one.
class RestorePointCounter final : public TableEvents {
public:
    int told = 0;
    std::optional<SavedMatchState> last;
    void restorePoint(const RestorePointRecord& point) override {
        ++told;
        last = point.state();
    }
};

// A board that runs a callback at every pause, as a window lets events run.
class PausingBoard final : public RecordingBoard {
public:
    std::function<void()> onPause;
    void pause(int ms) override {
        RecordingBoard::pause(ms);
        if (onPause) onPause();
    }
};

class Restore : public ::testing::Test {
protected:
    PausingBoard board;
    SeededRandom random{31};
    Game game{board, random};
    RestorePointCounter counter;
    SeededHuman human{5};

    Restore() {
        game.addListener(board);
        game.addListener(counter);
    }

    // Plays on until the human is to play with at least `tiles` on the table
    // and a move to make.
    void playUntilHumanCanPlay(int tiles) {
        ASSERT_TRUE(driven(game, game.start()));
        for (int action = 0; action < 10'000; ++action) {
            if (game.phase() == Phase::HumanToPlay && game.position().tilesOnTable >= tiles &&
                hasFittingTile(game.position(), kHuman) && game.position().handSize[kHuman] > 2) {
                return;
            }
            ASSERT_TRUE(human.act(game));
        }
        FAIL() << "the human never came to play";
    }

    SavedMatchState savedNow() {
        const std::optional<SavedMatchState> saved = game.savedState();
        EXPECT_TRUE(saved.has_value());
        return saved.value_or(SavedMatchState{});
    }
};

TEST_F(Restore, NothingIsSavedBeforeTheStartNorAfterTheEnd) {
    EXPECT_FALSE(game.savedState().has_value());
    board.newGameAnswers.push_back(NewGameAnswer::Quit);
    ASSERT_TRUE(driven(game, game.start()));
    EXPECT_EQ(game.phase(), Phase::Finished);
    EXPECT_FALSE(game.savedState().has_value());
    EXPECT_EQ(counter.told, 0);
}

TEST_F(Restore, NothingIsSavedWhileTheGameIsWorking) {
    int pauses = 0;
    int savedDuringPauses = 0;
    board.onPause = [&] {
        ++pauses;
        if (game.savedState()) ++savedDuringPauses;
    };
    ASSERT_TRUE(driven(game, game.start()));
    for (int action = 0; action < 200 && game.phase() != Phase::Finished; ++action) {
        ASSERT_TRUE(human.act(game));
    }
    EXPECT_GT(pauses, 100);
    EXPECT_EQ(savedDuringPauses, 0);
    EXPECT_GT(counter.told, 20);
}

TEST_F(Restore, EveryWaitAfterAnActionOfTheHumanIsARestorePoint) {
    playUntilHumanCanPlay(2);
    const struct {
        const char* name;
        std::function<bool()> action;
        std::function<void(const SavedMatchState& before, const SavedMatchState& after)> check;
    } actions[] = {
        {"a tile turned over", [&] { return game.humanTurnsOver(1); },
         [](const SavedMatchState& before, const SavedMatchState& after) {
             EXPECT_EQ(after.table.table.hands[kHuman][1],
                       before.table.table.hands[kHuman][1].reversed());
         }},
        {"the hand rearranged", [&] { return game.humanMovesInHand(1, 2); },
         [](const SavedMatchState& before, const SavedMatchState& after) {
             EXPECT_EQ(after.table.table.hands[kHuman][2], before.table.table.hands[kHuman][1]);
             EXPECT_EQ(after.table.table.hands[kHuman][1], before.table.table.hands[kHuman][2]);
         }},
        {"a drop below the table",
         [&] {
             return driven(game,
                           game.humanDrops(1, layout::kAreaLeft, layout::kAreaBottom + 100, false));
         },
         [](const SavedMatchState& before, const SavedMatchState& after) {
             EXPECT_EQ(after.table.table, before.table.table);
             EXPECT_EQ(after.phase, SavedPhase::HumanToPlay);
         }},
        {"the new-game window cancelled with other rules",
         [&] {
             SettingsValues other = game.settings();
             other.PontosLimit += 3;
             board.newGameSettings = other;
             board.newGameAnswers.push_back(NewGameAnswer::Cancel);
             return driven(game, game.newGameCommand());
         },
         [](const SavedMatchState& before, const SavedMatchState& after) {
             EXPECT_EQ(after.settings.PontosLimit, before.settings.PontosLimit + 3);
             EXPECT_EQ(after.table.table, before.table.table);
         }},
        {"the preferences applied",
         [&] {
             SettingsValues chosen = game.settings();
             chosen.names[2] = "Dora";
             chosen.Veloc = 9;
             game.applyPreferences(chosen);
             return true;
         },
         [](const SavedMatchState&, const SavedMatchState& after) {
             EXPECT_EQ(after.table.names[2], "Dora");
             EXPECT_EQ(after.settings.Veloc, 9);
         }},
    };
    for (const auto& each : actions) {
        const SavedMatchState before = savedNow();
        const int told = counter.told;
        ASSERT_TRUE(each.action()) << each.name;
        EXPECT_EQ(counter.told, told + 1) << each.name;
        ASSERT_TRUE(counter.last.has_value()) << each.name;
        EXPECT_EQ(*counter.last, savedNow()) << each.name;
        each.check(before, *counter.last);
        EXPECT_EQ(game.phase(), Phase::HumanToPlay) << each.name;
    }
}

TEST_F(Restore, RefusedActionsTellNoRestorePoint) {
    playUntilHumanCanPlay(1);
    const int told = counter.told;
    EXPECT_FALSE(driven(game, game.humanPicks(1)));
    EXPECT_FALSE(game.humanMovesInHand(1, 1));
    EXPECT_FALSE(game.humanTurnsOver(8));
    EXPECT_FALSE(driven(game, game.goOn()));
    EXPECT_EQ(counter.told, told);
}

TEST_F(Restore, ARestoreTellsNothingAndShowsNothing) {
    playUntilHumanCanPlay(3);
    const SavedMatchState saved = savedNow();
    RecordingBoard other;
    SeededRandom otherRandom(1);
    Game restored(other, otherRandom);
    restored.addListener(other);
    std::string error;
    ASSERT_TRUE(restored.restore(saved, error)) << error;
    EXPECT_TRUE(other.calls.empty());
    EXPECT_EQ(restored.phase(), Phase::HumanToPlay);
    EXPECT_EQ(restored.savedState(), saved);
    // The counts the rules keep move by move are the ones recomputed from the hands.
    EXPECT_EQ(restored.position(), game.position());
    EXPECT_EQ(restored.state().scores, game.state().scores);
    EXPECT_EQ(restored.state().names, game.state().names);
    EXPECT_EQ(restored.settings(), game.settings());
    EXPECT_EQ(otherRandom.saveState(), random.saveState());
}

TEST_F(Restore, RefusedRestoresChangeNothing) {
    playUntilHumanCanPlay(3);
    const SavedMatchState saved = savedNow();
    SavedMatchState inconsistent = saved;
    inconsistent.table.table.hands[1][1] = inconsistent.table.table.hands[2][1];

    // A source that cannot take a state.
    class StatelessRandom final : public RandomSource {
    public:
        double uniform() override { return 0.25; }
    };

    const struct {
        const char* name;
        const SavedMatchState* state;
        bool statelessSource;
        const char* reason;
    } refusals[] = {
        {"an inconsistent state", &inconsistent, false, "a tile is missing or in two places"},
        {"a source without a state", &saved, true,
         "the random source does not take the saved state"},
    };
    for (const auto& refusal : refusals) {
        RecordingBoard other;
        SeededRandom seeded(8);
        StatelessRandom stateless;
        RandomSource& source = refusal.statelessSource ? static_cast<RandomSource&>(stateless)
                                                       : static_cast<RandomSource&>(seeded);
        Game restored(other, source);
        std::string error;
        EXPECT_FALSE(restored.restore(*refusal.state, error)) << refusal.name;
        EXPECT_EQ(error, refusal.reason) << refusal.name;
        EXPECT_EQ(restored.phase(), Phase::NotStarted) << refusal.name;
        EXPECT_EQ(seeded.saveState(), SeededRandom(8).saveState()) << refusal.name;
        // The game can still be started as a new one.
        EXPECT_TRUE(driven(restored, restored.start())) << refusal.name;
        EXPECT_EQ(restored.phase(), Phase::HumanPicking) << refusal.name;
    }

    // And a game that has started takes no saved state.
    std::string error;
    EXPECT_FALSE(game.restore(saved, error));
    EXPECT_EQ(error, "the game has already started");
}

TEST_F(Restore, StartingWithChosenSettingsOpensNoWindow) {
    SettingsValues chosen;
    chosen.TipoJogo = 2;
    chosen.PontosLimit = 7;
    chosen.names[0] = "Ana";
    ASSERT_TRUE(driven(game, game.startWith(chosen)));
    EXPECT_TRUE(board.newGameCancelQuits.empty());
    EXPECT_EQ(game.settings(), chosen);
    EXPECT_TRUE(game.rules().pairs);
    EXPECT_EQ(game.state().names[0], "Ana");
    EXPECT_TRUE(board.called("event:matchStarted:Ana,"));
    EXPECT_EQ(game.phase(), Phase::HumanPicking);
    EXPECT_FALSE(driven(game, game.startWith(chosen)));
    EXPECT_FALSE(driven(game, game.start()));
}

}  // namespace
}  // namespace lajota::testing
