#pragma once

#include "engine/players/deal_sampler.h"
#include "engine/players/play_likelihood.h"
#include "engine/players/seat_view.h"
#include "engine/random_source.h"
#include "engine/rules/position.h"

namespace lajota {

// Deals of the hidden tiles, each counted in proportion to how likely it makes
// the plays the other seats have made (PlayLikelihood).
//
// The deals come from the sampler, uniform over every deal that fits the view.
// A first batch (the pilot) sets the scale m, the mean weight; then a deal of
// weight w counts floor(w / m + u) times, u uniform in [0, 1). So a deal counts
// w / m times on average: the counted deals follow the weighted distribution,
// about as many are counted as are dealt, and the draws stay those of one
// seeded generator. A deal may count more than once, or not at all.
//
// Without weighing (not reading, or no play that tells anything) every deal
// counts once and nothing more is drawn than the sampler draws.
class WeightedDeals {
public:
    static constexpr int kPilotDeals = 256;

    // Runs the pilot on `random` when it weighs; `scratch` is any position
    // the sampler may deal into (the view's open position).
    WeightedDeals(const SeatView& view, const DealSampler& sampler, const PlayModel& model,
                  bool readsPlays, SeededRandom& random, Position& scratch);

    bool weighing() const { return m_weighing; }
    // Deals dealt so far, the pilot's included.
    long dealt() const { return m_dealt; }

    // Deals a fresh deal into `deal` and returns how many times it counts.
    int next(Position& deal, SeededRandom& random);

private:
    const DealSampler& m_sampler;
    PlayLikelihood m_likelihood;
    bool m_weighing = false;
    double m_scale = 1;
    long m_dealt = 0;
};

}  // namespace lajota
