// The drop geometry: where a tile dropped at a place on the table is meant to go.

#include "engine/rules/drop_target.h"

#include <gtest/gtest.h>

#include "engine/layout.h"

namespace lajota {
namespace {

TEST(DropTarget, TheNearerFittingEndOrNothingBelowTheTable) {
    const int below = layout::kAreaTop + layout::kAreaHeight + 1;
    const int bottom = layout::kAreaTop + layout::kAreaHeight;
    struct Case {
        const char* name;
        const char* tile;
        bool opening;
        int left, top;
        std::optional<Side> side;
    };
    // Ends 3 (A, at 4995,4575) and 5 (B, at 6675,4575).
    const Case cases[] = {
        {"below the table", "35", false, 5000, below, std::nullopt},
        {"below the table at the opening", "66", true, 5000, below, std::nullopt},
        {"on the table's last row", "35", false, 4995, bottom, Side::A},
        {"the opening anywhere on the table", "12", true, 100, 100, Side::Opening},
        {"fits only A, dropped at B", "13", false, 6675, 4575, Side::A},
        {"fits only B, dropped at A", "15", false, 4995, 4575, Side::B},
        {"fits both, nearer A", "35", false, 5100, 4575, Side::A},
        {"fits both, nearer B", "35", false, 6600, 4575, Side::B},
        {"fits both, as near to each", "35", false, 5835, 4575, Side::A},
        {"fits neither, nearer B", "01", false, 6600, 4000, Side::B},
    };
    for (const Case& c : cases) {
        Position position;
        position.endA = 3;
        position.endB = 5;
        position.opener = kHuman;
        if (!c.opening) position.tilesOnTable = 3;
        ChainLayout chain;
        chain.endA = EndState{4995, 4575, false, kLeft};
        chain.endB = EndState{6675, 4575, false, kRight};
        EXPECT_EQ(droppedSide(position, chain, kHuman, Tile::fromCode(c.tile), c.left, c.top),
                  c.side)
            << c.name;
    }
}

TEST(DropTarget, EndsApartOnlyOnceATileLiesBesideTheOpening) {
    ChainLayout chain;
    chain.endA = EndState{5835, 4575, false, kLeft};
    chain.endB = EndState{5835, 4575, false, kRight};
    EXPECT_FALSE(endsApart(chain));
    chain.endB.left = 6675;
    EXPECT_TRUE(endsApart(chain));
    chain.endB.left = 5835;
    chain.endB.top = 4000;
    EXPECT_TRUE(endsApart(chain));
}

}  // namespace
}  // namespace lajota
