#pragma once

#include <array>
#include <optional>

#include "engine/random_source.h"
#include "engine/rules/position.h"

namespace lajota {

// The pile of a deal: position p (1..28) holds the tile at index p.
using Pile = std::array<Tile, kTilesInSet + 1>;

// The 28 tiles shuffled into the pile: each position in turn draws one of the
// codes still remaining (mistura).
Pile shufflePile(RandomSource& random);

// The pile dealt straight out: seat s takes positions 7s+1 .. 7s+7 (for
// playing hands outside the table, where the order of the picks does not matter).
std::array<Hand, kSeats> handsInPileOrder(const Pile& pile);

// The seat whose hand holds `tile`, if any.
std::optional<int> holderOf(const std::array<Hand, kSeats>& hands, Tile tile);

// How many doubles the hand holds (QuantasBuchas).
int doublesIn(const Hand& hand);

// A seat that picked five or more doubles forces a new deal; the last such seat
// is named.
struct TooManyDoubles {
    int seat = 0;
    int doubles = 0;
};
std::optional<TooManyDoubles> tooManyDoubles(const std::array<Hand, kSeats>& hands);

}  // namespace lajota
