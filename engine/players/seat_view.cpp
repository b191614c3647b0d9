#include "engine/players/seat_view.h"

namespace lajota {

SeatView::SeatView(const Position& position, const RuleSet& rules, const Scores& scores, int seat,
                   std::span<const Tile> laidInOrder)
    : m_seat(seat), m_rules(rules), m_scores(scores), m_open(position) {
    // The other hands are absent; the seat's own counts are taken from its hand.
    for (int other = 0; other < kSeats; ++other) {
        if (other == seat) continue;
        m_open.hands[other] = Hand{};
        m_open.held[other] = {};
    }
    // Four bits a value: a hand shows no value more than seven times.
    std::uint32_t counts = 0;
    for (int slot = 1; slot <= kTilesPerHand; ++slot) {
        const Tile& tile = m_open.hands[seat][slot];
        if (tile.empty()) continue;
        counts += 1u << (4 * tile.first());
        if (!tile.isDouble()) counts += 1u << (4 * tile.second());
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
