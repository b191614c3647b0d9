#pragma once

// The line-by-line form the saved-match texts are written in and read back
// from: a key and values separated by single spaces on each line.

#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/saved_match_state.h"

namespace lajota::saved_text {

inline constexpr std::string_view kHeading = "lajota saved match";
inline constexpr std::string_view kNoTile = "--";
inline constexpr std::string_view kNoSeat = "none";
// Table places lie in the client area; this is far outside it either way.
inline constexpr double kFarthestTwips = 1e6;
inline constexpr int kMostPoints = 1'000'000;

// The parts one after the other.
inline std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) text += part;
    return text;
}

// --- Writing

class TextOut {
public:
    std::string take() { return std::move(m_text); }

    TextOut& key(std::string_view key) {
        m_text += key;
        return *this;
    }
    TextOut& number(long long value) {
        m_text += ' ';
        m_text += std::to_string(value);
        return *this;
    }
    TextOut& flag(bool value) { return number(value ? 1 : 0); }
    TextOut& word(std::string_view word) {
        m_text += ' ';
        m_text += word;
        return *this;
    }
    TextOut& tile(const Tile& tile) { return word(tile.empty() ? kNoTile : tile.code()); }
    TextOut& decimal(double value) {
        char digits[32];
        const auto result = std::to_chars(digits, digits + sizeof digits, value);
        return word(std::string_view(digits, static_cast<std::size_t>(result.ptr - digits)));
    }
    TextOut& quoted(std::string_view text) {
        m_text += " \"";
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                m_text += '\\';
                m_text += c;
            } else if (byte < 0x20 || byte == 0x7f) {
                char escaped[5];
                std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned>(byte));
                m_text += escaped;
            } else {
                m_text += c;
            }
        }
        m_text += '"';
        return *this;
    }
    void end() { m_text += '\n'; }

private:
    std::string m_text;
};

// --- Reading

// Reads the text line by line, each line a key and values separated by single
// spaces. Every read that fails records the first error, with its line number.
class TextIn {
public:
    explicit TextIn(std::string_view text) : m_text(text) {}

    bool failed() const { return !m_error.empty(); }
    const std::string& error() const { return m_error; }

    // Starts the next line, which must be exactly `key` or begin with it and a space.
    bool line(std::string_view key) {
        if (failed()) return false;
        if (!m_line.empty()) return fail("more values than expected");
        if (m_next >= m_text.size()) {
            ++m_lineNumber;
            return fail(joined({"the text ends before '", key, "'"}));
        }
        const std::size_t newline = m_text.find('\n', m_next);
        if (newline == std::string_view::npos) {
            ++m_lineNumber;
            return fail("the last line does not end");
        }
        m_line = m_text.substr(m_next, newline - m_next);
        m_next = newline + 1;
        ++m_lineNumber;
        if (m_line.substr(0, key.size()) != key ||
            (m_line.size() > key.size() && m_line[key.size()] != ' ')) {
            return fail(joined({"expected '", key, "'"}));
        }
        m_column = key.size();
        return true;
    }

    // Whether the next line starts with `key` (nothing is read).
    bool nextLineIs(std::string_view key) const {
        if (failed() || !m_line.empty() || m_next >= m_text.size()) return false;
        const std::string_view rest = m_text.substr(m_next);
        return rest.substr(0, key.size()) == key &&
               (rest.size() == key.size() || rest[key.size()] == ' ' || rest[key.size()] == '\n');
    }

    // The line has no more values.
    bool done() {
        if (failed()) return false;
        if (m_column != m_line.size()) return fail("more values than expected");
        m_line = {};
        m_column = 0;
        return true;
    }

    // After the last line: nothing more.
    bool atEnd() {
        if (failed()) return false;
        if (m_next != m_text.size()) {
            ++m_lineNumber;
            return fail("text after the end");
        }
        return true;
    }

    bool word(std::string_view& word) {
        if (failed()) return false;
        if (m_column >= m_line.size() || m_line[m_column] != ' ') return fail("a value is missing");
        const std::size_t start = m_column + 1;
        std::size_t end = m_line.find(' ', start);
        if (end == std::string_view::npos) end = m_line.size();
        if (end == start) return fail("an empty value");
        word = m_line.substr(start, end - start);
        m_column = end;
        return true;
    }

