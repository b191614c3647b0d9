#include "engine/random_source.h"

#include <charconv>
#include <cstddef>

namespace lajota {

namespace {

// The whole numbers of a state text, separated by single spaces: how many there
// are, and how many of them are not zero. False when a word is not a 32-bit
// decimal number: the generator's own stream would take wider ones silently.
struct StateWords {
    std::size_t count = 0;
    std::size_t nonZero = 0;
};

bool readWords(std::string_view text, StateWords& words) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t space = text.find(' ', at);
        const std::size_t end = space == std::string_view::npos ? text.size() : space;
        const std::string_view word = text.substr(at, end - at);
        if (word.empty()) return false;
        std::uint32_t value = 0;
        const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || stop != word.data() + word.size()) return false;
        ++words.count;
        if (value != 0) ++words.nonZero;
        if (space == std::string_view::npos) return true;
        at = space + 1;
        if (at == text.size()) return false;  // a trailing space
    }
    return false;
}

}  // namespace

std::string SeededRandom::saveState() const {
    return m_engine.text();
}

bool SeededRandom::restoreState(std::string_view state) {
    return isState(state) && m_engine.readText(state);
}

bool SeededRandom::isState(std::string_view state) {
    StateWords words;
    if (!readWords(state, words)) return false;
    // As many words as the generator writes (its state words and its place in
    // them); and a state of (nearly) only zeros would draw zeros for ever, so
    // the deal could never find a free position.
    return words.count == MersenneTwister::kStateWords + 1 && words.nonZero >= 2;
}

}  // namespace lajota
