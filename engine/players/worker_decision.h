#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/players/computer_player.h"

namespace lajota {

// A computer seat's thinking on a thread of its own, for a window that keeps
// its event loop running meanwhile: it starts at once, the window waits out
// the documented pause, then looks whether it is done() from a timer and
// takes its move().
//
// Leaving the scope early (the program closing) asks the thinking to stop and
// waits for its thread, so nothing outlives the window.
class WorkerDecision {
public:
    explicit WorkerDecision(Thinking thinking);
    ~WorkerDecision();

    WorkerDecision(const WorkerDecision&) = delete;
    WorkerDecision& operator=(const WorkerDecision&) = delete;

    // Whether the thinking has ended.
    bool done() const;
    // Waits at most `ms` milliseconds for the thinking to end; whether it has.
    bool waitFor(int ms);
    // The thinking's move, once done.
    Move move() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    Move m_move;
    // Last, so that it is stopped and joined before the rest goes.
    std::jthread m_thread;
};

}  // namespace lajota
