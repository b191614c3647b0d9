#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "store/match_rules.h"
#include "store/seats.h"

namespace lajota::store {

// One match: its start is recorded when it begins, the rest when it ends. A
// match counts in the statistics only once it has ended.
struct MatchRow {
    qint64 id = 0;  // given by GameDatabase::beginMatch
    QDateTime startedAt;
    QDateTime endedAt;  // invalid while the match is being played
    QString humanName;
    MatchRules rules;
    SeatNames seatNames;
    SeatScores finalScores{};
    int winnerSeat = -1;  // the seat that reached the limit (in pairs, either partner)
    bool humanSideWon = false;

    friend bool operator==(const MatchRow&, const MatchRow&) = default;
};

}  // namespace lajota::store
