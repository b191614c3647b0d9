// The chain layout: where each tile goes, how it lies, and which half faces the chain.

#include "engine/rules/chain_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/layout.h"

namespace lajota {
namespace {

struct Laid {
    int left, top;
};

class EndPlacement : public ::testing::Test {
protected:
    TableFrame frame = standardTableFrame();

    // Lays non-doubles one after the other at an end, from a non-double opening
    // tile at (5835, 4575), and returns the positions.
    std::vector<Laid> layNonDoubles(bool atA, int count) {
        EndState end{5835, 4575, false, atA ? kLeft : kRight};
        std::vector<Laid> laid;
        for (int i = 0; i < count; ++i) {
            const ChainPlacement p =
                atA ? placeAtEndA(end, false, frame) : placeAtEndB(end, false, frame);
            end = EndState{roundTwips(p.left), roundTwips(p.top), false, p.direction};
            laid.push_back({end.left, end.top});
        }
        return laid;
    }
};

TEST_F(EndPlacement, EndBRunsRightTurnsDownThenLeft) {
    const auto laid = layNonDoubles(false, 10);
    const std::vector<std::pair<int, int>> expected = {
        {6675, 4575}, {7515, 4575}, {8355, 4575}, {9195, 4575}, {9630, 5010},
        {9630, 5850}, {9630, 6690}, {8790, 7125}, {7950, 7125}, {7110, 7125}};
    ASSERT_EQ(laid.size(), expected.size());
    for (std::size_t i = 0; i < laid.size(); ++i) {
        EXPECT_EQ(laid[i].left, expected[i].first) << "tile " << i;
        EXPECT_EQ(laid[i].top, expected[i].second) << "tile " << i;
    }
}

TEST_F(EndPlacement, EndARunsLeftTurnsUpThenRight) {
    const auto laid = layNonDoubles(true, 10);
    const std::vector<std::pair<int, int>> expected = {
        {4995, 4575}, {4155, 4575}, {3315, 4575}, {2475, 4575}, {1635, 4575},
        {1635, 3735}, {1635, 2895}, {2070, 2895}, {2910, 2895}, {3750, 2895}};
    ASSERT_EQ(laid.size(), expected.size());
    for (std::size_t i = 0; i < laid.size(); ++i) {
        EXPECT_EQ(laid[i].left, expected[i].first) << "tile " << i;
        EXPECT_EQ(laid[i].top, expected[i].second) << "tile " << i;
    }
}

TEST_F(EndPlacement, TurningTilesStandInTheNewDirection) {
    const ChainPlacement downB = placeAtEndB({9195, 4575, false, kRight}, false, frame);
    EXPECT_TRUE(downB.vertical);
    EXPECT_EQ(downB.direction, kDown);
    const ChainPlacement leftB = placeAtEndB({9630, 6690, false, kDown}, false, frame);
    EXPECT_FALSE(leftB.vertical);
    EXPECT_EQ(leftB.direction, kLeft);
    const ChainPlacement upA = placeAtEndA({1635, 4575, false, kLeft}, false, frame);
    EXPECT_TRUE(upA.vertical);
    EXPECT_EQ(upA.direction, kUp);
}

TEST_F(EndPlacement, DoubleThatNoLongerFitsOnBLiesUnderTheLastTile) {
    // 9630 + 840 + 435 > 10800: the double turns down, lying under the last tile.
    const ChainPlacement p = placeAtEndB({9630, 4575, false, kRight}, true, frame);
    EXPECT_FALSE(p.vertical);
    EXPECT_EQ(p.direction, kDown);
    EXPECT_DOUBLE_EQ(p.left, 9630 + 217.5);
    EXPECT_DOUBLE_EQ(p.top, 4575 + 435);
    // A double that still fits stands across the run, half a tile higher.
    const ChainPlacement fits = placeAtEndB({6675, 4575, false, kRight}, true, frame);
    EXPECT_TRUE(fits.vertical);
    EXPECT_DOUBLE_EQ(fits.left, 6675 + 840);
    EXPECT_DOUBLE_EQ(fits.top, 4575 - 217.5);
}

TEST_F(EndPlacement, EndATurnsBesideTheLastTileWhenThereIsRoom) {
    // 2000 - 840 < 1275 turns; 2000 - 1.2 * 435 = 1478 > 1275 leaves room beside it.
    const ChainPlacement beside = placeAtEndA({2000, 4575, false, kLeft}, false, frame);
    EXPECT_TRUE(beside.vertical);
    EXPECT_DOUBLE_EQ(beside.left, 2000 - 435);
    EXPECT_DOUBLE_EQ(beside.top, 4575 - 435);
}

TEST_F(EndPlacement, ATileEndingExactlyOnTheEdgeDoesNotTurn) {
    // 9120 + 840 + 840 = 10800, the right edge itself.
    const ChainPlacement p = placeAtEndB({9120, 4575, false, kRight}, false, frame);
    EXPECT_EQ(p.direction, kRight);
    EXPECT_DOUBLE_EQ(p.left, 9960);
    // 2115 - 840 = 1275, the left edge itself.
    const ChainPlacement a = placeAtEndA({2115, 4575, false, kLeft}, false, frame);
    EXPECT_EQ(a.direction, kLeft);
    EXPECT_DOUBLE_EQ(a.left, 1275);
}

TEST_F(EndPlacement, AfterADoubleTheNextTileIsOffsetByHalfATile) {
    // End B: a double stands at (7515, 4357.5); the next tile lies right of it,
    // centred on the row again.
    const ChainPlacement next = placeAtEndB({7515, 4358, true, kRight}, false, frame);
    EXPECT_DOUBLE_EQ(next.left, 7515 + 435);
    EXPECT_DOUBLE_EQ(next.top, 4358 + 217.5);
}

TEST(PipOrder, TheMatchingHalfFacesTheChain) {
    struct Case {
        const char* played;
        int direction;
        int openValue;
        const char* drawn;
    };
    const Case cases[] = {
        {"34", kRight, 4, "43"},  // rightward onto an open 4: recorded as 4-3
        {"34", kRight, 3, "34"},  // first digit already matches
        {"34", kDown, 4, "43"},  {"34", kLeft, 3, "43"},  // leftward: second digit faces
        {"34", kLeft, 4, "34"},  {"34", kUp, 3, "43"},
        {"55", kLeft, 5, "55"},  // doubles never swap
        {"34", 0, 4, "34"},      // no direction: as played
        {"", kRight, 4, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drawnAtEnd(Tile::fromCode(c.played), c.direction, c.openValue).code(), c.drawn)
            << c.played << " direction " << c.direction;
    }
}

TEST(LaidChain, TheOpeningTileHoldsBothEndsAtTheMiddle) {
    const ChainLayout single = openingLayout(Tile::fromCode("25"));
    EXPECT_EQ(single.endA.left, layout::kOpeningLeft);
    EXPECT_EQ(single.endA.top, layout::kOpeningTop);
    EXPECT_EQ(single.endA.direction, kLeft);
    EXPECT_EQ(single.endB.left, layout::kOpeningLeft);
    EXPECT_EQ(single.endB.top, layout::kOpeningTop);
    EXPECT_EQ(single.endB.direction, kRight);
    EXPECT_FALSE(single.endA.lastWasDouble);
    const ChainLayout doubled = openingLayout(Tile::fromCode("66"));
    EXPECT_TRUE(doubled.endA.lastWasDouble);
    EXPECT_TRUE(doubled.endB.lastWasDouble);
    EXPECT_EQ(&doubled.end(Side::A), &doubled.endA);
    EXPECT_EQ(&doubled.end(Side::B), &doubled.endB);
}

TEST(LaidChain, LayingAtAnEndMovesOnlyThatEnd) {
    ChainLayout chain = openingLayout(Tile::fromCode("66"));
    // After the standing 6:6, a 6:3 at B lies right of it, half a tile lower.
    const LaidTile atB = layAtEnd(chain, Side::B, Tile::fromCode("63"), 6);
    EXPECT_DOUBLE_EQ(atB.placement.left, layout::kOpeningLeft + layout::kTileShort);
    EXPECT_DOUBLE_EQ(atB.placement.top, layout::kOpeningTop + layout::kTileShort / 2.0);
    EXPECT_FALSE(atB.placement.vertical);
    EXPECT_EQ(atB.drawn.code(), "63");  // running right: the 6 faces the chain
    EXPECT_EQ(chain.endB.left, layout::kOpeningLeft + layout::kTileShort);
    EXPECT_EQ(chain.endB.top, roundTwips(layout::kOpeningTop + layout::kTileShort / 2.0));
    EXPECT_FALSE(chain.endB.lastWasDouble);
    EXPECT_EQ(chain.endA.left, layout::kOpeningLeft);  // A has not moved
    EXPECT_TRUE(chain.endA.lastWasDouble);

    // A 3:6 at A lies left of the 6:6 and shows its 6 on the right, towards the chain.
    const LaidTile atA = layAtEnd(chain, Side::A, Tile::fromCode("36"), 6);
    EXPECT_DOUBLE_EQ(atA.placement.left, layout::kOpeningLeft - layout::kTileLong);
    EXPECT_EQ(atA.drawn.code(), "36");
    const LaidTile turned = layAtEnd(chain, Side::A, Tile::fromCode("31"), 3);
    EXPECT_EQ(turned.drawn.code(), "13");
    EXPECT_EQ(chain.endA.left, layout::kOpeningLeft - 2 * layout::kTileLong);
    EXPECT_EQ(chain.endA.direction, kLeft);
}

TEST(LaidChain, StoredEndsAreRoundedToWholeTwips) {
    struct Case {
        double value;
        int twips;
    };
    const Case cases[] = {{4357.5, 4358}, {4357.4, 4357}, {217.5, 218}, {-217.5, -218}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(roundTwips(c.value), c.twips) << c.value;
}

// Halves away from zero, and the doubles just beside a half, as std::lround.
TEST(LaidChain, TwipsAreRoundedAsTheStandardLibraryRounds) {
    std::vector<double> values = {0.49999999999999994, -0.49999999999999994, 0.5, -0.5, 1e9 + 0.5,
                                  -1e9 - 0.5};
    for (int whole = -12000; whole <= 12000; whole += 7) {
        for (const double part : {0.0, 0.25, 0.5, 0.75}) {
            const double value = whole + part;
            values.insert(values.end(),
                          {value, std::nextafter(value, -1e10), std::nextafter(value, 1e10)});
        }
    }
    for (const double value : values) {
        ASSERT_EQ(roundTwips(value), std::lround(value)) << std::hexfloat << value;
    }
}

}  // namespace
}  // namespace lajota
