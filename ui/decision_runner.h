#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

#include "engine/game.h"

namespace lajota {

class AnimationSkip;
class BoardAnimator;
class TableDialogs;
class WindowClosing;
class WorkerDecision;

// Drives the table from the window: runs an engine entry point from a window
// event, then the actions that follow it one at a time until the human is to
// act again. Each action runs at once; the next one is taken when the board
// has played the show of the last. It opens the new-game window the game
// waits for, and runs a computer seat's thinking on a worker thread during
// the pause before its move. Nothing here waits in an event loop: between
// actions the window's own loop runs.
class DecisionRunner : public QObject {
    Q_OBJECT
public:
    // What the window does around the table's run.
    struct Hooks {
        std::function<void()> engineCalled;  // before each call from the window
        std::function<void()> settled;       // the run is over: the human is waited for
        std::function<void()> closed;        // the program closed during the run
    };

    DecisionRunner(BoardAnimator& board, TableDialogs& dialogs, const WindowClosing& closing,
                   AnimationSkip& skip, Hooks hooks);
    ~DecisionRunner() override;
    DecisionRunner(const DecisionRunner&) = delete;
    DecisionRunner& operator=(const DecisionRunner&) = delete;

    void drive(Game& game) { m_game = &game; }
    // Runs `call` now, then the table's actions that follow it, one at a time
    // as the board plays them; nothing once the program is closing.
    void callEngine(const std::function<void()>& call);
    // A computer seat is thinking on the worker.
    bool deciding() const { return m_worker != nullptr; }
    // The table runs: an action's show still plays, or actions are to follow.
    bool running() const { return m_running; }

private:
    // Takes the table's next actions while the board has nothing left to play.
    void advance();
    void answerNewGame();
    void settle();
    void closedDuringRun();

    BoardAnimator& m_board;
    TableDialogs& m_dialogs;
    const WindowClosing& m_closing;
    AnimationSkip& m_skip;
    Hooks m_hooks;
    Game* m_game = nullptr;
    std::unique_ptr<WorkerDecision> m_worker;  // the thinking of the seat to move
    QTimer m_thinkingWatch;                    // looks again for the worker's move
    bool m_running = false;
    bool m_advancing = false;
};

}  // namespace lajota
