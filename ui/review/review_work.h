#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/players/sampling_player.h"
#include "engine/review/hand_review.h"

namespace lajota {

// The ratings of a hand's decisions, worked out on threads of their own while
// the window goes on: each thread takes the next decision not yet taken and
// rates it, so the decisions are shared out however long each takes. Every
// rating is the same whichever thread makes it and in whatever order.
//
// stop() asks every thread to stop: a rating under way returns early and is
// dropped. The destructor stops the work and joins the threads, so nothing
// outlives it.
class ReviewWork {
public:
    // Starts at once on `threads` threads (at least one, at most one a
    // decision), each decision's chances counted on `deals` deals.
    ReviewWork(std::vector<DecisionPoint> decisions, int threads, int deals = kReviewDeals);
    ~ReviewWork();

    ReviewWork(const ReviewWork&) = delete;
    ReviewWork& operator=(const ReviewWork&) = delete;

    // The threads the machine offers for the work, the window's own left free.
    static int threadsToUse();

    void stop();
    int total() const { return static_cast<int>(m_decisions.size()); }
    // How many decisions are rated so far.
    int finished() const { return m_finished.load(); }
    bool done() const { return finished() == total(); }
    // The rating of decision `index`, once made.
    std::optional<RatedDecision> rated(int index) const;
    // Every rating, in the order of the decisions, once all are made.
    std::vector<RatedDecision> all() const;

private:
    void work(std::stop_token stop);

    const std::vector<DecisionPoint> m_decisions;
    const int m_deals;
    // Difícil as it plays, shared by the threads: what it works out once for
    // a rule set (the chances of the match, in pairs) serves every decision.
    const SamplingPlayer m_advisor;
    mutable std::mutex m_mutex;
    std::vector<std::optional<RatedDecision>> m_rated;
    std::atomic<int> m_next{0};
    std::atomic<int> m_finished{0};
    // Last, so that the threads are stopped and joined before the rest goes.
    std::vector<std::jthread> m_threads;
};

}  // namespace lajota
