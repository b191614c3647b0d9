// The human's entry points refuse what is not allowed at that moment, also when
// a click slips through a pause of a flight, a deal or a computer chain.

#include <functional>

#include "engine/rules/moves.h"
#include "engine/run_table.h"
#include "tests/support/table_fixture.h"

namespace lajota::testing {
namespace {

// A board that runs a callback at every pause, as a window lets pending clicks
// run during its animations.
class ClickingBoard : public RecordingBoard {
public:
    std::function<void()> onPause;
    void pause(int ms) override {
        RecordingBoard::pause(ms);
        if (onPause) onPause();
    }
    void flyPileTileToHand(int p, int seat, int slot) override {
        RecordingBoard::flyPileTileToHand(p, seat, slot);
        if (onPause) onPause();
    }
    // Modal windows run the event loop too.
    void showBox(const BoxNotice& box) override {
        RecordingBoard::showBox(box);
        if (onPause) onPause();
    }
    std::optional<NewGameChoice> newGameWindow(const SettingsValues& current,
                                               bool cancelQuits) override {
        if (onPause) onPause();
        return RecordingBoard::newGameWindow(current, cancelQuits);
    }
};

class EntryPoints : public ::testing::Test {
protected:
    ClickingBoard board;
    ScriptedRandom random{11};
    Game game{board, random};

    EntryPoints() { game.addListener(board); }

