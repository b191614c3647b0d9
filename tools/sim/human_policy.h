#pragma once

#include <utility>

#include "engine/game.h"
#include "engine/players/player_roster.h"
#include "engine/random_source.h"
#include "engine/run_table.h"
#include "tools/sim/sim_options.h"

namespace lajota::sim {

// Plays the human's seat through the human's own entry points: he picks pile
// positions, plays a tile at the end he chose, and passes only
// when the pass command is offered. As Fácil or Difícil he chooses with that
// computer player on his seat's view, drawing from his own random source; a
// Difícil thinking runs through `think`, when one is given.
class HumanPlayer {
public:
    HumanPlayer(HumanPolicy policy, RandomSource& random, SamplingOptions sampling = {},
                ThinkAtOnce think = {})
        : m_policy(policy), m_random(random), m_players(sampling), m_think(std::move(think)) {}

    // Takes one action for the human; returns false when the game refused it.
    bool act(Game& game);

private:
    bool pick(Game& game);
    bool play(Game& game);
    bool open(Game& game);
    // The move of the Fácil or Difícil player on the human's seat.
    Move levelMove(const Game& game);

    HumanPolicy m_policy;
    RandomSource& m_random;
    PlayerRoster m_players;
    ThinkAtOnce m_think;
};

}  // namespace lajota::sim
