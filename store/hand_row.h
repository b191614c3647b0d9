#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "store/hand_ending.h"
#include "store/match_rules.h"
#include "store/seats.h"

namespace lajota::store {

// One finished hand, as it is recorded for the statistics.
struct HandRow {
    qint64 matchId = 0;  // the key GameDatabase::beginMatch gave the match
    int handNumber = 1;  // 1 for the first hand of the match; one row per number
    QDateTime playedAt;
    QString humanName;
    MatchRules rules;
    SeatNames seatNames;
    HandEnding ending = HandEnding::Simple;
    // The seat that went out; after a closed game won, a seat of the side that
    // scored (in pairs either partner of the winning pair); -1 for a tie.
    int winnerSeat = -1;
    // Points the winning side gained in this hand (each partner's score grows
    // by this much in pairs); 0 for a tie.
    int points = 0;
    SeatScores scoresAfter{};  // the four scores once the hand's points are added

    friend bool operator==(const HandRow&, const HandRow&) = default;
};

}  // namespace lajota::store
