// The thinking on a thread of its own: its move comes back, and leaving early
// stops it.

#include "engine/players/worker_decision.h"

#include <gtest/gtest.h>

#include <atomic>

namespace lajota {
namespace {

TEST(WorkerDecision, GivesTheThinkingsMoveOnceDone) {
    WorkerDecision worker([](std::stop_token) { return Move{3, Side::B}; });
    while (!worker.waitFor(50)) {
    }
    EXPECT_TRUE(worker.done());
    EXPECT_EQ(worker.move(), (Move{3, Side::B}));
}

TEST(WorkerDecision, LeavingEarlyStopsTheThinkingAndWaitsForIt) {
    std::atomic<bool> started = false;
    std::atomic<bool> stopped = false;
    {
        WorkerDecision worker([&](std::stop_token stop) {
            started = true;
            // Thinks until asked to stop.
            while (!stop.stop_requested()) std::this_thread::yield();
            stopped = true;
            return Move{};
        });
        while (!started) std::this_thread::yield();
        EXPECT_FALSE(worker.done());
    }
    EXPECT_TRUE(stopped);
}

}  // namespace
}  // namespace lajota
