#include "ui/board_player.h"

#include <QApplication>
#include <chrono>
#include <memory>
#include <utility>

#include "engine/board.h"
#include "engine/preferences.h"
#include "engine/timing.h"
#include "ui/animation_skip.h"
#include "ui/window_closing.h"

namespace lajota {

namespace {

constexpr qint64 kNsPerMs = 1'000'000;
// Far behind the schedule means the game was waiting (for the player, a
// message box): the schedule starts over.
constexpr qint64 kPacingGapNs = 100 * kNsPerMs;
// How often the show looks again while a window of the player's is open over it.
constexpr int kHeldMs = 20;

}  // namespace

BoardPlayer::BoardPlayer(const Preferences& preferences, const WindowClosing& closing,
                         AnimationSkip& skip)
    : m_preferences(preferences), m_closing(closing), m_skip(skip) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &BoardPlayer::timerDue);
    connect(&m_closing, &WindowClosing::begun, this, &BoardPlayer::stop);
    m_clock.start();
}

BoardPlayer::~BoardPlayer() = default;

void BoardPlayer::later(std::function<void()> call) {
    if (m_stopped || m_closing.started()) return;
    m_line.push_back(std::move(call));
    m_waited = true;
}

void BoardPlayer::play(Playback playback) {
    if (m_stopped || m_closing.started()) return;
    if (m_current) {
        // Something plays already: this one waits in line behind it.
        auto shared = std::make_shared<Playback>(std::move(playback));
        m_line.push_back([this, shared] { play(std::move(*shared)); });
        m_waited = true;
        return;
    }
    m_current = std::move(playback);
    runPart([this] { m_current.start(); });
    if (!endIfDone()) m_waited = true;
}

bool BoardPlayer::endIfDone() {
    if (m_stopped || !m_current.done()) return false;
    try {
        m_current.rethrowError();
    } catch (const ProgramClosing&) {
        stop();
        return false;
    }
    m_current.reset();
    return true;
}

bool BoardPlayer::waitEndsNow(int ms, bool scheduled, int& delayMs) {
    delayMs = 0;
    if (!scheduled) return false;
    if (m_skip.active()) {
        // Skipped: no wait, and the schedule starts over after.
        m_due = -1;
        return true;
    }
    // The pauses keep to their documented total: each ends at its place in a
    // running schedule, so the drawing and computing between them is caught up.
    // The fast pace makes each pause a third as long; the schedule keeps the
    // fractions of milliseconds, so a run of short steps still adds up to a
    // third of its total.
    const qint64 divisor = m_preferences.JogoRapido ? timing::kFastPaceDivisor : 1;
    const qint64 now = m_clock.nsecsElapsed();
    if (m_due < 0 || now - m_due > kPacingGapNs) m_due = now;
    m_due += ms * kNsPerMs / divisor;
    if (m_due <= now) return true;
    delayMs = static_cast<int>((m_due - now + kNsPerMs - 1) / kNsPerMs);
    return false;
}

void BoardPlayer::resumeLater(std::coroutine_handle<> waiting, int delayMs) {
    m_waiting = waiting;
    if (m_stopped) return;
    m_timer.start(std::chrono::milliseconds(delayMs));
}

void BoardPlayer::timerDue() {
    if (m_stopped || !m_waiting) return;
    // A window the player opened over the table (the help, say) holds the show
    // until it closes, as the table waits for any modal window.
    if (QApplication::activeModalWidget() != nullptr) {
        m_timer.start(std::chrono::milliseconds(kHeldMs));
        return;
    }
    const std::coroutine_handle<> waiting = std::exchange(m_waiting, {});
    runPart([waiting] { waiting.resume(); });
    if (endIfDone()) playLine();
}

void BoardPlayer::playLine() {
    if (m_playing) return;
    m_playing = true;
    while (!m_stopped && !m_current && !m_line.empty()) {
        const std::function<void()> call = std::move(m_line.front());
        m_line.pop_front();
        runPart(call);
    }
    m_playing = false;
    if (m_stopped || !idle() || !m_waited) return;
    m_waited = false;
    if (m_playedOut) m_playedOut();
}

void BoardPlayer::runPart(const std::function<void()>& part) {
    const bool wasRunning = std::exchange(m_running, true);
    try {
        part();
    } catch (const ProgramClosing&) {
        // A window of the show was closed with the program.
        m_running = wasRunning;
        stop();
        return;
    }
    m_running = wasRunning;
    if (m_stopped && !m_running) m_current.reset();
}

void BoardPlayer::stop() {
    m_stopped = true;
    m_timer.stop();
    m_line.clear();
    m_waiting = {};
    // A playback is destroyed only once no part of it runs.
    if (!m_running) m_current.reset();
}

}  // namespace lajota
