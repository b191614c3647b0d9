#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace lajota::sim {

// The times of the decisions that needed thinking, in milliseconds.
class DecisionTimes {
public:
    void add(double ms) { m_times.push_back(ms); }
    std::size_t count() const { return m_times.size(); }

    // The q-quantile (0..1) by the nearest rank; 0 without decisions.
    double quantile(double q) const {
        if (m_times.empty()) return 0;
        std::vector<double> sorted = m_times;
        std::sort(sorted.begin(), sorted.end());
        // The smallest time that at least a share q of the decisions do not exceed.
        const double wanted = std::ceil(q * static_cast<double>(sorted.size()));
        const auto rank = static_cast<std::size_t>(std::max(1.0, wanted)) - 1;
        return sorted[std::min(rank, sorted.size() - 1)];
    }

private:
    std::vector<double> m_times;
};

}  // namespace lajota::sim
