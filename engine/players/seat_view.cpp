#include "engine/players/seat_view.h"

namespace lajota {

SeatView::SeatView(const Position& position, const RuleSet& rules, const Scores& scores, int seat,
                   std::span<const Tile> laidInOrder)
    : m_seat(seat),
      m_rules(rules),
      m_scores(scores),
      m_ownHand(position.hands[seat]),
      m_handSize(position.handSize),
      m_lacks(position.lacks),
      m_laidBy(position.laidBy),
      m_onTable(position.onTable),
      m_endA(position.endA),
      m_endB(position.endB),
      m_tilesOnTable(position.tilesOnTable),
      m_tilesAtA(position.tilesAtA),
      m_tilesAtB(position.tilesAtB),
      m_lastPlay(position.lastPlay),
      m_passesInRow(position.passesInRow),
      m_opener(position.opener),
      m_firstHand(position.firstHand),
      m_toMove(position.toMove) {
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

Position SeatView::openPosition() const {
    Position position;
    position.hands[m_seat] = m_ownHand;
    position.handSize = m_handSize;
    auto& held = position.held[m_seat];
    for (int slot = 1; slot <= kTilesPerHand; ++slot) {
        const Tile& tile = m_ownHand[slot];
        if (tile.empty()) continue;
        ++held[tile.first()];
        if (!tile.isDouble()) ++held[tile.second()];
    }
    position.endA = m_endA;
    position.endB = m_endB;
    position.tilesOnTable = m_tilesOnTable;
    position.tilesAtA = m_tilesAtA;
    position.tilesAtB = m_tilesAtB;
    position.onTable = m_onTable;
    position.laidBy = m_laidBy;
    position.lastPlay = m_lastPlay;
    position.passesInRow = m_passesInRow;
    position.lacks = m_lacks;
    position.opener = m_opener;
    position.firstHand = m_firstHand;
    position.toMove = m_toMove;
    return position;
}

}  // namespace lajota
