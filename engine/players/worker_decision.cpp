#include "engine/players/worker_decision.h"

#include <chrono>
#include <utility>

namespace lajota {

WorkerDecision::WorkerDecision(Thinking thinking)
    : m_thread([this, thinking = std::move(thinking)](std::stop_token stop) {
          const Move move = thinking(stop);
          {
              const std::lock_guard lock(m_mutex);
              m_move = move;
              m_done = true;
          }
          m_ended.notify_all();
      }) {}

WorkerDecision::~WorkerDecision() {
    m_thread.request_stop();
    if (m_thread.joinable()) m_thread.join();
}

bool WorkerDecision::done() const {
    const std::lock_guard lock(m_mutex);
    return m_done;
}

bool WorkerDecision::waitFor(int ms) {
    std::unique_lock lock(m_mutex);
    return m_ended.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_done; });
}

Move WorkerDecision::move() const {
    const std::lock_guard lock(m_mutex);
    return m_move;
}

}  // namespace lajota
