#include "settings/setting_conversions.h"

#include <climits>
#include <cstdint>

namespace lajota {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string asciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// Whether the whole text is a decimal number (sign, digits, optional fraction,
// optional exponent), and if so whether it is different from zero.
bool parseWholeNumber(std::string_view text, bool& nonZero) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool anyDigit = false;
    nonZero = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        anyDigit = true;
        nonZero = nonZero || text[i] != '0';
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && isDigit(text[i]); ++i) {
            anyDigit = true;
            nonZero = nonZero || text[i] != '0';
        }
    }
    if (!anyDigit) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        const std::size_t exponentStart = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        if (i == exponentStart) return false;
    }
    return i == text.size();
}

}  // namespace

bool textToLogical(std::string_view text) {
    const std::string word = asciiLower(trimBlanks(text));
    return word == "true" || word == "verdadeiro" || word == "1";
}

bool textToBoolean(std::string_view text) {
    const std::string word = asciiLower(trimBlanks(text));
    if (word == "true") return true;
    if (word == "false") return false;
    bool nonZero = false;
    return parseWholeNumber(word, nonZero) && nonZero;
}

bool isLogicalText(std::string_view text) {
    const std::string word = asciiLower(trimBlanks(text));
    return textToLogical(word) || word == "false" || word == "falso" || word == "0";
}

bool isBooleanText(std::string_view text) {
    const std::string word = asciiLower(trimBlanks(text));
    bool nonZero = false;
    return word == "true" || word == "false" || parseWholeNumber(word, nonZero);
}

int leadingInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Anything beyond this bound saturates anyway, so stop growing there.
    constexpr std::int64_t kCap = std::int64_t{INT_MAX} + 1;
    std::int64_t whole = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        if (whole < kCap) whole = whole * 10 + (text[i] - '0');
    }
    if (whole > kCap) whole = kCap;

    // Round by the fraction's digits: above one half up, below down, exactly one half to even.
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (i < text.size() && isDigit(text[i])) {
            const char first = text[i++];
            bool restNonZero = false;
            for (; i < text.size() && isDigit(text[i]); ++i)
                restNonZero = restNonZero || text[i] != '0';
            const bool up = first > '5' || (first == '5' && (restNonZero || whole % 2 == 1));
            if (up && whole < kCap) ++whole;
        }
    }
    const std::int64_t value = negative ? -whole : whole;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

bool isNumberText(std::string_view text) {
    text = trimBlanks(text);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    if (text.empty()) return false;
    for (char c : text) {
        if (!isDigit(c)) return false;
    }
    return true;
}

std::string booleanText(bool value) {
    return value ? "True" : "False";
}

std::string integerText(int value) {
    return std::to_string(value);
}

}  // namespace lajota