    void pickAll() {
        while (game.phase() == Phase::HumanPicking) {
            int p = 1;
            while (!game.pileTileAvailable(p)) ++p;
            ASSERT_TRUE(driven(game, game.humanPicks(p)));
        }
    }
};

TEST_F(EntryPoints, NothingIsAllowedBeforeTheMatchStarts) {
    EXPECT_FALSE(driven(game, game.humanPicks(1)));
    EXPECT_FALSE(driven(game, game.humanDrops(1, 5000, 4000, false)));
    EXPECT_FALSE(driven(game, game.humanPasses()));
    EXPECT_FALSE(driven(game, game.newGameCommand()));
    EXPECT_FALSE(game.humanTurnsOver(1));
    EXPECT_TRUE(board.calls.empty());
    EXPECT_TRUE(driven(game, game.start()));
    EXPECT_FALSE(driven(game, game.start()));
}

TEST_F(EntryPoints, PicksAreRefusedOutsideHisTurnToPick) {
    ASSERT_TRUE(driven(game, game.start()));
    ASSERT_EQ(game.phase(), Phase::HumanPicking);
    EXPECT_FALSE(driven(game, game.humanPicks(0)));
    EXPECT_FALSE(driven(game, game.humanPicks(29)));
    EXPECT_FALSE(driven(game, game.humanDrops(1, 5000, 4000, false)));  // not his turn to play
    ASSERT_TRUE(driven(game, game.humanPicks(5)));
    EXPECT_FALSE(driven(game, game.humanPicks(5)));  // already taken
    EXPECT_EQ(game.state().humanPicks, 1);
    EXPECT_EQ(game.state().pileTaken.count(), 1u);
    EXPECT_TRUE(game.state().pileTaken[5]);
    EXPECT_FALSE(game.pileTileAvailable(5));
    EXPECT_TRUE(game.pileTileAvailable(6));
}

TEST_F(EntryPoints, ClicksDuringAFlightOrAChainChangeNothing) {
    int refused = 0;
    int attempts = 0;
    board.onPause = [&] {
        ++attempts;
        refused += !driven(game, game.humanPicks(27));
        refused += !driven(game, game.humanPicks(28));
        refused += !driven(game, game.humanDrops(1, 5000, 4000, false));
        refused += !driven(game, game.humanPasses());
        refused += !driven(game, game.newGameCommand());
        refused += !game.humanTurnsOver(1);
        refused += !game.humanMovesInHand(1, 2);
    };
    ASSERT_TRUE(driven(game, game.start()));
    ASSERT_TRUE(driven(game, game.humanPicks(1)));
    EXPECT_EQ(game.state().humanPicks, 1);
    EXPECT_EQ(game.state().pileTaken.count(), 1u);
    pickAll();
    // Play on for a while: every click that arrives during engine work is refused.
    for (int turn = 0; turn < 30 && game.phase() != Phase::Working; ++turn) {
        if (game.phase() == Phase::HumanPicking) {
            pickAll();
            continue;
        }
        if (game.humanMayPass()) {
            ASSERT_TRUE(driven(game, game.humanPasses()));
            continue;
        }
        const MoveList moves = legalMoves(game.position(), game.rules(), kHuman);
        ASSERT_FALSE(moves.empty());
        const Move move = moves.moves[0];
        const EndState& end = game.state().chain.end(move.side);
        ASSERT_TRUE(driven(game, game.humanDrops(move.slot, end.left, end.top, false)));
    }
    EXPECT_GT(attempts, 50);
    EXPECT_EQ(refused, attempts * 7);
}

TEST_F(EntryPoints, ClicksWhileTheNewGameWindowIsOpenChangeNothing) {
    ASSERT_TRUE(driven(game, game.start()));
    pickAll();
    ASSERT_EQ(game.phase(), Phase::HumanToPlay);
    ASSERT_TRUE(game.humanMayPlay());
    const Hand hand = game.position().hands[kHuman];
    const std::size_t plays = board.plays.size();
    int accepted = 0;
    board.onPause = [&] {
        accepted += driven(game, game.humanDrops(1, 5000, 4000, false));
        accepted += game.humanTurnsOver(1);
        accepted += game.humanMovesInHand(1, 2);
        accepted += driven(game, game.humanPasses());
        accepted += driven(game, game.newGameCommand());
    };
    board.newGameAnswers.push_back(NewGameAnswer::Cancel);
    ASSERT_TRUE(driven(game, game.newGameCommand()));
    EXPECT_EQ(accepted, 0);
    EXPECT_EQ(game.position().hands[kHuman], hand);
    EXPECT_EQ(board.plays.size(), plays);
    EXPECT_EQ(board.newGameCancelQuits.size(), 2u);  // the first window, and this one only
    EXPECT_TRUE(game.humanMayPlay());
}

TEST_F(EntryPoints, CancelledNewGameKeepsTheRunningMatch) {
    ASSERT_TRUE(driven(game, game.start()));
    pickAll();
    ASSERT_EQ(game.phase(), Phase::HumanToPlay);
    // The same moment with scores in the match: a fresh game restored there.
    std::optional<SavedMatchState> saved = game.savedState();
    ASSERT_TRUE(saved);
    saved->table.scores = {1, 2, 0, 3};
    Game restored(board, random);
    restored.addListener(board);
    std::string error;
    ASSERT_TRUE(restored.restore(*saved, error)) << error;
    const GameState before = restored.state();
    board.clear();
    board.newGameAnswers.push_back(NewGameAnswer::Cancel);
    ASSERT_TRUE(driven(restored, restored.newGameCommand()));
    ASSERT_EQ(board.newGameCancelQuits, std::vector<bool>{false});
    const GameState& after = restored.state();
    EXPECT_EQ(after.scores, before.scores);
    EXPECT_EQ(after.table.hands, before.table.hands);
    EXPECT_EQ(after.tableTiles, before.tableTiles);
    EXPECT_EQ(after.table.tilesOnTable, before.table.tilesOnTable);
    EXPECT_EQ(after.table.endA, before.table.endA);
    EXPECT_EQ(after.table.endB, before.table.endB);
    EXPECT_EQ(after.table.opener, before.table.opener);
    EXPECT_EQ(after.pile, before.pile);
    EXPECT_EQ(after.names, before.names);
    EXPECT_EQ(restored.phase(), Phase::HumanToPlay);
    EXPECT_FALSE(board.called("createPile"));
    EXPECT_FALSE(board.called("event:matchStarted"));
    EXPECT_TRUE(restored.humanMayPlay());

    // Confirmed, it starts a new match: scores back to zero and a fresh deal.
    board.clear();
    ASSERT_TRUE(driven(restored, restored.newGameCommand()));
    EXPECT_EQ(restored.state().scores, (Scores{0, 0, 0, 0}));
    EXPECT_TRUE(board.called("createPile:28"));
    EXPECT_EQ(restored.phase(), Phase::HumanPicking);
}

TEST_F(EntryPoints, SairAtTheFirstWindowEndsThePlay) {
    board.newGameAnswers.push_back(NewGameAnswer::Quit);
    ASSERT_TRUE(driven(game, game.start()));
    EXPECT_EQ(game.phase(), Phase::Finished);
    EXPECT_FALSE(board.called("createPile"));
    EXPECT_FALSE(board.called("event:matchStarted"));
    EXPECT_FALSE(driven(game, game.start()));
    EXPECT_FALSE(driven(game, game.newGameCommand()));
    EXPECT_FALSE(driven(game, game.humanPicks(1)));
    EXPECT_FALSE(driven(game, game.humanDrops(1, 5000, 4000, false)));
    EXPECT_FALSE(game.busy());
}

TEST_F(EntryPoints, ClosingUnwindsTheEngineAndLeavesItIdle) {
    ASSERT_TRUE(driven(game, game.start()));
    board.onPause = [] { throw ProgramClosing{}; };
    EXPECT_THROW(driven(game, game.humanPicks(1)), ProgramClosing);
    EXPECT_FALSE(game.busy());
}

class Preferences : public TableFixture {};

TEST_F(Preferences, NamesChangeOnTheTableAtOnceAndTheRulesStay) {
    restoreGame(humanOpensFirstHand({"66", "06", "16", "26", "36", "46", "56"}));
    SettingsValues chosen = game->settings();
    chosen.names = {"Jogador", "Bia", "Lirena", "Ceniro"};
    chosen.Veloc = 20;
    chosen.Pedrax = 1;
    chosen.TocarSom = false;
    chosen.TipoJogo = 2;  // not a preference: the rules wait for the next match
    game->applyPreferences(chosen);
    // Only the renamed seat's label is drawn again.
    EXPECT_EQ(board.calls, std::vector<std::string>{"name:1:Bia"});
    EXPECT_EQ(state().names[1], "Bia");
    EXPECT_EQ(game->settings().names[1], "Bia");
    EXPECT_EQ(game->settings().Veloc, 20);
    EXPECT_EQ(game->settings().Pedrax, 1);
    EXPECT_FALSE(game->settings().TocarSom);
    EXPECT_EQ(game->settings().TipoJogo, 1);
    EXPECT_FALSE(game->rules().pairs);
    EXPECT_EQ(game->phase(), Phase::HumanToPlay);
}

}  // namespace
}  // namespace lajota::testing
