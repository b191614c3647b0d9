#pragma once

#include <array>

#include "engine/players/seat_view.h"

namespace lajota {

// One tile laid, as the whole table saw it: who laid it, which tile (its
// canonical index), and the two open values just before it (none for the
// opening tile).
struct SeenPlay {
    int seat = 0;
    int tile = 0;
    bool opening = false;
    int endA = 0;
    int endB = 0;
};

// The plays of the hand so far, in order, as a seat's view shows them. The
// view gives the tiles in order and who laid each; the open values before each
// play follow from the opening tile and the end each later tile went to. Only
// a tile that shows both open values (a:b on ends a and b) leaves a doubt,
// settled by the tiles laid after it and by the ends on the table now. When
// the view lacks the order, or no way of laying the tiles leads to the table
// as it is, the history is unknown and holds no plays.
class PlayHistory {
public:
    explicit PlayHistory(const SeatView& view);

    bool known() const { return m_known; }
    int count() const { return m_count; }
    const SeenPlay& operator[](int i) const { return m_plays[i]; }

private:
    // Lays tiles i.. from the open values a and b; true when they lead to the
    // values on the table now.
    bool layFrom(int i, int a, int b, int& budget);

    std::array<SeenPlay, kTilesInSet> m_plays{};
    int m_count = 0;
    bool m_known = false;
    int m_finalA = 0;
    int m_finalB = 0;
};

}  // namespace lajota
