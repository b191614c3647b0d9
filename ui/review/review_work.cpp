#include "ui/review/review_work.h"

#include <algorithm>

namespace lajota {

ReviewWork::ReviewWork(std::vector<DecisionPoint> decisions, int threads, int deals)
    : m_decisions(std::move(decisions)), m_deals(deals), m_rated(m_decisions.size()) {
    const int count = std::clamp(threads, 1, std::max(1, total()));
    if (m_decisions.empty()) return;
    m_threads.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        m_threads.emplace_back([this](std::stop_token stop) { work(stop); });
}

ReviewWork::~ReviewWork() {
    stop();
}

int ReviewWork::threadsToUse() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::max(1, cores - 1);
}

void ReviewWork::stop() {
    for (std::jthread& thread : m_threads) thread.request_stop();
}

void ReviewWork::work(std::stop_token stop) {
    while (!stop.stop_requested()) {
        const int index = m_next.fetch_add(1);
        if (index >= total()) return;
        RatedDecision rated =
            rateDecision(m_decisions[static_cast<std::size_t>(index)], m_advisor, stop, m_deals);
        // A rating cut short rests on fewer deals: it is never shown.
        if (!rated.complete || stop.stop_requested()) return;
        {
            const std::lock_guard lock(m_mutex);
            m_rated[static_cast<std::size_t>(index)] = std::move(rated);
        }
        ++m_finished;
    }
}

std::optional<RatedDecision> ReviewWork::rated(int index) const {
    const std::lock_guard lock(m_mutex);
    return m_rated.at(static_cast<std::size_t>(index));
}

std::vector<RatedDecision> ReviewWork::all() const {
    const std::lock_guard lock(m_mutex);
    std::vector<RatedDecision> all;
    for (const std::optional<RatedDecision>& one : m_rated) {
        if (one) all.push_back(*one);
    }
    return all;
}

}  // namespace lajota
