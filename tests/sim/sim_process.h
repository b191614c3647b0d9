#pragma once

#include <string>

namespace lajota::testing {

// What a run of lajota-sim gave: its exit status (-1 when it did not exit) and
// what it wrote to its standard output.
struct SimRun {
    int status = -1;
    std::string out;
};

// Runs lajota-sim with these arguments, its error output thrown away. `shell`,
// when given, is run first by the same shell (to set limits, say).
SimRun runSim(const std::string& arguments, const std::string& shell = {});

}  // namespace lajota::testing
