#pragma once

#include <optional>

#include "engine/rules/chain_layout.h"
#include "engine/rules/position.h"

namespace lajota {

// Where a tile that `seat` dropped with its top-left at (left, top) is meant
// to go: nowhere when it was dropped below the table area; the opening when
// the seat opens the chain; otherwise the end the tile fits, or of two ends
// that it fits the nearer one (A when both are as near). A tile that fits
// neither end is meant for the nearer end, where the rules refuse it.
std::optional<Side> droppedSide(const Position& position, const ChainLayout& chain, int seat,
                                const Tile& tile, int left, int top);

// Whether the chain's two ends lie at different places. While they lie at one
// place (only the opening tile is down) a tile that fits both goes to A, as a
// drop there does.
bool endsApart(const ChainLayout& chain);

}  // namespace lajota
