#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/rules/position.h"

namespace lajota {

// Sets of tiles as bits over their canonical indices (0..27).
using TileSet = std::uint32_t;

// The tile of a canonical index.
constexpr Tile tileAt(int index) {
    for (int a = 0; a < kPipValues; ++a) {
        const int row = kPipValues - a;
        if (index < row) return Tile::fromPips(a, a + index);
        index -= row;
    }
    return Tile();
}

constexpr TileSet tileBit(int index) {
    return TileSet{1} << index;
}

// Per pip value, the tiles that show it.
constexpr std::array<TileSet, kPipValues> makeTilesShowing() {
    std::array<TileSet, kPipValues> showing{};
    for (int index = 0; index < kTilesInSet; ++index) {
        const Tile tile = tileAt(index);
        showing[tile.first()] |= tileBit(index);
        showing[tile.second()] |= tileBit(index);
    }
    return showing;
}
inline constexpr std::array<TileSet, kPipValues> kTilesShowing = makeTilesShowing();

inline constexpr TileSet kEveryTile = (TileSet{1} << kTilesInSet) - 1;

// The tiles of a hand.
inline TileSet tilesOf(const Hand& hand) {
    TileSet set = 0;
    for (int slot = 1; slot <= kTilesPerHand; ++slot) {
        if (!hand[slot].empty()) set |= tileBit(canonicalIndex(hand[slot]));
    }
    return set;
}

inline int tileCount(TileSet set) {
    return std::popcount(set);
}

}  // namespace lajota
