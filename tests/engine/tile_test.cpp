// A tile as the game writes it: two digits, turned over in the human's hand.

#include "engine/tile.h"

#include <gtest/gtest.h>

namespace lajota {
namespace {

TEST(Tile, DoublesAreTwoEqualDigitsAndTheEmptyTileIsNot) {
    EXPECT_TRUE(Tile::fromCode("33").isDouble());
    EXPECT_TRUE(Tile::fromCode("66").isDouble());
    EXPECT_FALSE(Tile::fromCode("36").isDouble());
    EXPECT_FALSE(Tile().isDouble());
    EXPECT_FALSE(Tile::fromCode("").isDouble());
}

TEST(Tile, FitsTheValuesItsDigitsShow) {
    const Tile t06 = Tile::fromCode("06");
    EXPECT_TRUE(t06.fits(0));
    EXPECT_TRUE(t06.fits(6));
    EXPECT_FALSE(t06.fits(3));
    const Tile t33 = Tile::fromCode("33");
    EXPECT_TRUE(t33.fits(3));
    EXPECT_FALSE(t33.fits(0));
    EXPECT_FALSE(Tile().fits(0));
    EXPECT_EQ(Tile::fromCode("35").reversed().code(), "53");
    EXPECT_EQ(Tile::fromCode("53").canonical().code(), "35");
    EXPECT_EQ(Tile::fromCode("35").canonical().code(), "35");
    EXPECT_EQ(Tile::fromCode("56").pips(), 11);
}

TEST(Tile, CodesAndDigits) {
    struct Case {
        const char* code;
        bool empty;
        int first, second;
    };
    const Case cases[] = {
        {"00", false, 0, 0}, {"06", false, 0, 6}, {"60", false, 6, 0}, {"45", false, 4, 5},
        {"", true, 0, 0},    {"4", true, 0, 0},   {"456", true, 0, 0},
    };
    for (const auto& c : cases) {
        const Tile tile = Tile::fromCode(c.code);
        EXPECT_EQ(tile.empty(), c.empty) << c.code;
        EXPECT_EQ(tile.code(), c.empty ? "" : c.code);
        if (c.empty) {
            EXPECT_EQ(tile, Tile());
            EXPECT_EQ(tile.pips(), 0);
            EXPECT_TRUE(tile.reversed().empty());
            continue;
        }
        EXPECT_EQ(tile.first(), c.first) << c.code;
        EXPECT_EQ(tile.second(), c.second) << c.code;
        EXPECT_EQ(Tile::fromPips(c.first, c.second), tile) << c.code;
        EXPECT_EQ(tile.firstDigit(), digitOf(c.first)) << c.code;
    }
}

}  // namespace
}  // namespace lajota
