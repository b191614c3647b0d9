#include "engine/rules/deal_rules.h"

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
    Pile pile{};
    std::array<Tile, kTilesInSet> remaining = canonicalSet();
    int n = kTilesInSet;
    for (int position = 1; position <= kTilesInSet; ++position, --n) {
        const int r = random.drawPosition(n);
        pile[position] = remaining[r - 1];
        for (int i = r - 1; i < n - 1; ++i) remaining[i] = remaining[i + 1];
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
