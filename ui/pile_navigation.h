#pragma once

#include <bitset>

namespace lajota {

// The pile positions 1..28 whose tiles still lie face down on the table.
using PileOnTable = std::bitset<29>;

enum class Direction { Left, Right, Up, Down };

// Where an arrow key takes the frame from pile position `from`: to the nearest
// tile on the table that lies that way, counting rows first. So Left and Right
// stay in the row while it has tiles that way, and only then go to the nearest
// row that has; Up and Down go to the nearest row that way with tiles, to its
// tile nearest the column. Equal distances go to the first in reading order.
// `from` itself when no tile lies that way.
int pileTileToward(int from, Direction direction, const PileOnTable& onTable);

// The first position after `from` in reading order (the rows from the top, each
// from the left) still on the table, going round to the start; from 0, the
// first one. 0 when the pile is empty.
int nextPileTile(int from, const PileOnTable& onTable);

}  // namespace lajota
