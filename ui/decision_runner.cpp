#include "ui/decision_runner.h"

#include <QApplication>
#include <chrono>

#include "engine/players/worker_decision.h"
#include "engine/timing.h"
#include "ui/animation_skip.h"
#include "ui/board_animator.h"
#include "ui/table_dialogs.h"
#include "ui/window_closing.h"

namespace lajota {

namespace {

// How often the window looks whether the worker has decided, once the pause
// before the move is over.
constexpr int kThinkingWatchMs = 5;

}  // namespace

DecisionRunner::DecisionRunner(BoardAnimator& board, TableDialogs& dialogs,
                               const WindowClosing& closing, AnimationSkip& skip, Hooks hooks)
    : m_board(board),
      m_dialogs(dialogs),
      m_closing(closing),
      m_skip(skip),
      m_hooks(std::move(hooks)) {
    m_thinkingWatch.setSingleShot(true);
    m_thinkingWatch.setInterval(kThinkingWatchMs);
    m_thinkingWatch.setTimerType(Qt::PreciseTimer);
    connect(&m_thinkingWatch, &QTimer::timeout, this, &DecisionRunner::advance);
    m_board.setPlayedOutHandler([this] { advance(); });
    connect(&m_closing, &WindowClosing::begun, this, &DecisionRunner::closedDuringRun);
}

// Leaving with a seat still thinking stops the thinking and joins its thread.
DecisionRunner::~DecisionRunner() = default;

void DecisionRunner::callEngine(const std::function<void()>& call) {
    if (m_closing.started()) return;
    if (!m_running) {
        m_running = true;
        m_board.restartSchedule();
        m_skip.enterTable();
    }
    try {
        m_hooks.engineCalled();
        call();
    } catch (const ProgramClosing&) {
        // The engine has unwound; the window is on its way out.
        closedDuringRun();
        return;
    }
    advance();
}

void DecisionRunner::advance() {
    if (!m_running || m_advancing || m_game == nullptr) return;
    m_advancing = true;
    struct Advancing {
        bool& flag;
        ~Advancing() { flag = false; }
    } advancing{m_advancing};
    try {
        for (;;) {
            if (m_closing.started()) return;
            // The next action waits until the board has shown the last.
            if (m_board.playing()) return;
            if (m_worker) {
                // The pause before the move is over; the move comes when the
                // thinking ends, and not while a window is open over the table.
                if (!m_worker->done() || QApplication::activeModalWidget() != nullptr) {
                    m_thinkingWatch.start();
                    return;
                }
                const Move move = m_worker->move();
                m_worker.reset();
                // The schedule of pauses starts over after a long think.
                m_board.restartSchedule();
                if (!m_game->computerDecided(move)) break;
                continue;
            }
            const Phase phase = m_game->phase();
            if (phase == Phase::AwaitingNewGame) {
                answerNewGame();
                if (m_game->phase() == Phase::AwaitingNewGame) break;
                continue;
            }
            if (phase == Phase::ComputerThinking) {
                // The seat thinks on the worker while the board waits out the
                // pause before its move.
                m_worker = std::make_unique<WorkerDecision>(m_game->pendingThinking());
                m_board.pause(timing::kComputerPlayMs);
                continue;
            }
            if (!m_game->advance()) break;
        }
    } catch (const ProgramClosing&) {
        closedDuringRun();
        return;
    }
    settle();
}

void DecisionRunner::settle() {
    m_running = false;
    m_skip.leaveTable();
    m_hooks.settled();
}

void DecisionRunner::closedDuringRun() {
    m_thinkingWatch.stop();
    m_worker.reset();
    if (!m_running) return;
    m_running = false;
    m_skip.leaveTable();
    m_hooks.closed();
}

void DecisionRunner::answerNewGame() {
    NewGameChoice choice{NewGameAnswer::Cancel, m_board.newGameAsked().current};
    const bool cancelQuits = m_board.newGameAsked().cancelQuits;
    if (m_dialogs.newGame(choice.settings, cancelQuits, nullptr) == NewGameWindow::Outcome::Play) {
        choice.answer = NewGameAnswer::Play;
    }
    m_game->newGameAnswered(choice);
}

}  // namespace lajota
