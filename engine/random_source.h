#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/mersenne_twister.h"

namespace lajota {

// Uniform draws for the deal and the landing sound. Seeded once: a generator
// reseeded before every draw would repeat its draws within one clock tick.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform in [0, 1).
    virtual double uniform() = 0;
    // Uniform whole number in 1..n.
    int drawPosition(int n) { return static_cast<int>(uniform() * n) + 1; }

    // The source's state as one line of text, so that a saved match draws on
    // exactly as it would have; empty when the source cannot be saved.
    virtual std::string saveState() const { return {}; }
    // Takes back a state saveState wrote. On any other text it returns false
    // and the source is left as it was.
    virtual bool restoreState(std::string_view /*state*/) { return false; }
};

// The standard source: a Mersenne Twister (MT19937) mapped to [0, 1) by hand,
// so the same seed gives the same draws with every standard library.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : m_engine(seed) {}
    double uniform() override {
        // 53 random bits from two 32-bit outputs.
        const std::uint64_t high = m_engine() >> 5;  // 27 bits
        const std::uint64_t low = m_engine() >> 6;   // 26 bits
        return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
    }

    // The generator's own text form: its 624 state words and its place in them.
    std::string saveState() const override;
    bool restoreState(std::string_view state) override;
    // Whether restoreState would take this state.
    static bool isState(std::string_view state);

private:
    MersenneTwister m_engine;
};

}  // namespace lajota
