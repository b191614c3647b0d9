#include "engine/players/seat_view.h"

namespace lajota {

SeatView::SeatView(const Position& position, const RuleSet& rules, const Scores& scores, int seat,
                   std::span<const Tile> laidInOrder)
    : m_seat(seat), m_rules(rules), m_scores(scores), m_open(position) {
    // The other hands are absent; the seat's own counts are taken from its hand.
    m_open.hands = {};
    m_open.held = {};
    const Hand& hand = position.hands[seat];
    m_open.hands[seat] = hand;
    // Four bits a value (a hand shows no value more than seven times), added
    // without a branch on the tiles: an empty slot adds nothing.
    std::uint32_t counts = 0;
    for (int slot = 1; slot <= kTilesPerHand; ++slot) {
        const Tile& tile = hand[slot];
        const std::uint32_t present = tile.empty() ? 0u : 1u;
        const std::uint32_t second = tile.isDouble() ? 0u : present;
        counts += present << (4 * (tile.first() & 7));
        counts += second << (4 * (tile.second() & 7));
    }
    for (int value = 0; value < kPipValues; ++value) {
        m_open.held[seat][value] = static_cast<std::int8_t>(counts >> (4 * value) & 15u);
    }

    // The order counts only when it names exactly the tiles on the table.
    if (laidInOrder.size() != static_cast<std::size_t>(position.tilesOnTable)) return;
    std::uint32_t named = 0;
    for (std::size_t i = 0; i < laidInOrder.size(); ++i) {
        const Tile& tile = laidInOrder[i];
        if (tile.empty()) return;
        const int index = canonicalIndex(tile);
        if (position.laidBy[index] < 0 || (named >> index & 1U) != 0) return;
        named |= 1U << index;
        m_laidInOrder[i] = static_cast<std::int8_t>(index);
    }
    m_orderKnown = true;
}

}  // namespace lajota
