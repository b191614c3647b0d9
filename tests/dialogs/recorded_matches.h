#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

#include "store/game_database.h"
#include "store/hand_ending.h"

namespace lajota::dialogs::testing {

// A hand as the statistics see it.
struct PlayedHand {
    store::HandEnding ending;
    int winnerSeat;  // -1 for a tie
    int points;
};

// A match to record, hand by hand.
struct PlayedMatch {
    enum class End { HumanSide, OtherSide, Unfinished };

    QString human;
    int mode;         // 1 "Individual", 2 "Duplas"
    int scoringRule;  // 1 points by the kind of going out, 2 the pips left
    End end;
    std::vector<PlayedHand> hands;
};

// Records the matches in order as the game does: each one's start, each hand,
// then its end (unless unfinished), each step a minute after the one before,
// from a fixed moment on. The scores add up the hands' points, for both
// partners in pairs. False when the database refused a row.
bool recordMatches(store::GameDatabase& database, const std::vector<PlayedMatch>& matches);

}  // namespace lajota::dialogs::testing
