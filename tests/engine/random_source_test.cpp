// The seeded random source writes its state as text and takes back only a
// state it could have written, so a restored deal draws on as it would have.

#include "engine/random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace lajota {
namespace {

std::vector<double> draws(RandomSource& random, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) values.push_back(random.uniform());
    return values;
}

TEST(SeededRandomState, ARestoredSourceDrawsOnAsTheSavedOne) {
    SeededRandom saved(2024);
    draws(saved, 333);  // somewhere inside a block of the generator
    const std::string state = saved.saveState();
    SeededRandom restored(7);
    ASSERT_TRUE(restored.restoreState(state));
    EXPECT_EQ(restored.saveState(), state);
    EXPECT_EQ(draws(restored, 2000), draws(saved, 2000));
}

TEST(SeededRandomState, TheStateIsOneLineOfWholeNumbers) {
    const std::string state = SeededRandom(5).saveState();
    EXPECT_EQ(state.find_first_not_of("0123456789 "), std::string::npos);
    EXPECT_GE(std::count(state.begin(), state.end(), ' '), 623);
}

// Changes to a saved state that no generator could have written.
std::string withFirstWord(const std::string& state, const std::string& word) {
    return word + state.substr(state.find(' '));
}

TEST(SeededRandomState, OnlyAStateItCouldHaveWrittenIsTaken) {
    const std::string state = SeededRandom(99).saveState();
    const std::string lastWordCut = state.substr(0, state.rfind(' '));
    std::string zeros;
    for (int word = 0; word < 625; ++word) zeros += word == 0 ? "0" : " 0";
    const struct {
        const char* name;
        std::string text;
    } refused[] = {
        {"empty", ""},
        {"a few words", "1 2 3"},
        {"a word missing", lastWordCut},
        {"a word too many", state + " 1"},
        {"a word wider than 32 bits", withFirstWord(state, "4294967296")},
        {"a negative word", withFirstWord(state, "-1")},
        {"not a number", withFirstWord(state, "12a")},
        {"two spaces", withFirstWord(state, "12 ")},
        {"a trailing space", state + " "},
        {"a leading space", " " + state},
        {"a line break", withFirstWord(state, "12\n")},
        {"only zeros", zeros},
    };
    for (const auto& bad : refused) {
        SeededRandom random(3);
        const std::string before = random.saveState();
        EXPECT_FALSE(random.restoreState(bad.text)) << bad.name;
        EXPECT_EQ(random.saveState(), before) << bad.name << ": the source changed";
    }
    SeededRandom random(3);
    EXPECT_TRUE(random.restoreState(withFirstWord(state, "4294967295")));
}

// A source that keeps no state of its own.
class FixedDraw final : public RandomSource {
public:
    double uniform() override { return 0.5; }
};

TEST(SeededRandomState, ASourceWithoutAStateSavesNothing) {
    FixedDraw fixed;
    EXPECT_EQ(fixed.saveState(), "");
    EXPECT_FALSE(fixed.restoreState(SeededRandom(1).saveState()));
}

}  // namespace
}  // namespace lajota
