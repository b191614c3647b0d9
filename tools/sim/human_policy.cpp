#include "tools/sim/human_policy.h"

#include <array>

#include "engine/players/fast_ladder.h"
#include "engine/rules/drop_target.h"
#include "engine/rules/moves.h"

namespace lajota::sim {

bool HumanPlayer::act(Game& game) {
    if (game.phase() == Phase::HumanPicking) return pick(game);
    if (game.phase() == Phase::HumanToPlay) return play(game);
    return false;
}

bool HumanPlayer::pick(Game& game) {
    // The positions still on the table, in order: each position is written
    // at the end of the list and kept there when it is free.
    const auto& taken = game.state().pileTaken;
    std::array<int, kTilesInSet + 1> free{};
    int count = 0;
    for (int p = 1; p <= kTilesInSet; ++p) {
        free[count] = p;
        count += taken[p] ? 0 : 1;
    }
    if (count == 0) return false;
    return game.humanPicks(free[m_random.drawPosition(count) - 1]);
}

Move HumanPlayer::levelMove(const Game& game) {
    const ComputerLevel level = m_policy == HumanPolicy::Facil     ? ComputerLevel::Facil
                                : m_policy == HumanPolicy::Dificil ? ComputerLevel::Dificil
                                                                   : ComputerLevel::DificilClassic;
    const GameState& state = game.state();
    const SeatView view(game.position(), game.rules(), state.scores, kHuman, laidInOrder(state));
    const Decision decision = m_players.player(level).decide(view, m_random);
    if (decision.decided()) return decision.move;
    if (m_think) return m_think(decision.thinking);
    return decision.thinking(std::stop_token());
}

bool HumanPlayer::open(Game& game) {
    const Position& table = game.position();
    const Hand& hand = table.hands[kHuman];
    int slot = 0;
    if (m_policy == HumanPolicy::Facil || m_policy == HumanPolicy::Dificil ||
        m_policy == HumanPolicy::DificilClassic) {
        slot = levelMove(game).slot;
    } else if (m_policy == HumanPolicy::Ladder) {
        // As a computer seat leads.
        slot = fastLadderMove(table, game.rules(), kHuman).slot;
    } else if (requiredOpeningTile(table, game.rules())) {
        for (int i = 1; i <= kTilesPerHand; ++i) {
            if (hand[i] == Tile('6', '6')) slot = i;
        }
    }
    if (slot == 0) {
        std::array<int, kTilesPerHand> held{};
        int count = 0;
        for (int i = 1; i <= kTilesPerHand; ++i) {
            if (!hand[i].empty()) held[count++] = i;
        }
        if (count == 0) return false;
        slot = held[m_random.drawPosition(count) - 1];
    }
    return game.humanPlays(slot, Side::Opening);
}

bool HumanPlayer::play(Game& game) {
    const Position& table = game.position();
    if (table.chainEmpty()) return open(game);
    if (game.humanMayPass()) return game.humanPasses();

    Move move;
    if (m_policy == HumanPolicy::Facil || m_policy == HumanPolicy::Dificil ||
        m_policy == HumanPolicy::DificilClassic) {
        move = levelMove(game);
    } else if (m_policy == HumanPolicy::Ladder) {
        // As a computer seat chooses.
        move = fastLadderMove(table, game.rules(), kHuman);
    } else {
        const MoveList moves = legalMoves(table, game.rules(), kHuman);
        if (!moves.empty()) move = moves.moves[m_random.drawPosition(moves.count) - 1];
    }
    if (move.isPass()) return false;
    // While the two ends lie at one place the player's tile goes to A, as in
    // the window.
    const Tile& tile = table.hands[kHuman][move.slot];
    if (move.side == Side::B && tile.fits(table.endA) && !endsApart(game.state().chain)) {
        move.side = Side::A;
    }
    return game.humanPlays(move.slot, move.side);
}

}  // namespace lajota::sim
