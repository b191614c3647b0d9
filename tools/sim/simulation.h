#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "tools/sim/sim_options.h"
#include "tools/sim/sim_review.h"
#include "tools/sim/sim_table.h"

namespace lajota::sim {

struct SimResult {
    SimTotals totals;
    DecisionTimes decisionTimes;
    bool pairs = false;
    double seconds = 0;
    // With --review: the ratings of the human seat's decisions.
    std::optional<ReviewTotals> review;
    bool ok = true;
    std::string problem;
};

// Plays the options' matches from the given seed. With a log stream the game's
// events are written to it as JSON lines; with a statistics folder they are
// recorded in the game database there.
SimResult runSimulation(const SimOptions& options, std::uint32_t seed, std::ostream* log);

// The human's own choices draw from a source of their own, seeded with the
// seed XOR this, so the policy does not shift the deal's draws.
inline constexpr std::uint32_t kHumanSeedMask = 0x9e3779b9u;

// The summary printed without --log.
void printSummary(std::ostream& out, const SimResult& result, std::uint32_t seed);

}  // namespace lajota::sim
