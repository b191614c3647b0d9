#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "tools/sim/sim_options.h"

namespace lajota::sim {

struct ResumeCheckResult {
    bool ok = true;
    std::string problem;     // what went wrong, with the first differing line
    long long restores = 0;  // games restored from the store
    long long lines = 0;     // log lines compared
};

// Plays the options' matches twice from the seed: once straight through, and
// once saving the match through the game database at every restore point,
// ending the game there and restoring a new one from the database to go on
// with. Both logs must be the same. The restored run records in the options'
// statistics folder, or in a temporary one; its log goes to `log` when given.
ResumeCheckResult runResumeCheck(const SimOptions& options, std::uint32_t seed, std::ostream* log);

}  // namespace lajota::sim
