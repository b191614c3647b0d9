#include <gtest/gtest.h>

#include "engine/text_helpers.h"
#include "engine/tile.h"

namespace lajota {
namespace {

TEST(Bucha, DoublesAreTwoEqualDigitsAndBlanksAreNot) {
    EXPECT_TRUE(Bucha("33"));
    EXPECT_FALSE(Bucha("36"));
    EXPECT_FALSE(Bucha(""));
    EXPECT_FALSE(Bucha("   "));
    EXPECT_TRUE(Bucha(" 44 "));
    EXPECT_TRUE(Tile::fromCode("66").isDouble());
    EXPECT_FALSE(Tile().isDouble());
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
    EXPECT_EQ(Tile::fromCode("56").pips(), 11);
}

TEST(TextHelpers, SubstituiReplacesEveryOccurrence) {
    EXPECT_EQ(Substitui(",00,01,02,", ",01,", ","), ",00,02,");
    EXPECT_EQ(Substitui("aXbXc", "X", ""), "abc");
    EXPECT_EQ(Substitui("abc", "", "z"), "abc");
}

TEST(TextHelpers, PegaCampoReadsTheNthField) {
    struct Case {
        const char* text;
        int n;
        const char* field;
    };
    const Case cases[] = {
        {",00,01,02,", 2, "01"}, {"a,b", 2, "b"},  {",00,01,", 1, "00"}, {"x", 1, "x"},
        {",,a,", 1, ""},         {",,a,", 2, "a"}, {",00,01,", 3, ""},   {",00,01,", 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PegaCampo(c.text, ',', c.n), c.field) << c.text << " field " << c.n;
    }
}

}  // namespace
}  // namespace lajota
