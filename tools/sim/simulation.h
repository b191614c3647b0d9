#pragma once

#include <ostream>

#include "tools/sim/sim_options.h"
#include "tools/sim/sim_table.h"

namespace lajota::sim {

struct SimResult {
    SimTotals totals;
    DecisionTimes decisionTimes;
    bool pairs = false;
    double seconds = 0;
    bool ok = true;
    std::string problem;
};

// Plays the options' matches from the given seed. With a log stream the game's
// events are written to it as JSON lines.
SimResult runSimulation(const SimOptions& options, std::uint32_t seed, std::ostream* log);

// The summary printed without --log.
void printSummary(std::ostream& out, const SimResult& result, std::uint32_t seed);

}  // namespace lajota::sim
