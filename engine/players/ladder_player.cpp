#include "engine/players/ladder_player.h"

#include "engine/rules/computer_choice.h"

namespace lajota {

Decision LadderPlayer::decide(const SeatView& view, RandomSource& /*tableRandom*/) const {
    return Decision{chooseMove(view.openPosition(), view.rules(), view.seat()), {}};
}

}  // namespace lajota
