#include "engine/run_table.h"

#include <stop_token>

namespace lajota {

void runUntilHumanOrEnd(Game& game, const ThinkAtOnce& think) {
    for (;;) {
        if (game.phase() == Phase::ComputerThinking) {
            const Thinking& thinking = game.pendingThinking();
            const Move move = think ? think(thinking) : thinking(std::stop_token());
            if (!game.computerDecided(move)) return;
            continue;
        }
        if (!game.advance()) return;
    }
}

}  // namespace lajota