    bool number(int& value, int minimum, int maximum) {
        std::string_view text;
        if (!word(text)) return false;
        int read = 0;
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), read);
        if (error != std::errc() || stop != text.data() + text.size() || read < minimum ||
            read > maximum) {
            return fail(joined({"'", text, "' is not a whole number from ", std::to_string(minimum),
                                " to ", std::to_string(maximum)}));
        }
        value = read;
        return true;
    }

    template <typename Small>
    bool smallNumber(Small& value, int minimum, int maximum) {
        int read = 0;
        if (!number(read, minimum, maximum)) return false;
        value = static_cast<Small>(read);
        return true;
    }

    bool flag(bool& value) {
        int read = 0;
        if (!number(read, 0, 1)) return false;
        value = read == 1;
        return true;
    }

    bool seat(int& value) { return number(value, 0, kSeats - 1); }

    bool seatOrNone(std::optional<int>& value) {
        std::string_view text;
        if (!word(text)) return false;
        if (text == kNoSeat) {
            value.reset();
            return true;
        }
        if (text.size() == 1 && text[0] >= '0' && text[0] < '0' + kSeats) {
            value = text[0] - '0';
            return true;
        }
        return fail(joined({"'", text, "' is not a seat"}));
    }

    bool tile(Tile& value) {
        std::string_view text;
        if (!word(text)) return false;
        if (text == kNoTile) {
            value = Tile();
            return true;
        }
        const auto pip = [](char c) { return c >= '0' && c < '0' + kPipValues; };
        if (text.size() != 2 || !pip(text[0]) || !pip(text[1])) {
            return fail(joined({"'", text, "' is not a tile"}));
        }
        value = Tile(text[0], text[1]);
        return true;
    }

    bool decimal(double& value) {
        std::string_view text;
        if (!word(text)) return false;
        double read = 0;
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), read);
        if (error != std::errc() || stop != text.data() + text.size() || !std::isfinite(read) ||
            std::fabs(read) > kFarthestTwips) {
            return fail(joined({"'", text, "' is not a place on the table"}));
        }
        value = read;
        return true;
    }

    bool quoted(std::string& value) {
        if (failed()) return false;
        if (m_column + 1 >= m_line.size() || m_line[m_column] != ' ' ||
            m_line[m_column + 1] != '"') {
            return fail("a quoted name is missing");
        }
        std::string read;
        std::size_t at = m_column + 2;
        for (;;) {
            if (at >= m_line.size()) return fail("a name is not closed");
            const char c = m_line[at++];
            if (c == '"') break;
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                return fail("a name holds a control character");
            }
            if (c != '\\') {
                read += c;
                continue;
            }
            if (at >= m_line.size()) return fail("a name is not closed");
            const char escaped = m_line[at++];
            if (escaped == '"' || escaped == '\\') {
                read += escaped;
            } else if (escaped == 'x' && at + 2 <= m_line.size()) {
                unsigned byte = 0;
                const char* from = m_line.data() + at;
                const auto [stop, error] = std::from_chars(from, from + 2, byte, 16);
                if (error != std::errc() || stop != from + 2) return fail("a bad escape in a name");
                read += static_cast<char>(byte);
                at += 2;
            } else {
                return fail("a bad escape in a name");
            }
        }
        if (at < m_line.size() && m_line[at] != ' ') return fail("a name runs into the next value");
        m_column = at;
        value = std::move(read);
        return true;
    }

    // The rest of the line, which must not be empty.
    bool rest(std::string& value) {
        if (failed()) return false;
        if (m_column + 1 >= m_line.size() || m_line[m_column] != ' ') {
            return fail("a value is missing");
        }
        value = std::string(m_line.substr(m_column + 1));
        m_column = m_line.size();
        return true;
    }

    bool fail(const std::string& what) {
        if (m_error.empty()) m_error = "line " + std::to_string(m_lineNumber) + ": " + what;
        return false;
    }

private:
    std::string_view m_text;
    std::size_t m_next = 0;
    std::string_view m_line;
    std::size_t m_column = 0;
    int m_lineNumber = 0;
    std::string m_error;
};

// The "human-input" line, where earlier programs kept the window's drag state:
// a drop under way, the held slot, and whether the drag only rearranged the
// hand. Only the first is kept, so that a match saved during a drop is refused.
// Version 1 still writes it as "human-input 0 0 0"; version 2 no longer writes
// it, and reads it when an earlier program wrote it.
inline bool readHumanInput(TextIn& in, bool& dropUnderWay) {
    int heldSlot = 0;
    bool rearranged = false;
    return in.line("human-input") && in.flag(dropUnderWay) &&
           in.number(heldSlot, 0, kTilesPerHand) && in.flag(rearranged);
}

// The text of a state of version 2, and a text of version 2 read after its
// version line, replayed.
std::string version2Text(const SavedMatchState& state);
std::optional<SavedMatchState> readVersion2(TextIn& in, std::string& error);

}  // namespace lajota::saved_text
