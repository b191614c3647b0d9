#include "tests/dialogs/recorded_matches.h"

#include <optional>

namespace lajota::dialogs::testing {

namespace {

using store::GameDatabase;
using store::HandRow;
using store::MatchRow;
using store::SeatScores;

bool record(GameDatabase& database, const PlayedMatch& played, QDateTime& clock) {
    clock = clock.addSecs(60);
    MatchRow match;
    match.startedAt = clock;
    match.humanName = played.human;
    match.rules.mode = played.mode;
    match.rules.scoringRule = played.scoringRule;
    match.rules.pointsLimit = played.scoringRule == 1 ? 4 : 100;
    match.seatNames = {played.human, QStringLiteral("Oraldo"), QStringLiteral("Lirena"),
                       QStringLiteral("Ceniro")};
    const std::optional<qint64> id = database.beginMatch(match);
    if (!id) return false;
    match.id = *id;

    SeatScores scores{};
    int number = 0;
    for (const PlayedHand& step : played.hands) {
        clock = clock.addSecs(60);
        if (step.winnerSeat >= 0) {
            scores[static_cast<std::size_t>(step.winnerSeat)] += step.points;
            if (played.mode == 2)
                scores[static_cast<std::size_t>((step.winnerSeat + 2) % 4)] += step.points;
        }
        HandRow hand;
        hand.matchId = match.id;
        hand.handNumber = ++number;
        hand.playedAt = clock;
        hand.humanName = played.human;
        hand.rules = match.rules;
        hand.seatNames = match.seatNames;
        hand.ending = step.ending;
        hand.winnerSeat = step.winnerSeat;
        hand.points = step.points;
        hand.scoresAfter = scores;
        if (!database.recordHand(hand)) return false;
    }

    clock = clock.addSecs(60);
    if (played.end == PlayedMatch::End::Unfinished) return true;
    match.endedAt = clock;
    match.finalScores = scores;
    match.humanSideWon = played.end == PlayedMatch::End::HumanSide;
    match.winnerSeat = match.humanSideWon ? 0 : 1;
    return database.recordMatch(match);
}

}  // namespace

bool recordMatches(GameDatabase& database, const std::vector<PlayedMatch>& matches) {
    QDateTime clock(QDate(2024, 3, 1), QTime(20, 0), Qt::UTC);
    for (const PlayedMatch& match : matches) {
        if (!record(database, match, clock)) return false;
    }
    return true;
}

}  // namespace lajota::dialogs::testing
