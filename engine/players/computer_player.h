#pragma once

#include <functional>
#include <stop_token>

#include "engine/players/seat_view.h"
#include "engine/random_source.h"
#include "engine/rules/position.h"

namespace lajota {

// A computer seat's thinking: self-contained (it owns copies of everything it
// reads), so it may run on any thread. It returns early, with the best move
// found so far, once a stop is requested.
using Thinking = std::function<Move(std::stop_token)>;

// What a player answers when asked for its move: either the move at once, or
// the thinking that finds it.
struct Decision {
    Move move;
    Thinking thinking;

    bool decided() const { return !thinking; }
};

// A way of choosing a computer seat's move from what that seat can know.
class ComputerPlayer {
public:
    virtual ~ComputerPlayer() = default;

    // The move for the view's seat, or the thinking that will find it. Any
    // draw from the table's random source happens here, on the caller's
    // thread, and only when the player has a real choice to make.
    virtual Decision decide(const SeatView& view, RandomSource& tableRandom) const = 0;

    // Decides and, when needed, thinks at once on this thread.
    Move choose(const SeatView& view, RandomSource& tableRandom) const {
        Decision decision = decide(view, tableRandom);
        return decision.decided() ? decision.move : decision.thinking(std::stop_token());
    }
};

}  // namespace lajota
