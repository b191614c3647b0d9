#pragma once

#include <functional>

#include "engine/game.h"

namespace lajota {

// Thinks a computer seat's move at once, on the caller's thread.
using ThinkAtOnce = std::function<Move(const Thinking&)>;

// Carries out the table's actions one after the other until the human is to
// act, the game waits for the new-game window, or it has finished. A seat
// that thinks outside the game thinks here, through `think` when given. The
// driver of the simulator, the tests and the benchmarks.
void runUntilHumanOrEnd(Game& game, const ThinkAtOnce& think = {});

// After an entry point: carries out the actions that follow it
// (runUntilHumanOrEnd) and gives back what the entry point returned.
inline bool driven(Game& game, bool taken) {
    runUntilHumanOrEnd(game);
    return taken;
}

}  // namespace lajota
