#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <stop_token>

#include "engine/players/computer_player.h"
#include "engine/players/outcome_value.h"
#include "engine/players/play_likelihood.h"
#include "engine/rules/moves.h"

namespace lajota {

struct SamplingOptions {
    // Deals of the unseen tiles looked at per decision.
    int samples = 10000;
    // Each for himself, the worth of winning the match as a share of the limit
    // (see outcomeValue); in pairs the match chance weighs it.
    double matchBonusShare = kMatchBonusShare;
    // Whether moves clearly behind stop being played out (MoveRace).
    bool dropTrailing = true;
    // Whether the deals are weighed by how likely they make the plays the
    // other seats have made (PlayLikelihood), and by what model.
    bool readsPlays = true;
    PlayModel playModel{};
};

// The options of the Difícil that does not read the plays.
inline SamplingOptions classicSampling(SamplingOptions options = {}) {
    options.readsPlays = false;
    return options;
}

// Difícil: decides by looking ahead over the deals the hidden tiles may form.
//
// For each decision it deals the tiles it cannot see at random, many times,
// each deal consistent with what the seat knows (DealSampler). Reading the
// table, it then keeps each deal in proportion to how likely it makes the
// plays the other seats have made (PlayLikelihood): a deal is counted
// floor(w / m + u) times, w its weight, m the mean weight of a first batch of
// deals (the pilot) and u uniform in [0, 1), so the counted deals follow the
// weighted distribution and about as many are counted as are dealt. On every deal
// it plays each of its moves and then the rest of the hand, every seat by the
// fixed ladder, and scores the end of the hand for its side: in pairs by how
// much it moves the pair's chance of winning the match (matchChanceGain),
// alone by its points near the limit (outcomeValue).
// It lays the move with the best mean over the deals; all moves are judged on
// the same deals, so their difference is not drowned in the deals' luck.
// A move that blocks the game and wins the count on every deal is laid before
// any other. The last tile, a single move and a pass need no thinking.
//
// The deals come from a generator of its own, seeded from the table's random
// source once per decision that needs thinking, so a seeded table repeats.
class SamplingPlayer final : public ComputerPlayer {
public:
    explicit SamplingPlayer(SamplingOptions options = {}) : m_options(options) {}

    const SamplingOptions& options() const { return m_options; }

    Decision decide(const SeatView& view, RandomSource& tableRandom) const override;

    // What the thinking found for each playable move.
    struct MoveEstimate {
        Move move;
        double value = 0;           // the mean worth over the deals
        bool winsEveryDeal = true;  // its side won the hand on every deal
        bool blocks = false;        // no seat can lay after it
        bool inRace = true;         // still among the candidates at the end
    };
    struct Estimates {
        std::array<MoveEstimate, 2 * kTilesPerHand> moves{};
        int count = 0;
        int deals = 0;     // deals counted, each as many times as it was drawn
        int dealt = 0;     // deals dealt, the pilot's included
        int distinct = 0;  // deals played out
        // What the counted deals are worth as independent ones:
        // deals^2 / (sum of the squared counts per deal).
        double effectiveDeals = 0;
    };
    // Looks at the deals for the view's seat, from the seed of its generator.
    Estimates estimate(const SeatView& view, std::uint32_t seed,
                       std::stop_token stop = std::stop_token()) const;
    // The move the thinking lays, from the seed of its generator.
    Move think(const SeatView& view, std::uint32_t seed,
               std::stop_token stop = std::stop_token()) const;

private:
    SamplingOptions m_options;
    // Shared by the copies that think on a worker thread.
    std::shared_ptr<MatchChanceTable> m_matchChances = std::make_shared<MatchChanceTable>();
};

}  // namespace lajota
