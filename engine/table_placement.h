#pragma once

#include "engine/tile.h"

namespace lajota {

// A table tile as the chain layout placed it.
struct TablePlacement {
    int index = 0;    // table picture number (the tile count after laying it)
    double left = 0;  // twips
    double top = 0;
    bool vertical = false;
    Tile drawn;  // first digit in the left or top half

    friend bool operator==(const TablePlacement&, const TablePlacement&) = default;
};

}  // namespace lajota
