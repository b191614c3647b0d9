#pragma once

#include <functional>

#include "engine/game.h"

namespace lajota {

class AnimationSkip;
class BoardAnimator;
class TableDialogs;
class WindowClosing;

// Drives the table from the window: runs an engine entry point from a window
// event, then the actions that follow it one at a time until the human is to
// act again. It opens the new-game window the game waits for, and runs a
// computer seat's thinking on a worker thread during the pause before its
// move. A closing program unwinds to here.
class DecisionRunner {
public:
    // What the window does around each engine call.
    struct Hooks {
        std::function<void()> engineCalled;  // before the call
        std::function<void()> settled;       // after the call and the table's actions
        std::function<void()> closed;        // the program closed during the call
    };

    DecisionRunner(BoardAnimator& board, TableDialogs& dialogs, const WindowClosing& closing,
                   AnimationSkip& skip, Hooks hooks);

    void drive(Game& game) { m_game = &game; }
    // Runs `call`, then the table's actions that follow it; nothing once the
    // program is closing.
    void callEngine(const std::function<void()>& call);
    // A computer seat's thinking on a worker thread while the window waits out
    // the pause before its move, and no longer than it needs.
    Move decideDuringPause(int ms, const Thinking& thinking);
    bool deciding() const { return m_deciding; }

private:
    // Advances the game while it needs advancing.
    void runTable();
    void answerNewGame();

    BoardAnimator& m_board;
    TableDialogs& m_dialogs;
    const WindowClosing& m_closing;
    AnimationSkip& m_skip;
    Hooks m_hooks;
    Game* m_game = nullptr;
    bool m_deciding = false;
};

}  // namespace lajota
