#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lajota {

// The 32-bit Mersenne Twister (MT19937): from the same seed it draws exactly
// what std::mt19937 draws, and its text form is the one the standard library
// writes for it (the 624 state words, then the place in them). Its state is
// kept in 32-bit words, so the refill of the state runs several words at once.
class MersenneTwister {
public:
    static constexpr std::size_t kStateWords = 624;

    explicit MersenneTwister(std::uint32_t seed = 5489u);

    std::uint32_t operator()() {
        if (m_index >= kStateWords) refill();
        std::uint32_t z = m_state[m_index++];
        z ^= z >> 11;
        z ^= (z << 7) & 0x9d2c5680u;
        z ^= (z << 15) & 0xefc60000u;
        z ^= z >> 18;
        return z;
    }

    // The state as text: the state words and the place, in decimal, each
    // followed by one space but the last.
    std::string text() const;
    // Takes back the state from 625 decimal 32-bit words separated by single
    // spaces; on any other text it returns false and leaves the state as it was.
    bool readText(std::string_view text);

    friend bool operator==(const MersenneTwister&, const MersenneTwister&) = default;

private:
    void refill();

    std::array<std::uint32_t, kStateWords> m_state{};
    // The next word to temper; at kStateWords or beyond the state is refilled first.
    std::uint32_t m_index = kStateWords;
};

}  // namespace lajota
