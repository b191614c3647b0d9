#pragma once

#include <array>

#include "engine/rules/position.h"

namespace lajota {

// The moves of one decision racing over the same deals: the running sums of
// each move's worth, and which moves are still in the race. A move falls out
// once the leader's lead over it is clear, so the deals that follow are spent
// on the moves that might still be best. Nothing is allocated.
class MoveRace {
public:
    static constexpr int kMostMoves = 2 * kTilesPerHand;

    explicit MoveRace(int moves) : m_moves(moves) {
        m_running.fill(false);
        for (int k = 0; k < moves; ++k) m_running[k] = true;
    }

    int moves() const { return m_moves; }
    bool running(int k) const { return m_running[k]; }
    int deals() const { return m_deals; }
    // The mean worth of a move over the deals it ran on.
    double mean(int k) const { return m_dealsRun[k] > 0 ? m_sum[k] / m_dealsRun[k] : 0; }

    // One deal's worth for each running move (the others' entries are unused),
    // counted `copies` times: a deal drawn by weight may be drawn more than once.
    void record(const std::array<double, kMostMoves>& worth, int copies = 1);

    // Drops every running move that trails the leader (the best mean) by more
    // than `z` standard errors of their paired difference over the shared
    // deals, unless `keep` holds it. Returns how many moves still run.
    int dropTrailing(double z, const std::array<bool, kMostMoves>& keep);

private:
    int m_moves = 0;
    int m_deals = 0;
    std::array<bool, kMostMoves> m_running{};
    std::array<int, kMostMoves> m_dealsRun{};
    std::array<double, kMostMoves> m_sum{};
    // Sums of the products of two moves' worth over the deals both ran on.
    std::array<std::array<double, kMostMoves>, kMostMoves> m_products{};
};

}  // namespace lajota
