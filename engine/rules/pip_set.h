#pragma once

#include <cstdint>

namespace lajota {

// A set of pip values 0..6, one bit each: the values a seat is known to lack.
class PipSet {
public:
    constexpr PipSet() = default;
    constexpr bool contains(int value) const { return (m_bits >> value) & 1u; }
    constexpr void add(int value) { m_bits = static_cast<std::uint8_t>(m_bits | (1u << value)); }
    constexpr bool empty() const { return m_bits == 0; }
    constexpr std::uint8_t bits() const { return m_bits; }
    static constexpr PipSet fromBits(std::uint8_t bits) {
        PipSet set;
        set.m_bits = static_cast<std::uint8_t>(bits & 0x7f);
        return set;
    }
    friend constexpr bool operator==(const PipSet&, const PipSet&) = default;

private:
    std::uint8_t m_bits = 0;
};

}  // namespace lajota
