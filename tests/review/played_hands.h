#pragma once

#include <cstdint>
#include <vector>

#include "engine/game_state.h"
#include "engine/players/seat_view.h"
#include "engine/review/hand_history.h"
#include "engine/settings_values.h"
#include "engine/table_events.h"

namespace lajota::testing {

// A hand as the game itself played it: its history, and the table the game
// held after each tile laid or pass and after the hand was settled.
struct PlayedHand {
    HandHistory history;
    std::vector<GameState> afterMoves;
    // Who made each move, and the tile laid (empty for a pass).
    std::vector<int> movers;
    std::vector<Tile> tiles;
    GameState settled;
    // What the human's seat saw before each of his moves, as the hint reads it.
    std::vector<SeatView> humanViews;
};

// The hands of one seeded match, the human's seat played by a seeded random
// human who also turns tiles over, rearranges his hand and drops tiles where
// they are refused.
std::vector<PlayedHand> playedHands(const SettingsValues& settings, std::uint32_t seed);

}  // namespace lajota::testing
