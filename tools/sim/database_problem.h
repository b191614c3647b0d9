#pragma once

#include <string>

#include "store/game_database.h"

namespace lajota::sim {

// Why the simulator cannot record in the game database it opened in `folder`;
// empty when it can.
std::string openProblem(const store::GameDatabase& database, const std::string& folder);

// What the writes that failed lost, for the end of a run; empty when none did.
std::string lostWritesProblem(const store::GameDatabase& database, const std::string& folder);

}  // namespace lajota::sim
