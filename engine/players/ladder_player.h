#pragma once

#include "engine/players/computer_player.h"

namespace lajota {

// Normal: the fixed ladder of rules (chooseMove, in its quicker form
// fastLadderMove), decided at once. The ladder reads only the seat's own hand,
// the table's counts, the passes and the hand sizes, so the view's open
// position gives the same move as the full one.
class LadderPlayer final : public ComputerPlayer {
public:
    Decision decide(const SeatView& view, RandomSource& tableRandom) const override;
};

}  // namespace lajota
