// The table moves one action at a time: each advance() carries out exactly one
// pick, play, pass, hand end or deal, and the stepped game is the driven one.
// The new-game window and a computer's thinking outside the game are waits
// that only their answers end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/run_table.h"
#include "tests/support/played_match.h"

namespace lajota::testing {
namespace {

int countStarting(const std::vector<std::string>& lines, std::size_t from,
                  const std::string& prefix) {
    int count = 0;
    for (std::size_t i = from; i < lines.size(); ++i) {
        count += lines[i].compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
    }
    return count;
}

// Plays one whole match; when `stepped`, the table's actions one advance() at
// a time, checking that each carries out one action.
std::vector<std::string> playMatch(bool stepped, int& actions) {
    MatchesBoard board(1);
    SeededRandom random(21);
    Game game(board, random);
    game.addListener(board);
    SeededHuman human(5);
    actions = 0;
    EXPECT_TRUE(game.start());
    for (int guard = 0; guard < 100'000 && game.phase() != Phase::Finished; ++guard) {
        if (!game.needsAdvancing()) {
            EXPECT_FALSE(game.advance());
            EXPECT_TRUE(human.take(game));
            continue;
        }
        if (!stepped) {
            runUntilHumanOrEnd(game);
            continue;
        }
        EXPECT_TRUE(game.busy());
        const std::size_t before = board.calls.size();
        EXPECT_TRUE(game.advance());
        ++actions;
        const int picks = countStarting(board.calls, before, "pick:");
        const int moves = countStarting(board.calls, before, "event:played:") +
                          countStarting(board.calls, before, "event:passed:");
        // A redeal clears the table in the action of the last pick.
        const int ends = countStarting(board.calls, before, "event:handEnded") +
                         (picks == 0 ? countStarting(board.calls, before, "clearTable") : 0);
        const int deals = countStarting(board.calls, before, "createPile:");
        EXPECT_LE(picks, 1) << "action " << actions;
        EXPECT_LE(moves, 1) << "action " << actions;
        EXPECT_TRUE(deals == 0 || deals == kTilesInSet) << "action " << actions;
        EXPECT_EQ((picks > 0) + (moves > 0) + (ends > 0) + (deals > 0), 1)
            << "action " << actions << " did more or less than one thing";
    }
    EXPECT_EQ(game.phase(), Phase::Finished);
    return board.calls;
}

TEST(SingleActions, EachAdvanceIsOneActionAndSteppingPlaysTheSameMatch) {
    int actions = 0;
    const std::vector<std::string> driven = playMatch(false, actions);
    const std::vector<std::string> stepped = playMatch(true, actions);
    EXPECT_GT(actions, 100);
    EXPECT_EQ(stepped, driven);
}

// A board whose new-game window answers later, as the window's does.
class LaterAnsweringBoard final : public RecordingBoard {
public:
    std::optional<NewGameChoice> newGameWindow(const SettingsValues& current,
                                               bool cancelQuits) override {
        RecordingBoard::newGameWindow(current, cancelQuits);
        return std::nullopt;
    }
};

TEST(SingleActions, TheGameWaitsForTheNewGameWindowsAnswer) {
    LaterAnsweringBoard board;
    SeededRandom random(3);
    Game game(board, random);
    game.addListener(board);
    EXPECT_FALSE(game.newGameAnswered(NewGameChoice{}));
    ASSERT_TRUE(game.start());
    EXPECT_EQ(game.phase(), Phase::AwaitingNewGame);
    EXPECT_TRUE(game.busy());
    EXPECT_FALSE(game.advance());
    EXPECT_FALSE(game.newGameCommand());
    EXPECT_EQ(board.count("event:matchStarted"), 0);

    SettingsValues chosen;
    chosen.TipoJogo = 2;
    ASSERT_TRUE(game.newGameAnswered(NewGameChoice{NewGameAnswer::Play, chosen}));
    EXPECT_EQ(board.count("event:matchStarted"), 1);
    EXPECT_EQ(game.settings().TipoJogo, 2);
    EXPECT_TRUE(game.needsAdvancing());
    EXPECT_FALSE(game.newGameAnswered(NewGameChoice{}));
    runUntilHumanOrEnd(game);
    EXPECT_TRUE(game.phase() == Phase::HumanPicking || game.phase() == Phase::HumanToPlay);

    // "Sair" from a later window ends the game.
    LaterAnsweringBoard other;
    Game quitting(other, random);
    ASSERT_TRUE(quitting.start());
    ASSERT_TRUE(quitting.newGameAnswered(NewGameChoice{NewGameAnswer::Quit, {}}));
    EXPECT_EQ(quitting.phase(), Phase::Finished);
    EXPECT_FALSE(quitting.needsAdvancing());
}

TEST(SingleActions, AComputerThinkingOutsideTheGameTakesOnlyALegalMove) {
    MatchesBoard board(1);
    SeededRandom random(8);
    SettingsValues settings;
    settings.NivelComputador = 3;
    Game game(board, random, settings);
    game.addListener(board);
    game.setThinkingOutside(true);
    game.setSamplingOptions(SamplingOptions{10});
    SeededHuman human(2);
    ASSERT_TRUE(game.start());
    int thoughts = 0;
    for (int guard = 0; guard < 100'000 && thoughts < 5; ++guard) {
        if (game.phase() == Phase::ComputerThinking) {
            ++thoughts;
            const int seat = game.thinkingSeat();
            EXPECT_TRUE(game.busy());
            EXPECT_FALSE(game.advance());
            const GameState before = game.state();
            // A slot the seat does not hold, and a pass while it holds a move.
            EXPECT_FALSE(game.computerDecided(Move{kTilesPerHand + 1, Side::A}));
            EXPECT_FALSE(game.computerDecided(Move{}));
            EXPECT_EQ(game.state(), before);
            EXPECT_EQ(game.phase(), Phase::ComputerThinking);
            const Move move = game.pendingThinking()(std::stop_token());
            const std::size_t calls = board.calls.size();
            ASSERT_TRUE(game.computerDecided(move));
            EXPECT_EQ(countStarting(board.calls, calls, "event:played:" + std::to_string(seat)), 1);
            EXPECT_FALSE(game.computerDecided(move));
            continue;
        }
        if (game.advance()) continue;
        ASSERT_NE(game.phase(), Phase::Finished);
        ASSERT_TRUE(human.take(game));
    }
    EXPECT_EQ(thoughts, 5);
}

}  // namespace
}  // namespace lajota::testing
