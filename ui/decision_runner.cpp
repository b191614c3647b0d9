#include "ui/decision_runner.h"

#include <QEventLoop>
#include <QTimer>
#include <chrono>

#include "engine/players/worker_decision.h"
#include "engine/timing.h"
#include "ui/animation_skip.h"
#include "ui/board_animator.h"
#include "ui/table_dialogs.h"
#include "ui/window_closing.h"

namespace lajota {

DecisionRunner::DecisionRunner(BoardAnimator& board, TableDialogs& dialogs,
                               const WindowClosing& closing, AnimationSkip& skip, Hooks hooks)
    : m_board(board),
      m_dialogs(dialogs),
      m_closing(closing),
      m_skip(skip),
      m_hooks(std::move(hooks)) {}

void DecisionRunner::callEngine(const std::function<void()>& call) {
    if (m_closing.started()) return;
    m_board.restartSchedule();
    struct Driving {
        AnimationSkip& skip;
        explicit Driving(AnimationSkip& s) : skip(s) { skip.enterTable(); }
        ~Driving() { skip.leaveTable(); }
    };
    try {
        const Driving driving(m_skip);
        m_hooks.engineCalled();
        call();
        runTable();
        m_hooks.settled();
    } catch (const ProgramClosing&) {
        // The engine has unwound; the window is on its way out.
        m_hooks.closed();
    }
}

void DecisionRunner::runTable() {
    if (m_game == nullptr) return;
    for (;;) {
        m_closing.check();
        const Phase phase = m_game->phase();
        if (phase == Phase::AwaitingNewGame) {
            answerNewGame();
            if (m_game->phase() == Phase::AwaitingNewGame) return;
            continue;
        }
        if (phase == Phase::ComputerThinking) {
            const Move move = decideDuringPause(timing::kComputerPlayMs, m_game->pendingThinking());
            if (!m_game->computerDecided(move)) return;
            continue;
        }
        if (!m_game->advance()) return;
    }
}

void DecisionRunner::answerNewGame() {
    NewGameChoice choice{NewGameAnswer::Cancel, m_board.newGameAsked().current};
    const bool cancelQuits = m_board.newGameAsked().cancelQuits;
    if (m_dialogs.newGame(choice.settings, cancelQuits, nullptr) == NewGameWindow::Outcome::Play) {
        choice.answer = NewGameAnswer::Play;
    }
    m_game->newGameAnswered(choice);
}

Move DecisionRunner::decideDuringPause(int ms, const Thinking& thinking) {
    m_closing.check();
    m_deciding = true;
    struct Deciding {
        bool& flag;
        ~Deciding() { flag = false; }
    } deciding{m_deciding};
    // Leaving early (the program closing) stops the thinking and joins its thread.
    WorkerDecision worker(thinking);
    m_board.pause(ms);
    while (!worker.done()) {
        QEventLoop loop;
        QTimer::singleShot(std::chrono::milliseconds(5), Qt::PreciseTimer, &loop,
                           &QEventLoop::quit);
        QObject::connect(&m_closing, &WindowClosing::begun, &loop, &QEventLoop::quit);
        loop.exec();
        m_closing.check();
    }
    // The schedule of pauses starts over after a long think.
    m_board.restartSchedule();
    return worker.move();
}

}  // namespace lajota
