#include "ui/pile_navigation.h"

#include <cstdlib>
#include <utility>

namespace lajota {

namespace {

// The pile lies in four rows of seven.
constexpr int kPositions = 28;
constexpr int kColumns = 7;

}  // namespace

int pileTileToward(int from, Direction direction, const PileOnTable& onTable) {
    if (from < 1 || from > kPositions) return from;
    const int row = (from - 1) / kColumns;
    const int column = (from - 1) % kColumns;
    int best = from;
    std::pair<int, int> bestDistance{kPositions, kPositions};
    for (int p = 1; p <= kPositions; ++p) {
        if (p == from || !onTable[static_cast<std::size_t>(p)]) continue;
        const int rowStep = (p - 1) / kColumns - row;
        const int columnStep = (p - 1) % kColumns - column;
        bool thatWay = false;
        switch (direction) {
            case Direction::Left:
                thatWay = columnStep < 0;
                break;
            case Direction::Right:
                thatWay = columnStep > 0;
                break;
            case Direction::Up:
                thatWay = rowStep < 0;
                break;
            case Direction::Down:
                thatWay = rowStep > 0;
                break;
        }
        if (!thatWay) continue;
        // Positions come in reading order, so a tie keeps the first.
        const std::pair<int, int> distance{std::abs(rowStep), std::abs(columnStep)};
        if (distance < bestDistance) {
            best = p;
            bestDistance = distance;
        }
    }
    return best;
}

int nextPileTile(int from, const PileOnTable& onTable) {
    for (int step = 1; step <= kPositions; ++step) {
        const int p = (from + step - 1) % kPositions + 1;
        if (onTable[static_cast<std::size_t>(p)]) return p;
    }
    return 0;
}

}  // namespace lajota
