#include "tools/sim/database_problem.h"

namespace lajota::sim {

std::string openProblem(const store::GameDatabase& database, const std::string& folder) {
    switch (database.outcome()) {
        case store::OpenOutcome::Ok:
        case store::OpenOutcome::Recovered:
            return {};
        case store::OpenOutcome::Kept:
            return "the game database in " + folder +
                   " is locked by another program, or its log cannot be opened";
        case store::OpenOutcome::Unavailable:
            break;
    }
    return "the game database in " + folder + " cannot be written";
}

std::string lostWritesProblem(const store::GameDatabase& database, const std::string& folder) {
    if (database.lostWrites() == 0) return {};
    return std::to_string(database.lostWrites()) + " writes to the game database in " + folder +
           " failed, the first with \"" + database.firstLostWrite().toStdString() +
           "\"; what they held is not stored";
}

}  // namespace lajota::sim
