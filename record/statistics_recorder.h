#pragma once

#include <QDateTime>
#include <QtGlobal>

#include "engine/table_events.h"
#include "record/clock.h"
#include "store/game_database.h"

namespace lajota::record {

// Writes the statistics rows as the table tells its events: the start of each
// match (GameDatabase::beginMatch), a row per finished hand with its number in
// the match, its ending, winner, points and the scores after it, and a row per
// finished match with the final scores and the winner. Each row takes the
// rules, names and scores its record carries, and the time from the clock. A row that cannot be
// written is skipped; the game goes on.
class StatisticsRecorder final : public TableEvents {
public:
    explicit StatisticsRecorder(store::GameDatabase& database, Clock clock = currentUtcTime);

    // A restored match goes on under the key its saved row names (its hands
    // keep their numbers, as the hand records tell them).
    void resumeMatch(qint64 matchId);
    // The key the match in progress is recorded under; 0 when there is none.
    qint64 matchId() const { return m_matchId; }

    // The human was shown a hint in the match in progress.
    void hintShown();

    void matchStarted(const SettingsValues& settings, const SeatNames& names) override;
    void handEnded(const HandEndRecord& hand) override;
    void matchEnded(const MatchEndRecord& match) override;

private:
    store::GameDatabase& m_database;
    Clock m_clock;
    qint64 m_matchId = 0;
    QDateTime m_startedAt;
};

}  // namespace lajota::record
