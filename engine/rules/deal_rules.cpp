#include "engine/rules/deal_rules.h"

#include <bit>
#include <cstdint>

namespace lajota {

namespace {

// The 28 tiles in their canonical order, the smaller pip count first.
constexpr std::array<Tile, kTilesInSet> canonicalSet() {
    std::array<Tile, kTilesInSet> set{};
    int i = 0;
    for (int a = 0; a <= 6; ++a) {
        for (int b = a; b <= 6; ++b) set[i++] = Tile::fromPips(a, b);
    }
    return set;
}

}  // namespace

Pile shufflePile(RandomSource& random) {
    // Each position takes the r-th of the tiles still to place, in canonical
    // order; those tiles are kept as one bit each.
    constexpr std::array<Tile, kTilesInSet> set = canonicalSet();
    Pile pile{};
    std::uint32_t left = (1u << kTilesInSet) - 1;
    int n = kTilesInSet;
    for (int position = 1; position <= kTilesInSet; ++position, --n) {
        const int r = random.drawPosition(n);
        std::uint32_t from = left;
        for (int i = 1; i < r; ++i) from &= from - 1;  // without the r - 1 first
        const int index = std::countr_zero(from);
        pile[position] = set[index];
        left &= ~(1u << index);
    }
    return pile;
}

std::array<Hand, kSeats> handsInPileOrder(const Pile& pile) {
    std::array<Hand, kSeats> hands{};
    for (int seat = 0; seat < kSeats; ++seat) {
        for (int slot = 1; slot <= kTilesPerHand; ++slot) {
            hands[seat][slot] = pile[seat * kTilesPerHand + slot];
        }
    }
    return hands;
}

std::optional<int> holderOf(const std::array<Hand, kSeats>& hands, Tile tile) {
    for (int seat = 0; seat < kSeats; ++seat) {
        for (int slot = 1; slot < kHandSlots; ++slot) {
            if (hands[seat][slot] == tile) return seat;
        }
    }
    return std::nullopt;
}

int doublesIn(const Hand& hand) {
    int count = 0;
    for (int slot = 1; slot <= kTilesPerHand; ++slot) count += hand[slot].isDouble() ? 1 : 0;
    return count;
}

std::optional<TooManyDoubles> tooManyDoubles(const std::array<Hand, kSeats>& hands) {
    std::optional<TooManyDoubles> found;
    for (int seat = 0; seat < kSeats; ++seat) {
        const int doubles = doublesIn(hands[seat]);
        if (doubles > 4) found = TooManyDoubles{seat, doubles};
    }
    return found;
}

}  // namespace lajota
