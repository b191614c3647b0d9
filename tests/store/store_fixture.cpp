#include "tests/store/store_fixture.h"

#include <QDir>
#include <QFile>

namespace lajota::store::testing {

QStringList StoreTest::folderEntries() const {
    return QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                    QDir::Name);
}

void StoreTest::writeFile(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.toStdString();
    ASSERT_EQ(out.write(bytes), bytes.size());
}

QByteArray StoreTest::readFile(const QString& file) {
    QFile in(file);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
    return in.readAll();
}

QDateTime firstMoment() {
    return QDateTime(QDate(2024, 3, 1), QTime(20, 0), Qt::UTC);
}

MatchRules rulesFor(int mode, int scoringRule) {
    MatchRules rules;
    rules.mode = mode;
    rules.scoringRule = scoringRule;
    rules.pointsLimit = scoringRule == 1 ? 4 : 100;
    return rules;
}

SeatNames seatsFor(const QString& human) {
    return {human, QStringLiteral("Oraldo"), QStringLiteral("Lirena"), QStringLiteral("Ceniro")};
}

MatchRow matchStart(const QString& human, int mode, int scoringRule, const QDateTime& at) {
    MatchRow match;
    match.startedAt = at;
    match.humanName = human;
    match.rules = rulesFor(mode, scoringRule);
    match.seatNames = seatsFor(human);
    return match;
}

qint64 play(GameDatabase& database, const PlayedMatch& played, QDateTime& clock) {
    clock = clock.addSecs(60);
    MatchRow match = matchStart(played.human, played.mode, played.scoringRule, clock);
    const std::optional<qint64> id = database.beginMatch(match);
    EXPECT_TRUE(id.has_value());
    if (!id) return 0;
    match.id = *id;
    SeatScores scores{};
    int number = 0;
    for (const PlayedHand& step : played.hands) {
        clock = clock.addSecs(60);
        if (step.winnerSeat >= 0) {
            scores[step.winnerSeat] += step.points;
            if (played.mode == 2) scores[(step.winnerSeat + 2) % 4] += step.points;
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
        EXPECT_TRUE(database.recordHand(hand));
    }
    clock = clock.addSecs(60);
    if (played.end != PlayedMatch::End::Unfinished) {
        match.endedAt = clock;
        match.finalScores = scores;
        match.humanSideWon = played.end == PlayedMatch::End::HumanSide;
        match.winnerSeat = match.humanSideWon ? 0 : 1;
        EXPECT_TRUE(database.recordMatch(match));
    }
    return match.id;
}

}  // namespace lajota::store::testing
