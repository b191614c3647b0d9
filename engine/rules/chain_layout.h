#pragma once

#include "engine/rules/position.h"
#include "engine/tile.h"

namespace lajota {

// Directions of run of a chain end.
inline constexpr int kUp = 1;
inline constexpr int kRight = 2;
inline constexpr int kDown = 3;
inline constexpr int kLeft = 4;

// The state of one end of the chain: the top-left of the last tile laid there,
// whether that tile was a double, and the direction the end runs in.
struct EndState {
    int left = 0;
    int top = 0;
    bool lastWasDouble = false;
    int direction = kLeft;

    friend bool operator==(const EndState&, const EndState&) = default;
};

// Where a new tile goes at an end, and how it lies.
struct ChainPlacement {
    double left = 0;
    double top = 0;
    bool vertical = false;
    int direction = kLeft;  // the end's direction after the tile
};

// The table frame and the two tile lengths the layout works with.
struct TableFrame {
    double areaLeft, areaTop, areaRight, areaBottom;
    double S;  // short side of a laid tile
    double L;  // long side
};
TableFrame standardTableFrame();

// End A runs left, turns up, then runs right along the top; end B runs right,
// turns down, then left along the bottom. Doubles lie across the run, others
// along it; a turning tile is already laid in the new direction.
ChainPlacement placeAtEndA(const EndState& end, bool newIsDouble, const TableFrame& frame);
ChainPlacement placeAtEndB(const EndState& end, bool newIsDouble, const TableFrame& frame);

// The tile as drawn at an end: the half that matches the open value faces the
// chain (first digit left or top). Doubles are never swapped (DesenhaDentro).
Tile drawnAtEnd(const Tile& played, int direction, int openValue);

// A laid position stored as a whole number of twips.
int roundTwips(double value);

// Where the chain's two ends are on the table, for laying the next tiles.
struct ChainLayout {
    EndState endA{0, 0, false, kLeft};
    EndState endB{0, 0, false, kRight};
    const EndState& end(Side side) const { return side == Side::B ? endB : endA; }

    friend bool operator==(const ChainLayout&, const ChainLayout&) = default;
};

// The opening tile at its fixed place in the middle of the area.
ChainLayout openingLayout(const Tile& opening);

// A tile laid at an end: where it lies, and as it is drawn.
struct LaidTile {
    ChainPlacement placement;
    Tile drawn;
};

// Lays `tile` at `side` (which shows `openValue`) and moves that end on
// (PoeNaMesa's arithmetic). The stored end position is rounded to whole twips.
LaidTile layAtEnd(ChainLayout& layout, Side side, const Tile& tile, int openValue);

}  // namespace lajota
