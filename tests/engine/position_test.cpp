// The position the rules work on: tile indices and the counts kept per value.

#include "engine/rules/position.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/position_builder.h"

namespace lajota::testing {
namespace {

TEST(CanonicalIndex, TheSetInOrderInEitherDigitOrder) {
    int index = 0;
    for (int a = 0; a <= 6; ++a) {
        for (int b = a; b <= 6; ++b) {
            EXPECT_EQ(canonicalIndex(Tile::fromPips(a, b)), index) << a << b;
            EXPECT_EQ(canonicalIndex(Tile::fromPips(b, a)), index) << b << a;
            ++index;
        }
    }
    EXPECT_EQ(index, kTilesInSet);
}

TEST(Recount, CountsEachValueOnceATile) {
    Position position = positionWithHands(
        {handOf({"33", "35", "01"}), handOf({"66"}), handOf({}), handOf({"06", "16", "26"})});
    EXPECT_EQ(position.handSize, (std::array<std::int8_t, kSeats>{3, 1, 0, 3}));
    // A double counts once for its value.
    EXPECT_EQ(position.held[0], (std::array<std::int8_t, kPipValues>{1, 1, 0, 2, 0, 1, 0}));
    EXPECT_EQ(position.held[1], (std::array<std::int8_t, kPipValues>{0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(position.held[3], (std::array<std::int8_t, kPipValues>{1, 1, 1, 0, 0, 0, 3}));
    EXPECT_EQ(position.onTable, (std::array<std::int8_t, kPipValues>{}));
    EXPECT_TRUE(position.chainEmpty());
    for (const auto by : position.laidBy) EXPECT_EQ(by, -1);

    // A hand edited in place, and tiles on the table, counted again.
    position.hands[2] = handOf({"44"});
    position.hands[0] = handOf({"01"});
    const Tile table[] = {Tile::fromCode("55"), Tile::fromCode("53"), Tile()};
    recount(position, table, 3);
    EXPECT_EQ(position.handSize, (std::array<std::int8_t, kSeats>{1, 1, 1, 3}));
    EXPECT_EQ(position.held[0], (std::array<std::int8_t, kPipValues>{1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(position.held[2][4], 1);
    EXPECT_EQ(position.onTable, (std::array<std::int8_t, kPipValues>{0, 0, 0, 1, 0, 2, 0}));
}

TEST(Position, EndsBySide) {
    const Position position = PositionBuilder().table({"35"}, 3, 5).build();
    EXPECT_EQ(position.openEnd(Side::A), 3);
    EXPECT_EQ(position.openEnd(Side::B), 5);
    EXPECT_EQ(position.otherEnd(Side::A), 5);
    EXPECT_EQ(position.otherEnd(Side::B), 3);
    EXPECT_FALSE(position.chainEmpty());
}

}  // namespace
}  // namespace lajota::testing
