#pragma once

#include "engine/game.h"
#include "engine/random_source.h"
#include "tools/sim/sim_options.h"

namespace lajota::sim {

// Plays the human's seat through the human's own entry points: he picks pile
// positions, drops a tile at the place of the end he chose, and passes only
// when the pass command is offered.
class HumanPlayer {
public:
    HumanPlayer(HumanPolicy policy, RandomSource& random) : m_policy(policy), m_random(random) {}

    // Takes one action for the human; returns false when the game refused it.
    bool act(Game& game);

private:
    bool pick(Game& game);
    bool play(Game& game);
    bool open(Game& game);

    HumanPolicy m_policy;
    RandomSource& m_random;
};

}  // namespace lajota::sim
