#pragma once

#include "engine/game.h"
#include "engine/table_events.h"
#include "record/clock.h"
#include "record/statistics_recorder.h"
#include "store/game_database.h"

namespace lajota::record {

// Keeps the match in progress in the game's database: at every restore point
// the followed game's whole state replaces the saved match (savedMatchRow,
// under the recorder's match key), and the saved match is removed when a match
// ends or a new one starts. Saving is silent: a write that fails is skipped.
class MatchSaver final : public TableEvents {
public:
    MatchSaver(store::GameDatabase& database, const StatisticsRecorder& recorder,
               Clock clock = currentUtcTime);

    void follow(const Game& game) { m_game = &game; }
    // Saves the followed game now, when it is at a moment it can be restored to.
    bool save();

    void matchStarted(const SettingsValues& settings, const SeatNames& names) override;
    void matchEnded(const MatchResult& result) override;
    void restorePoint() override { save(); }

private:
    store::GameDatabase& m_database;
    const StatisticsRecorder& m_recorder;
    Clock m_clock;
    const Game* m_game = nullptr;
};

}  // namespace lajota::record
