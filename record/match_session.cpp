#include "record/match_session.h"

#include "store/game_database.h"

namespace lajota::record {

void MatchSession::resume(const store::GameDatabase& database, qint64 key) {
    begin(key, database.matchStartedAt(key));
}

}  // namespace lajota::record
