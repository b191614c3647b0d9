#include <gtest/gtest.h>

#include "store/game_database.h"
#include "tests/store/raw_database.h"
#include "tests/store/store_fixture.h"

namespace lajota::store::testing {
namespace {

// What the rows hold, read behind the store's back.
class MatchRecordsTest : public StoreTest {
protected:
    QVariantList row(const QString& query) {
        RawDatabase raw(databaseFile());
        const QList<QVariantList> rows = raw.rows(query);
        EXPECT_EQ(rows.size(), 1) << query.toStdString();
        return rows.isEmpty() ? QVariantList() : rows.front();
    }

    static MatchRow pairsMatch() {
        MatchRow match = matchStart(QStringLiteral("Ana"), 2, 2, firstMoment());
        match.rules.startRule = 3;
        match.rules.pointsLimit = 200;
        match.rules.clockwise = false;
        match.rules.closeOnlyNatural = false;
        return match;
    }
};

TEST_F(MatchRecordsTest, BeginningAMatchRecordsItsStartOnly) {
    GameDatabase database(folder());
    const std::optional<qint64> first = database.beginMatch(pairsMatch());
    const std::optional<qint64> second = database.beginMatch(pairsMatch());
    ASSERT_TRUE(first.has_value() && second.has_value());
    EXPECT_NE(*first, *second);
    EXPECT_EQ(
        row(QStringLiteral("SELECT started_at, ended_at IS NULL, human_name, mode,"
                           " scoring_rule, start_rule, points_limit, clockwise,"
                           " close_only_natural, seat0_name, seat3_name FROM matches"
                           " WHERE id = %1")
                .arg(*first)),
        (QVariantList{"2024-03-01T20:00:00.000Z", 1, "Ana", 2, 2, 3, 200, 0, 0, "Ana", "Ceniro"}));
}

TEST_F(MatchRecordsTest, StartOfAMatchIsReadBackByItsKey) {
    GameDatabase database(folder());
    MatchRow later = pairsMatch();
    later.startedAt = firstMoment().addMSecs(90'250);
    const std::optional<qint64> first = database.beginMatch(pairsMatch());
    const std::optional<qint64> second = database.beginMatch(later);
    ASSERT_TRUE(first.has_value() && second.has_value());
    EXPECT_EQ(database.matchStartedAt(*first), firstMoment());
    EXPECT_EQ(database.matchStartedAt(*second), later.startedAt);
    EXPECT_FALSE(database.matchStartedAt(*second + 1).isValid());
}

TEST_F(MatchRecordsTest, EndOfMatchFillsItsRow) {
    GameDatabase database(folder());
    MatchRow match = pairsMatch();
    const std::optional<qint64> id = database.beginMatch(match);
    ASSERT_TRUE(id.has_value());
    match.id = *id;
    match.endedAt = firstMoment().addSecs(1800);
    match.finalScores = {120, 210, 120, 210};
    match.winnerSeat = 3;
    match.humanSideWon = false;
    ASSERT_TRUE(database.recordMatch(match));
    EXPECT_EQ(row(QStringLiteral("SELECT ended_at, score0, score1, score2, score3, winner_seat,"
                                 " human_side_won, started_at FROM matches")),
              (QVariantList{"2024-03-01T20:30:00.000Z", 120, 210, 120, 210, 3, 0,
                            "2024-03-01T20:00:00.000Z"}));
}

TEST_F(MatchRecordsTest, HandRowHoldsEveryField) {
    GameDatabase database(folder());
    const std::optional<qint64> id = database.beginMatch(pairsMatch());
    ASSERT_TRUE(id.has_value());
    HandRow hand;
    hand.matchId = *id;
    hand.handNumber = 3;
    hand.playedAt = firstMoment().addSecs(90);
    hand.humanName = QStringLiteral("Ana");
    hand.rules = pairsMatch().rules;
    hand.seatNames = seatsFor(QStringLiteral("Ana"));
    hand.ending = HandEnding::LaELo;
    hand.winnerSeat = 2;
    hand.points = 33;
    hand.scoresAfter = {50, 17, 50, 17};
    ASSERT_TRUE(database.recordHand(hand));
    EXPECT_EQ(row(QStringLiteral("SELECT match_id, hand_number, played_at, human_name, mode,"
                                 " scoring_rule, start_rule, points_limit, clockwise,"
                                 " close_only_natural, seat0_name, seat1_name, seat2_name,"
                                 " seat3_name, ending, winner_seat, points, score0, score1,"
                                 " score2, score3 FROM hands")),
              (QVariantList{*id,      3,        "2024-03-01T20:01:30.000Z",
                            "Ana",    2,        2,
                            3,        200,      0,
                            0,        "Ana",    "Oraldo",
                            "Lirena", "Ceniro", "la_e_lo",
                            2,        33,       50,
                            17,       50,       17}));
}

TEST_F(MatchRecordsTest, SameHandRecordedAgainReplacesItsRow) {
    GameDatabase database(folder());
    const std::optional<qint64> id = database.beginMatch(pairsMatch());
    ASSERT_TRUE(id.has_value());
    HandRow hand;
    hand.matchId = *id;
    hand.handNumber = 1;
    hand.humanName = QStringLiteral("Ana");
    hand.winnerSeat = 0;
    hand.points = 1;
    ASSERT_TRUE(database.recordHand(hand));
    hand.ending = HandEnding::Crossed;
    hand.points = 4;
    ASSERT_TRUE(database.recordHand(hand));
    hand.handNumber = 2;
    ASSERT_TRUE(database.recordHand(hand));
    RawDatabase raw(databaseFile());
    EXPECT_EQ(raw.rows(QStringLiteral("SELECT hand_number, ending, points FROM hands"
                                      " ORDER BY hand_number")),
              (QList<QVariantList>{{1, "cruzada", 4}, {2, "cruzada", 4}}));
}

TEST_F(MatchRecordsTest, RowsWithoutAMatchKeyAreRefused) {
    GameDatabase database(folder());
    HandRow hand;
    hand.humanName = QStringLiteral("Ana");
    EXPECT_FALSE(database.recordHand(hand));
    MatchRow match = pairsMatch();
    match.endedAt = firstMoment();
    EXPECT_FALSE(database.recordMatch(match));
    EXPECT_TRUE(database.playerNames().isEmpty());
}

}  // namespace
}  // namespace lajota::store::testing
