#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/random_source.h"
#include "engine/tile.h"

namespace lajota::testing {

// A random source that first answers from a script, then from a seeded generator.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::uint32_t seed = 1) : m_fallback(seed) {}
    double uniform() override {
        if (m_script.empty()) return m_fallback.uniform();
        const double value = m_script.front();
        m_script.pop_front();
        return value;
    }
    // The draw that gives whole number r in 1..n.
    static double drawFor(int r, int n) { return (r - 0.5) / n; }
    void push(double value) { m_script.push_back(value); }
    void pushPosition(int r, int n = 28) { push(drawFor(r, n)); }
    // Draws that make the shuffle lay the pile in this order (28 distinct tiles).
    void pushPile(const std::vector<Tile>& pile);
    bool scriptDone() const { return m_script.empty(); }

private:
    std::deque<double> m_script;
    SeededRandom m_fallback;
};

}  // namespace lajota::testing
