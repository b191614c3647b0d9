#include "engine/players/ladder_player.h"

#include "engine/players/fast_ladder.h"

namespace lajota {

Decision LadderPlayer::decide(const SeatView& view, RandomSource& /*tableRandom*/) const {
    return Decision{fastLadderMove(view.openPosition(), view.rules(), view.seat()), {}};
}

}  // namespace lajota
