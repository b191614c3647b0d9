#include "record/match_saver.h"

#include <optional>
#include <utility>

#include "record/saved_match_row.h"

namespace lajota::record {

MatchSaver::MatchSaver(store::GameDatabase& database, const MatchSession& session, Clock clock)
    : m_database(database), m_session(session), m_clock(std::move(clock)) {}

bool MatchSaver::save(const SavedMatchState& state) {
    return m_database.saveMatch(savedMatchRow(state, m_session.key(), m_clock()));
}

void MatchSaver::matchStarted(const SettingsValues&, const SeatNames&) {
    m_database.removeSavedMatch();
}

void MatchSaver::matchEnded(const MatchEndRecord&) {
    m_database.removeSavedMatch();
}

}  // namespace lajota::record
