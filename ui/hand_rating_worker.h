#pragma once

#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "record/hand_rating.h"

namespace lajota {

// Rates the hands it is given, one after another, on a thread of its own that
// the system runs only when no other thread wants the processor, so that the
// table never waits for it. Each rating is handed to `rated` on the thread
// that made the worker, from its event loop. Destroying the worker stops the
// rating under way at once and drops the hands still waiting: their matches
// keep an unknown precision. While nothing is to be rated the thread sleeps.
class HandRatingWorker final : public record::HandRatingQueue {
public:
    using Rated = std::function<void(qint64 matchKey, int handNumber, const record::HandRating&)>;

    // The human's seat is rated, each decision on `deals` deals.
    explicit HandRatingWorker(Rated rated, int deals = kReviewDeals);
    ~HandRatingWorker() override;
    HandRatingWorker(const HandRatingWorker&) = delete;
    HandRatingWorker& operator=(const HandRatingWorker&) = delete;

    void rate(qint64 matchKey, HandHistory history) override;

private:
    struct Job {
        qint64 matchKey = 0;
        HandHistory history;
    };

    void run(std::stop_token stop);

    Rated m_rated;
    int m_deals;
    // Difícil as it plays, whom every decision is rated against.
    const SamplingPlayer m_advisor;
    // Where the ratings are handed over: it lives on the thread that made the
    // worker, and the calls still queued go with it.
    QObject m_receiver;
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<Job> m_jobs;
    // Last, so that it is stopped and joined before the rest goes.
    std::jthread m_thread;
};

}  // namespace lajota
