// The Mersenne Twister draws what the standard library's std::mt19937 draws,
// and reads and writes the standard library's text form of its state, so that
// seeded games and saved matches are the same as with the standard engine.

#include "engine/mersenne_twister.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

namespace lajota {
namespace {

std::string standardText(const std::mt19937& engine) {
    std::ostringstream out;
    out << engine;
    return out.str();
}

TEST(MersenneTwister, DrawsAndWritesAsTheStandardEngine) {
    for (const std::uint32_t seed : {0u, 1u, 5489u, 0x9e3779b9u, 4294967295u}) {
        MersenneTwister own(seed);
        std::mt19937 standard(seed);
        EXPECT_EQ(own.text(), standardText(standard)) << "seed " << seed;
        // Past three refills of the state, checking the text inside a block too.
        for (int i = 0; i < 3 * 624 + 100; ++i) {
            ASSERT_EQ(own(), standard()) << "seed " << seed << ", draw " << i;
            if (i == 700) {
                EXPECT_EQ(own.text(), standardText(standard)) << "seed " << seed;
            }
        }
        EXPECT_EQ(own.text(), standardText(standard)) << "seed " << seed;
    }
}

TEST(MersenneTwister, TakesTheStandardTextAndDrawsOn) {
    std::mt19937 standard(2024);
    standard.discard(333);
    MersenneTwister own(7);
    ASSERT_TRUE(own.readText(standardText(standard)));
    EXPECT_EQ(own.text(), standardText(standard));
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(own(), standard()) << "draw " << i;

    // A place past the end of the state refills first, as the standard engine does.
    std::string text = standardText(standard);
    text = text.substr(0, text.rfind(' ') + 1) + "1000";
    std::istringstream in(text);
    in >> standard;
    ASSERT_TRUE(own.readText(text));
    EXPECT_EQ(own.text(), text);
    for (int i = 0; i < 700; ++i) ASSERT_EQ(own(), standard()) << "draw " << i;
}

TEST(MersenneTwister, RefusesOtherTextAndKeepsItsState) {
    const std::string good = MersenneTwister(3).text();
    const std::string refused[] = {
        "",
        good.substr(0, good.rfind(' ')),
        good + " 1",
        good + " ",
        " " + good,
        "4294967296" + good.substr(good.find(' ')),
        "+1" + good.substr(good.find(' ')),
        "1a" + good.substr(good.find(' ')),
        "1 " + good.substr(good.find(' ')),
    };
    for (const std::string& text : refused) {
        MersenneTwister own(11);
        const MersenneTwister before = own;
        EXPECT_FALSE(own.readText(text)) << text.substr(0, 20);
        EXPECT_EQ(own, before);
    }
}

}  // namespace
}  // namespace lajota
