#include "engine/mersenne_twister.h"

#include <charconv>

namespace lajota {

namespace {

constexpr std::size_t kShift = 397;
constexpr std::uint32_t kUpper = 0x80000000u;
constexpr std::uint32_t kLower = 0x7fffffffu;
constexpr std::uint32_t kTwist = 0x9908b0dfu;

// The next word from the upper bit of one word and the lower bits of the one after.
constexpr std::uint32_t twisted(std::uint32_t far, std::uint32_t word, std::uint32_t next) {
    const std::uint32_t y = (word & kUpper) | (next & kLower);
    return far ^ (y >> 1) ^ ((y & 1u) ? kTwist : 0u);
}

}  // namespace

MersenneTwister::MersenneTwister(std::uint32_t seed) {
    m_state[0] = seed;
    for (std::size_t i = 1; i < kStateWords; ++i) {
        const std::uint32_t previous = m_state[i - 1];
        m_state[i] = 1812433253u * (previous ^ (previous >> 30)) + static_cast<std::uint32_t>(i);
    }
}

// Three runs without a wrap inside them, so that each one vectorizes.
void MersenneTwister::refill() {
    constexpr std::size_t n = kStateWords;
    std::uint32_t* x = m_state.data();
    for (std::size_t k = 0; k < n - kShift; ++k) x[k] = twisted(x[k + kShift], x[k], x[k + 1]);
    for (std::size_t k = n - kShift; k < n - 1; ++k) {
        x[k] = twisted(x[k + kShift - n], x[k], x[k + 1]);
    }
    x[n - 1] = twisted(x[kShift - 1], x[n - 1], x[0]);
    m_index = 0;
}

std::string MersenneTwister::text() const {
    // At most ten digits and a space a word.
    std::array<char, (kStateWords + 1) * 11> buffer;
    char* at = buffer.data();
    char* const end = buffer.data() + buffer.size();
    for (const std::uint32_t word : m_state) {
        at = std::to_chars(at, end, word).ptr;
        *at++ = ' ';
    }
    at = std::to_chars(at, end, m_index).ptr;
    return std::string(buffer.data(), at);
}

bool MersenneTwister::readText(std::string_view text) {
    std::array<std::uint32_t, kStateWords + 1> words{};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) {
            if (at == end || *at != ' ') return false;
            ++at;
        }
        // from_chars takes neither a sign nor spaces: only the digits of a word.
        if (at == end || *at < '0' || *at > '9') return false;
        const auto [stop, error] = std::from_chars(at, end, words[i]);
        if (error != std::errc()) return false;
        at = stop;
    }
    if (at != end) return false;
    for (std::size_t i = 0; i < kStateWords; ++i) m_state[i] = words[i];
    m_index = words[kStateWords];
    return true;
}

}  // namespace lajota
