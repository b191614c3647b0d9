// The chain layout: where each tile goes, how it lies, and which half faces the chain.

#include <gtest/gtest.h>

#include "engine/table_geometry.h"

namespace lajota {
namespace {

struct Laid {
    int left, top;
};

class ChainLayout : public ::testing::Test {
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
            end = EndState{roundTwips(p.left), roundTwips(p.top), false, p.estilo};
            laid.push_back({end.left, end.top});
        }
        return laid;
    }
};

TEST_F(ChainLayout, EndBRunsRightTurnsDownThenLeft) {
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

TEST_F(ChainLayout, EndARunsLeftTurnsUpThenRight) {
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

TEST_F(ChainLayout, TurningTilesStandInTheNewDirection) {
    const ChainPlacement downB = placeAtEndB({9195, 4575, false, kRight}, false, frame);
    EXPECT_TRUE(downB.vertical);
    EXPECT_EQ(downB.estilo, kDown);
    const ChainPlacement leftB = placeAtEndB({9630, 6690, false, kDown}, false, frame);
    EXPECT_FALSE(leftB.vertical);
    EXPECT_EQ(leftB.estilo, kLeft);
    const ChainPlacement upA = placeAtEndA({1635, 4575, false, kLeft}, false, frame);
    EXPECT_TRUE(upA.vertical);
    EXPECT_EQ(upA.estilo, kUp);
}

TEST_F(ChainLayout, DoubleThatNoLongerFitsOnBLiesUnderTheLastTile) {
    // 9630 + 840 + 435 > 10800: the double turns down, lying under the last tile.
    const ChainPlacement p = placeAtEndB({9630, 4575, false, kRight}, true, frame);
    EXPECT_FALSE(p.vertical);
    EXPECT_EQ(p.estilo, kDown);
    EXPECT_DOUBLE_EQ(p.left, 9630 + 217.5);
    EXPECT_DOUBLE_EQ(p.top, 4575 + 435);
    // A double that still fits stands across the run, half a tile higher.
    const ChainPlacement fits = placeAtEndB({6675, 4575, false, kRight}, true, frame);
    EXPECT_TRUE(fits.vertical);
    EXPECT_DOUBLE_EQ(fits.left, 6675 + 840);
    EXPECT_DOUBLE_EQ(fits.top, 4575 - 217.5);
}

TEST_F(ChainLayout, EndATurnsBesideTheLastTileWhenThereIsRoom) {
    // 2000 - 840 < 1275 turns; 2000 - 1.2 * 435 = 1478 > 1275 leaves room beside it.
    const ChainPlacement beside = placeAtEndA({2000, 4575, false, kLeft}, false, frame);
    EXPECT_TRUE(beside.vertical);
    EXPECT_DOUBLE_EQ(beside.left, 2000 - 435);
    EXPECT_DOUBLE_EQ(beside.top, 4575 - 435);
}

TEST_F(ChainLayout, ATileEndingExactlyOnTheEdgeDoesNotTurn) {
    // 9120 + 840 + 840 = 10800, the right edge itself.
    const ChainPlacement p = placeAtEndB({9120, 4575, false, kRight}, false, frame);
    EXPECT_EQ(p.estilo, kRight);
    EXPECT_DOUBLE_EQ(p.left, 9960);
    // 2115 - 840 = 1275, the left edge itself.
    const ChainPlacement a = placeAtEndA({2115, 4575, false, kLeft}, false, frame);
    EXPECT_EQ(a.estilo, kLeft);
    EXPECT_DOUBLE_EQ(a.left, 1275);
}

TEST_F(ChainLayout, AfterADoubleTheNextTileIsOffsetByHalfATile) {
    // End B: a double stands at (7515, 4357.5); the next tile lies right of it,
    // centred on the row again.
    const ChainPlacement next = placeAtEndB({7515, 4358, true, kRight}, false, frame);
    EXPECT_DOUBLE_EQ(next.left, 7515 + 435);
    EXPECT_DOUBLE_EQ(next.top, 4358 + 217.5);
}

TEST(PipOrder, TheMatchingHalfFacesTheChain) {
    struct Case {
        const char* played;
        int estilo;
        int requerida;
        const char* drawn;
    };
    const Case cases[] = {
        {"34", kRight, 4, "43"},  // rightward onto an open 4: recorded as 4-3
        {"34", kRight, 3, "34"},  // first digit already matches
        {"34", kDown, 4, "43"},  {"34", kLeft, 3, "43"},  // leftward: second digit faces
        {"34", kLeft, 4, "34"},  {"34", kUp, 3, "43"},
        {"55", kLeft, 5, "55"},  // doubles never swap
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DesenhaDentro(Tile::fromCode(c.played), c.estilo, c.requerida).code(), c.drawn)
            << c.played << " estilo " << c.estilo;
    }
}

}  // namespace
}  // namespace lajota
