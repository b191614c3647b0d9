#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "store/match_rules.h"
#include "store/seats.h"

namespace lajota::store {

// The match in progress: its whole state as one blob, with what the new-game
// window shows of it ("Continuar a partida") beside it so that the blob need
// not be read for that.
struct SavedMatch {
    int formatVersion = 1;  // the version of the blob's own format, set by its writer
    QDateTime savedAt;
    qint64 matchId = 0;  // the key the match's hands are recorded under
    QString humanName;
    MatchRules rules;
    SeatNames seatNames;
    SeatScores scores{};
    QByteArray state;

    friend bool operator==(const SavedMatch&, const SavedMatch&) = default;
};

}  // namespace lajota::store
