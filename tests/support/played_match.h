#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/game.h"
#include "engine/saved_match_state.h"
#include "tests/support/recording_board.h"
#include "tests/support/seeded_human.h"

namespace lajota::testing {

// A recording board whose new-game window answers "Jogar" until `matches`
// matches have ended, and then "Sair".
class MatchesBoard final : public RecordingBoard {
public:
    explicit MatchesBoard(int matches) : m_matches(matches) {}

    std::optional<NewGameChoice> newGameWindow(const SettingsValues& current,
                                               bool cancelQuits) override {
        if (m_ended >= m_matches) newGameAnswers.push_back(NewGameAnswer::Quit);
        return RecordingBoard::newGameWindow(current, cancelQuits);
    }
    void matchEnded(const MatchEndRecord& match) override {
        ++m_ended;
        RecordingBoard::matchEnded(match);
    }

private:
    int m_matches;
    int m_ended = 0;
};

// Thrown by the probe to stop a game at a restore point, as closing the
// program there would.
struct StoppedAtRestorePoint {};

// A restore point as the game told it: how many board lines were recorded by
// then, and the game's saved state.
struct RestorePoint {
    std::size_t calls = 0;
    SavedMatchState state;
};

// Listens for restore points (added after the board, so the board has heard
// everything before): keeps each one, and stops the game at point `stopAt`.
class RestorePointProbe final : public TableEvents {
public:
    explicit RestorePointProbe(const RecordingBoard& board) : m_board(board) {}

    std::vector<RestorePoint> points;
    std::optional<std::size_t> stopAt;
    // Whether the game keeps the history of each deal for the probe (saved
    // states of version 2); otherwise its states are of version 1.
    bool withHistory = true;

    bool savesMatch() const override { return withHistory; }

    void restorePoint(const RestorePointRecord& point) override {
        const std::optional<SavedMatchState>& state = point.state();
        ASSERT_TRUE(state.has_value()) << "no state at restore point " << points.size();
        points.push_back(RestorePoint{m_board.calls.size(), *state});
        if (stopAt && points.size() == *stopAt + 1) throw StoppedAtRestorePoint{};
    }

private:
    const RecordingBoard& m_board;
};

// Lets the human act until the game has finished; false when the game refused
// an action or the match would not end.
inline bool playToTheEnd(Game& game, SeededHuman& human) {
    for (int action = 0; action < 100'000; ++action) {
        runUntilHumanOrEnd(game);
        if (game.phase() == Phase::Finished) return true;
        if (!human.act(game)) return false;
    }
    return false;
}

}  // namespace lajota::testing
