#pragma once

#include "engine/players/computer_player.h"

namespace lajota {

// Fácil: lays a fitting tile chosen at random, at a random end it may go to,
// and passes only when no tile fits. It opens as the start rule obliges (the
// 6:6 when it must, otherwise a random tile). It draws from the table's random
// source, and only when it has more than one move.
class RandomFittingPlayer final : public ComputerPlayer {
public:
    Decision decide(const SeatView& view, RandomSource& tableRandom) const override;
};

}  // namespace lajota
