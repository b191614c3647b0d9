#pragma once

#include <QString>
#include <array>

namespace lajota::store {

// Seat 0 is the human; 1 to 3 are the computer players. In pairs seats 0 and 2
// play together against seats 1 and 3.
inline constexpr int kSeatCount = 4;

using SeatNames = std::array<QString, kSeatCount>;
using SeatScores = std::array<int, kSeatCount>;

}  // namespace lajota::store
