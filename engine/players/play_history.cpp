#include "engine/players/play_history.h"

#include <utility>

#include "engine/players/tile_set.h"

namespace lajota {

namespace {

// Searches past this many steps give up: a real hand needs a few dozen.
constexpr int kSearchSteps = 4096;

}  // namespace

PlayHistory::PlayHistory(const SeatView& view) {
    if (!view.layingOrderKnown() || view.tilesOnTable() == 0) {
        m_known = view.layingOrderKnown();
        return;
    }
    m_count = view.tilesOnTable();
    for (int i = 0; i < m_count; ++i) {
        m_plays[i].tile = view.laidAt(i);
        m_plays[i].seat = view.laidBy(view.laidAt(i));
    }
    m_plays[0].opening = true;
    m_finalA = view.endA();
    m_finalB = view.endB();
    const Tile opening = tileAt(m_plays[0].tile);
    int budget = kSearchSteps;
    m_known = layFrom(1, opening.first(), opening.second(), budget);
    if (!m_known) m_count = 0;
}

bool PlayHistory::layFrom(int i, int a, int b, int& budget) {
    if (--budget < 0) return false;
    if (i == m_count) {
        return (a == m_finalA && b == m_finalB) || (a == m_finalB && b == m_finalA);
    }
    m_plays[i].endA = a;
    m_plays[i].endB = b;
    const Tile tile = tileAt(m_plays[i].tile);
    const auto across = [&](int end) { return tile.first() == end ? tile.second() : tile.first(); };
    // Only the pair of open values matters, not which end shows which, so a
    // tile on two equal ends needs one try.
    if (tile.fits(a) && layFrom(i + 1, across(a), b, budget)) return true;
    if (b != a && tile.fits(b) && layFrom(i + 1, a, across(b), budget)) return true;
    return false;
}

}  // namespace lajota
