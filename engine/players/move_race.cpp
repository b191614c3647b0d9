#include "engine/players/move_race.h"

#include <cmath>

namespace lajota {

void MoveRace::record(const std::array<double, kMostMoves>& worth, int copies) {
    const double times = copies;
    m_deals += copies;
    for (int k = 0; k < m_moves; ++k) {
        if (!m_running[k]) continue;
        m_dealsRun[k] += copies;
        m_sum[k] += times * worth[k];
        for (int j = k; j < m_moves; ++j) {
            if (m_running[j]) m_products[k][j] += times * (worth[k] * worth[j]);
        }
    }
}

int MoveRace::dropTrailing(double z, const std::array<bool, kMostMoves>& keep) {
    int leader = -1;
    for (int k = 0; k < m_moves; ++k) {
        if (m_running[k] && (leader < 0 || mean(k) > mean(leader))) leader = k;
    }
    if (leader < 0) return 0;
    int left = 0;
    for (int k = 0; k < m_moves; ++k) {
        if (!m_running[k]) continue;
        if (k == leader || keep[k]) {
            ++left;
            continue;
        }
        // Both ran on every deal so far: the leader and k never left the race.
        const double n = m_deals;
        const int low = k < leader ? k : leader;
        const int high = k < leader ? leader : k;
        const double lead = (m_sum[leader] - m_sum[k]) / n;
        const double meanSquare =
            (m_products[leader][leader] - 2 * m_products[low][high] + m_products[k][k]) / n;
        const double variance = std::fmax(0.0, meanSquare - lead * lead);
        const double standardError = std::sqrt(variance / n);
        if (lead > 1e-9 && lead > z * standardError) {
            m_running[k] = false;
        } else {
            ++left;
        }
    }
    return left;
}

}  // namespace lajota
