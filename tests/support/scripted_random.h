#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random_source.h"
#include "engine/tile.h"

namespace lajota::testing {

// The whole set in its canonical order, 00, 01, ..., 66.
inline std::vector<Tile> wholeSet() {
    std::vector<Tile> tiles;
    for (int a = 0; a <= 6; ++a) {
        for (int b = a; b <= 6; ++b) tiles.push_back(Tile::fromPips(a, b));
    }
    return tiles;
}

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
    void pushPile(const std::vector<Tile>& pile) {
        std::vector<Tile> remaining = wholeSet();
        for (const Tile& tile : pile) {
            const auto at = std::find(remaining.begin(), remaining.end(), tile.canonical());
            const int r = static_cast<int>(at - remaining.begin()) + 1;
            pushPosition(r, static_cast<int>(remaining.size()));
            remaining.erase(at);
        }
    }
    bool scriptDone() const { return m_script.empty(); }
    // Once the script is used up the source saves and restores as its seeded
    // generator does; a script still pending cannot be saved.
    std::string saveState() const override {
        return m_script.empty() ? m_fallback.saveState() : std::string();
    }
    bool restoreState(std::string_view state) override {
        return m_script.empty() && m_fallback.restoreState(state);
    }

private:
    std::deque<double> m_script;
    SeededRandom m_fallback;
};

// The whole set with these tiles first, the rest in canonical order.
inline std::vector<Tile> pileStartingWith(const std::vector<const char*>& first) {
    std::vector<Tile> pile;
    for (const char* code : first) pile.push_back(Tile::fromCode(code));
    for (const Tile& tile : wholeSet()) {
        if (std::find(pile.begin(), pile.end(), tile) == pile.end()) pile.push_back(tile);
    }
    return pile;
}

}  // namespace lajota::testing
