#pragma once

#include "engine/game.h"
#include "ui/animation_skip.h"

namespace lajota {

// Whether the human's input must wait: the game is in an action, or the
// window still drives the table (the show of an action plays, more actions
// are to follow).
inline bool tableBusy(const Game& game, const AnimationSkip& skip) {
    return game.busy() || skip.tableRunning();
}

}  // namespace lajota
