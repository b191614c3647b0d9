#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <coroutine>
#include <deque>
#include <functional>

#include "ui/playback.h"

namespace lajota {

class AnimationSkip;
class WindowClosing;
struct Preferences;

// Plays the table's show in the order the game told it, from one timer. A
// call that arrives while nothing plays runs at once; once something takes
// time (an animation, a pause), the calls after it wait in line and are
// played when it ends. Waits end on the timer, never in an event loop of
// their own, so the game has long returned while its show still plays. Pauses
// keep to a running schedule, and end at once while the player skips.
class BoardPlayer : public QObject {
    Q_OBJECT
public:
    BoardPlayer(const Preferences& preferences, const WindowClosing& closing, AnimationSkip& skip);
    ~BoardPlayer() override;
    BoardPlayer(const BoardPlayer&) = delete;
    BoardPlayer& operator=(const BoardPlayer&) = delete;

    // Whether a call must wait in line: something told before it still plays.
    bool mustQueue() const { return !m_running && (m_current || !m_line.empty()); }
    // Puts a call in line behind what plays.
    void later(std::function<void()> call);
    // Plays a piece that takes time, from now (nothing else may play).
    void play(Playback playback);
    // Nothing plays and nothing waits in line.
    bool idle() const { return !m_running && !m_current && m_line.empty(); }
    // Told each time the line has played out after something had to wait.
    void setPlayedOutHandler(std::function<void()> handler) { m_playedOut = std::move(handler); }
    // The schedule of pauses starts over at the next pause.
    void restartSchedule() { m_due = -1; }

    // What a playback awaits: a pause of the schedule, or a moment for the
    // window's events (a repaint, a click that skips).
    class Wait {
    public:
        Wait(BoardPlayer& player, int ms, bool scheduled)
            : m_player(player), m_ms(ms), m_scheduled(scheduled) {}
        bool await_ready() { return m_player.waitEndsNow(m_ms, m_scheduled, m_delayMs); }
        void await_suspend(std::coroutine_handle<> waiting) {
            m_player.resumeLater(waiting, m_delayMs);
        }
        void await_resume() const {}

    private:
        BoardPlayer& m_player;
        int m_ms;
        bool m_scheduled;
        int m_delayMs = 0;
    };
    Wait pause(int ms) { return Wait(*this, ms, true); }
    Wait letEventsRun() { return Wait(*this, 0, false); }

private:
    bool waitEndsNow(int ms, bool scheduled, int& delayMs);
    void resumeLater(std::coroutine_handle<> waiting, int delayMs);
    void timerDue();
    // Ends the playback under way once it is over; whether it was (a playback
    // that threw the program's closing stops the show instead).
    bool endIfDone();
    // Plays the line until something takes time or the line is empty.
    void playLine();
    // Runs a call or a resumption as part of the show.
    void runPart(const std::function<void()>& part);
    void stop();

    const Preferences& m_preferences;
    const WindowClosing& m_closing;
    AnimationSkip& m_skip;
    std::deque<std::function<void()>> m_line;
    Playback m_current;
    std::coroutine_handle<> m_waiting;
    QTimer m_timer;
    QElapsedTimer m_clock;  // the pauses' schedule
    qint64 m_due = -1;      // when the last pause was due to end, in ns; -1: no schedule
    std::function<void()> m_playedOut;
    bool m_running = false;  // a part of the show runs now
    bool m_playing = false;  // the line is being played
    bool m_waited = false;   // something had to wait since the line was last empty
    bool m_stopped = false;
};

}  // namespace lajota
