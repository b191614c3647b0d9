#pragma once

// Hands of a seeded match played through the engine with a seeded human, for
// the review's tests: each hand's history as the game hands it over, and the
// table as it stood after every tile laid and every pass.

#include <cstdint>
#include <vector>

#include "engine/board.h"
#include "engine/game.h"
#include "engine/run_table.h"
#include "tests/support/seeded_human.h"

namespace lajota::testing {

struct PlayedHand {
    HandHistory history;
    // The table after each tile laid or pass, in order.
    std::vector<GameState> tables;
};

class HandCatcher final : public TableEvents {
public:
    explicit HandCatcher(const Game& game) : m_game(game) {}
    std::vector<PlayedHand> hands;

    void played(const PlayRecord&) override { m_tables.push_back(m_game.state()); }
    void passed(const PassRecord&) override { m_tables.push_back(m_game.state()); }
    void handEnded(const HandEndRecord& hand) override {
        if (hand.history.history()) hands.push_back({*hand.history.history(), m_tables});
        m_tables.clear();
    }

private:
    const Game& m_game;
    std::vector<GameState> m_tables;
};

// Plays on until `count` hands have ended; `extra` hears the table too.
inline std::vector<PlayedHand> seededHands(std::uint32_t seed, int count,
                                           TableEvents* extra = nullptr) {
    NullBoard board;
    SeededRandom random(seed);
    Game game(board, random);
    game.keepHistory();
    HandCatcher catcher(game);
    game.addListener(catcher);
    if (extra != nullptr) game.addListener(*extra);
    SeededHuman human(seed + 1);
    driven(game, game.start());
    for (int action = 0; action < 10'000 && static_cast<int>(catcher.hands.size()) < count;
         ++action) {
        if (!human.act(game)) runUntilHumanOrEnd(game);
    }
    return catcher.hands;
}

}  // namespace lajota::testing
