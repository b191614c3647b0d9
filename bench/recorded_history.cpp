#include "bench/recorded_history.h"

#include <QDateTime>
#include <array>

#include "store/game_database.h"

namespace lajota::bench {

namespace {

using namespace lajota::store;

constexpr int kHandsPerMatch = 6;

MatchRules rulesFor(int mode, int scoringRule) {
    MatchRules rules;
    rules.mode = mode;
    rules.scoringRule = scoringRule;
    rules.pointsLimit = scoringRule == 1 ? 4 : 100;
    return rules;
}

// One finished match of `kHandsPerMatch` hands, as the game records it.
void recordMatch(GameDatabase& database, const QString& name, Sequence& sequence,
                 QDateTime& clock) {
    constexpr std::array kEndings = {HandEnding::Simple,    HandEnding::Carroca,
                                     HandEnding::LaELo,     HandEnding::Crossed,
                                     HandEnding::ClosedWon, HandEnding::ClosedTied};
    MatchRow match;
    match.startedAt = clock;
    match.humanName = name;
    match.rules = rulesFor(1 + sequence.next(2), 1 + sequence.next(2));
    match.seatNames = {name, QStringLiteral("Oraldo"), QStringLiteral("Lirena"),
                       QStringLiteral("Ceniro")};
    match.id = database.beginMatch(match).value_or(0);
    SeatScores scores{};
    for (int number = 1; number <= kHandsPerMatch; ++number) {
        clock = clock.addSecs(120);
        HandRow hand;
        hand.matchId = match.id;
        hand.handNumber = number;
        hand.playedAt = clock;
        hand.humanName = name;
        hand.rules = match.rules;
        hand.seatNames = match.seatNames;
        hand.ending = kEndings[static_cast<std::size_t>(sequence.next(kEndings.size()))];
        hand.winnerSeat = hand.ending == HandEnding::ClosedTied ? -1 : sequence.next(4);
        hand.points = hand.winnerSeat < 0 ? 0 : 1 + sequence.next(40);
        if (hand.winnerSeat >= 0) scores[static_cast<std::size_t>(hand.winnerSeat)] += hand.points;
        hand.scoresAfter = scores;
        database.recordHand(hand);
    }
    clock = clock.addSecs(60);
    match.endedAt = clock;
    match.finalScores = scores;
    match.winnerSeat = sequence.next(4);
    match.humanSideWon = match.winnerSeat == 0;
    database.recordMatch(match);
}

}  // namespace

void recordHistory(const QString& folder, const QString& player) {
    GameDatabase database(folder);
    Sequence sequence;
    QDateTime clock(QDate(2020, 1, 1), QTime(12, 0), Qt::UTC);
    for (int match = 0; match < kStoredMatches; ++match) {
        recordMatch(database, player, sequence, clock);
        if (match % 100 == 0) {
            recordMatch(database, QStringLiteral("Bruno"), sequence, clock);
            recordMatch(database, QStringLiteral("Carla"), sequence, clock);
        }
    }
}

}  // namespace lajota::bench
