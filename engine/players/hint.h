#pragma once

#include <array>
#include <cstdint>
#include <stop_token>

#include "engine/players/sampling_player.h"
#include "engine/players/seat_view.h"
#include "engine/rules/position.h"

namespace lajota {

// A move open to the seat and how often its side won the hand after it.
struct MoveChance {
    Move move;
    double winChance = 0;  // 0..1: the share of the deals its side won
};

// Advice for the seat to move, worked out from its view alone: the move
// Difícil would make there, and each move's chance of winning the hand (the
// pair's chance in pairs), every move judged on the same deals.
struct Hint {
    Move suggested;
    // Every move the seat may make, the suggested one first, then by chance;
    // a seat that must pass has the pass alone.
    std::array<MoveChance, 2 * kTilesPerHand> moves{};
    int count = 0;
    int deals = 0;  // deals the chances were counted on

    // The chance of the suggested move.
    double suggestedChance() const { return count > 0 ? moves[0].winChance : 0; }
};

// Deals the chances are counted on when not told otherwise.
inline constexpr int kHintDeals = 2000;

// The seed of a hint's own generator: a hash of everything the view holds, so
// that the same view always gives the same hint and the table's random source
// is never drawn from.
std::uint32_t viewSeed(const SeatView& view);

// The hint for the view's seat, whose turn it must be. `advisor` chooses the
// suggested move through its public interface, with a generator seeded from
// the view. It returns early, with what it has counted, once a stop is asked.
Hint hintFor(const SeatView& view, const SamplingPlayer& advisor, int deals = kHintDeals,
             std::stop_token stop = std::stop_token());

}  // namespace lajota
