#pragma once

#include <QDateTime>
#include <QtGlobal>

#include "engine/table_events.h"
#include "record/clock.h"
#include "record/hand_rating.h"
#include "record/match_session.h"
#include "store/game_database.h"

namespace lajota::record {

// Writes the statistics rows as the table tells its events: the start of each
// match (GameDatabase::beginMatch), a row per finished hand with its number in
// the match, its ending, winner, points and the scores after it, and a row per
// finished match with the final scores and the winner. Each row takes the
// rules, names and scores its record carries, and the time from the clock. The
// match's key goes into the session it is given. A row that cannot be written
// is skipped; the game goes on.
//
// With a rating queue, each recorded hand whose history the game keeps is
// sent to it, and its rating, when it comes back, is written on the hand's
// row; the match's precision follows from its hands once all are rated (see
// GameDatabase::recordHandRating). A move taken back marks the match as
// played with help.
class StatisticsRecorder final : public TableEvents {
public:
    StatisticsRecorder(store::GameDatabase& database, MatchSession& session,
                       Clock clock = currentUtcTime);

    // Where the finished hands go to be rated; none (the default) rates nothing.
    void setRatingQueue(HandRatingQueue* queue) { m_ratings = queue; }

    // The human was shown a hint in the match in progress.
    void hintShown();
    // The rating of a hand sent to the queue.
    void handRated(qint64 matchKey, int handNumber, const HandRating& rating);

    void matchStarted(const SettingsValues& settings, const SeatNames& names) override;
    void tookBack(const TakeBackRecord& takeBack) override;
    void handEnded(const HandEndRecord& hand) override;
    void matchEnded(const MatchEndRecord& match) override;

private:
    store::GameDatabase& m_database;
    MatchSession& m_session;
    Clock m_clock;
    HandRatingQueue* m_ratings = nullptr;
};

}  // namespace lajota::record
