#include "engine/rules/position.h"

namespace lajota {

int canonicalIndex(const Tile& tile) {
    const Tile t = tile.canonical();
    const int a = t.first();
    const int b = t.second();
    // Tiles starting with a come after the 7 + 6 + ... + (7 - a + 1) before them.
    return a * 7 - a * (a - 1) / 2 + (b - a);
}

namespace {

void countTile(std::array<std::int8_t, kPipValues>& counts, const Tile& tile, int by) {
    counts[tile.first()] = static_cast<std::int8_t>(counts[tile.first()] + by);
    if (!tile.isDouble())
        counts[tile.second()] = static_cast<std::int8_t>(counts[tile.second()] + by);
}

}  // namespace

void recount(Position& position, const Tile* tableTiles, int tableCount) {
    for (int seat = 0; seat < kSeats; ++seat) {
        position.held[seat].fill(0);
        int size = 0;
        for (int slot = 1; slot <= kTilesPerHand; ++slot) {
            const Tile& tile = position.hands[seat][slot];
            if (tile.empty()) continue;
            ++size;
            countTile(position.held[seat], tile, 1);
        }
        position.handSize[seat] = static_cast<std::int8_t>(size);
    }
    position.onTable.fill(0);
    for (int i = 0; i < tableCount; ++i) {
        if (!tableTiles[i].empty()) countTile(position.onTable, tableTiles[i], 1);
    }
}

Position positionWithHands(const std::array<Hand, kSeats>& hands) {
    Position position;
    position.hands = hands;
    position.laidBy.fill(-1);
    recount(position, nullptr, 0);
    return position;
}

}  // namespace lajota
