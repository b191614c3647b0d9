#pragma once

#include <array>
#include <cstdint>

#include "engine/game.h"
#include "engine/layout.h"
#include "engine/random_source.h"
#include "engine/rules/moves.h"
#include "engine/run_table.h"

namespace lajota::testing {

// Plays the human's seat through his entry points, choosing at random from
// its own seeded source: any free pile position; any legal move; and now and
// then a tile turned over, the hand rearranged, or a drop below the table that
// is refused. It passes when the pass is offered.
class SeededHuman {
public:
    explicit SeededHuman(std::uint32_t seed) : m_random(seed) {}

    // Takes one action, and lets the table carry out what follows it; false
    // when the game took none.
    bool act(Game& game) { return driven(game, take(game)); }

    // Takes one action and leaves what follows it to the caller.
    bool take(Game& game) {
        if (game.phase() == Phase::HumanPicking) return pick(game);
        if (game.phase() == Phase::HumanToPlay) return play(game);
        return false;
    }

private:
    static constexpr int kAreaMiddleLeft = layout::kAreaLeft + layout::kAreaWidth / 2;
    static constexpr int kBelowTheArea = layout::kAreaBottom + 200;

    bool pick(Game& game) {
        std::array<int, kTilesInSet> free{};
        int count = 0;
        for (int p = 1; p <= kTilesInSet; ++p) {
            if (game.pileTileAvailable(p)) free[count++] = p;
        }
        return count > 0 && game.humanPicks(free[m_random.drawPosition(count) - 1]);
    }

    bool play(Game& game) {
        const Position& table = game.position();
        const int held = table.handSize[kHuman];
        const int roll = m_random.drawPosition(20);
        if (held > 0 && roll == 1) return game.humanTurnsOver(m_random.drawPosition(held));
        if (held > 1 && roll == 2) {
            const int from = m_random.drawPosition(held);
            const int to = from == held ? 1 : from + 1;
            return game.humanMovesInHand(from, to);
        }
        if (held > 0 && roll == 3) {
            return game.humanDrops(m_random.drawPosition(held), kAreaMiddleLeft, kBelowTheArea,
                                   false);
        }
        if (game.humanMayPass()) return game.humanPasses();
        const MoveList moves = legalMoves(table, game.rules(), kHuman);
        if (moves.empty()) return false;
        const Move move = moves.moves[m_random.drawPosition(moves.count) - 1];
        return game.humanPlays(move.slot, move.side);
    }

    SeededRandom m_random;
};

}  // namespace lajota::testing
