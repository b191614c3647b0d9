#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace lajota::store {

// Matches played and won.
struct WinTally {
    int played = 0;
    int won = 0;

    // The share of matches won, 0 to 1; 0 when none was played.
    double rate() const { return played == 0 ? 0.0 : static_cast<double>(won) / played; }

    friend bool operator==(const WinTally&, const WinTally&) = default;
};

// Hands played, and hands won by the human's side (the human alone, or the
// human and his partner in pairs) by the way they ended.
struct HandTally {
    int played = 0;
    int won = 0;
    int tied = 0;  // closed games with a tie
    int simple = 0;
    int carroca = 0;
    int laELo = 0;
    int crossed = 0;
    int closed = 0;  // closed games won on the count

    friend bool operator==(const HandTally&, const HandTally&) = default;
};

// What the statistics window shows for one name. Matches count once they have
// ended; hands count as soon as they are recorded, also those of a match that
// was never finished.
struct PlayerStatistics {
    QString name;
    WinTally matches;
    WinTally individual;    // mode 1
    WinTally pairs;         // mode 2
    WinTally goingOutRule;  // scoring rule 1: points by the kind of going out
    WinTally pipCountRule;  // scoring rule 2: the pips left
    int currentRun = 0;     // matches won in a row up to the last one
    int bestRun = 0;        // the longest such run
    HandTally hands;
    // Per hand, the points gained by the human's side, and by the other side or
    // seats. A pair's points count once, not once per partner.
    qint64 pointsScored = 0;
    qint64 pointsConceded = 0;
    // The overall win rate (0 to 1) as it stood after each of the last 50
    // matches, oldest first.
    QList<double> recentWinRate;
    // Over the ended matches: the hints shown in them, and how many were
    // played with help (a move taken back).
    int hintsUsed = 0;
    int matchesWithHelp = 0;
    // The ended matches whose precision is known, and its mean over them
    // (0 to 100, 0 when none is known).
    int ratedMatches = 0;
    double averagePrecision = 0;
    // The precision (0 to 100) of each of the last 50 of them, oldest first.
    QList<double> recentPrecision;

    friend bool operator==(const PlayerStatistics&, const PlayerStatistics&) = default;
};

}  // namespace lajota::store
