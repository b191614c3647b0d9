#pragma once

#include "engine/table_events.h"
#include "record/clock.h"
#include "record/match_session.h"
#include "store/game_database.h"

namespace lajota::record {

// Keeps the match in progress in the game's database: at every restore point
// the state it carries replaces the saved match (savedMatchRow, under the
// session's match key), and the saved match is removed when a match ends or a
// new one starts. Saving is silent: a write that fails is skipped.
class MatchSaver final : public TableEvents {
public:
    MatchSaver(store::GameDatabase& database, const MatchSession& session,
               Clock clock = currentUtcTime);

    // Saves the state now; false when it could not be written.
    bool save(const SavedMatchState& state);

    void matchStarted(const SettingsValues& settings, const SeatNames& names) override;
    void matchEnded(const MatchEndRecord& match) override;
    bool savesMatch() const override { return true; }
    void restorePoint(const RestorePointRecord& point) override {
        if (point.state()) save(*point.state());
    }

private:
    store::GameDatabase& m_database;
    const MatchSession& m_session;
    Clock m_clock;
};

}  // namespace lajota::record
