#include "ui/hand_rating_worker.h"

#include <QMetaObject>
#include <utility>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

namespace lajota {

namespace {

// The calling thread runs only when the processor would otherwise be idle,
// under a name that the system's tools show.
void yieldToEveryOtherThread() {
#if defined(__linux__)
    sched_param parameter{};
    parameter.sched_priority = 0;
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &parameter);
    pthread_setname_np(pthread_self(), "hand-ratings");
#endif
}

}  // namespace

HandRatingWorker::HandRatingWorker(Rated rated, int deals)
    : m_rated(std::move(rated)),
      m_deals(deals),
      m_thread([this](std::stop_token stop) { run(std::move(stop)); }) {}

HandRatingWorker::~HandRatingWorker() {
    m_thread.request_stop();
    if (m_thread.joinable()) m_thread.join();
}

void HandRatingWorker::rate(qint64 matchKey, HandHistory history) {
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back({matchKey, std::move(history)});
    }
    m_wake.notify_one();
}

void HandRatingWorker::run(std::stop_token stop) {
    yieldToEveryOtherThread();
    while (!stop.stop_requested()) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            if (!m_wake.wait(lock, stop, [this] { return !m_jobs.empty(); })) return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        const std::optional<record::HandRating> rating =
            record::rateHand(job.history, kHuman, m_advisor, stop, m_deals);
        if (!rating) continue;
        const int handNumber = job.history.handNumber;
        QMetaObject::invokeMethod(
            &m_receiver,
            [this, key = job.matchKey, handNumber, rated = *rating] {
                m_rated(key, handNumber, rated);
            },
            Qt::QueuedConnection);
    }
}

}  // namespace lajota
