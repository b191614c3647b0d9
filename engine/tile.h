#pragma once

#include <string>
#include <string_view>

namespace lajota {

// One domino tile as it is written in the game: two decimal digits, normally the
// smaller pip count first ("35"); in the human's hand a turned-over tile keeps its
// digits in the other order ("53"). A default-constructed tile is the empty text:
// no tile there.
class Tile {
public:
    constexpr Tile() = default;
    constexpr Tile(char first, char second) : m_first(first), m_second(second) {}
    // From a two-character code; anything else gives the empty tile.
    static constexpr Tile fromCode(std::string_view code) {
        if (code.size() != 2) return Tile();
        return Tile(code[0], code[1]);
    }
    static constexpr Tile fromPips(int first, int second) {
        return Tile(static_cast<char>('0' + first), static_cast<char>('0' + second));
    }

    constexpr bool empty() const { return m_first == '\0'; }
    constexpr char firstDigit() const { return m_first; }
    constexpr char secondDigit() const { return m_second; }
    constexpr int first() const { return m_first - '0'; }
    constexpr int second() const { return m_second - '0'; }
    constexpr int pips() const { return empty() ? 0 : first() + second(); }
    // The tile carries value v when one of its digits shows it.
    constexpr bool fits(int v) const { return !empty() && (first() == v || second() == v); }
    constexpr bool isDouble() const { return !empty() && m_first == m_second; }
    constexpr Tile reversed() const { return empty() ? Tile() : Tile(m_second, m_first); }
    // The same tile with the smaller digit first.
    constexpr Tile canonical() const { return m_first <= m_second ? *this : reversed(); }
    std::string code() const { return empty() ? std::string() : std::string{m_first, m_second}; }

    friend constexpr bool operator==(const Tile&, const Tile&) = default;

private:
    char m_first = '\0';
    char m_second = '\0';
};

// The digit character of a pip value 0..6.
constexpr char digitOf(int value) {
    return static_cast<char>('0' + value);
}

}  // namespace lajota
