#include <gtest/gtest.h>

#include <QStringList>
#include <string>
#include <vector>

#include "store/game_database.h"
#include "tests/store/store_fixture.h"

namespace lajota::store::testing {
namespace {

using End = PlayedMatch::End;
constexpr HandEnding kSimple = HandEnding::Simple;
constexpr HandEnding kCarroca = HandEnding::Carroca;
constexpr HandEnding kLaELo = HandEnding::LaELo;
constexpr HandEnding kCrossed = HandEnding::Crossed;
constexpr HandEnding kClosedWon = HandEnding::ClosedWon;
constexpr HandEnding kClosedTied = HandEnding::ClosedTied;

const QString kAna = QStringLiteral("Ana");
const QString kBruno = QStringLiteral("Bruno");

// Ana's matches, in the order they were played, with Bruno's in between. The
// figures the tests expect are worked out by hand from this table.
const std::vector<PlayedMatch> kHistory = {
    // 1: won. Hands won: simples 1, cruzada 4; conceded 2.
    {kAna, 1, 1, End::HumanSide, {{kSimple, 0, 1}, {kCarroca, 1, 2}, {kCrossed, 0, 4}}},
    // Bruno's first: won.
    {kBruno, 1, 1, End::HumanSide, {{kCrossed, 0, 4}}},
    // 2, pairs: won. The partner's lá e lô counts for Ana; one tie; conceded 1.
    {kAna,
     2,
     1,
     End::HumanSide,
     {{kLaELo, 2, 2}, {kClosedTied, -1, 0}, {kClosedWon, 3, 1}, {kCarroca, 0, 2}}},
    // 3, pip count: lost. Seat 2 is an opponent in individual play.
    {kAna, 1, 2, End::OtherSide, {{kSimple, 3, 37}, {kClosedWon, 0, 25}, {kSimple, 2, 50}}},
    // 4, pairs, pip count: won, the partner winning a closed game.
    {kAna, 2, 2, End::HumanSide, {{kClosedWon, 2, 60}, {kSimple, 0, 45}}},
    // 5 and 6: won.
    {kAna, 1, 1, End::HumanSide, {{kCrossed, 0, 4}}},
    {kAna, 1, 1, End::HumanSide, {{kLaELo, 0, 2}, {kLaELo, 0, 2}}},
    // Never finished: its hand counts, the match does not.
    {kAna, 1, 1, End::Unfinished, {{kSimple, 0, 1}}},
    // Bruno's second: lost, in pairs.
    {kBruno, 2, 1, End::OtherSide, {{kClosedWon, 1, 1}, {kSimple, 2, 1}}},
    // 7: lost, the run of three broken.
    {kAna, 1, 1, End::OtherSide, {{kCarroca, 1, 2}, {kSimple, 1, 1}, {kSimple, 1, 1}}},
    // 8, pairs, pip count: won, a new run begun.
    {kAna, 2, 2, End::HumanSide, {{kClosedWon, 1, 20}, {kSimple, 2, 55}}},
};

class StatisticsTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        m_database.emplace(folder());
        ASSERT_EQ(m_database->outcome(), OpenOutcome::Ok);
    }

    GameDatabase& database() { return *m_database; }
    void record(const std::vector<PlayedMatch>& matches) {
        for (const PlayedMatch& match : matches) play(*m_database, match, m_clock);
    }

    // A match for `name` with no hands that ends one way or the other.
    static PlayedMatch bare(const QString& name, bool won) {
        return {name, 1, 1, won ? End::HumanSide : End::OtherSide, {}};
    }

private:
    std::optional<GameDatabase> m_database;
    QDateTime m_clock = firstMoment();
};

TEST_F(StatisticsTest, MatchesCountByModeAndScoringRule) {
    record(kHistory);
    const PlayerStatistics ana = database().statisticsFor(kAna);
    EXPECT_EQ(ana.name, kAna);
    EXPECT_EQ(ana.matches, (WinTally{8, 6}));
    EXPECT_DOUBLE_EQ(ana.matches.rate(), 0.75);
    EXPECT_EQ(ana.individual, (WinTally{5, 3}));
    EXPECT_EQ(ana.pairs, (WinTally{3, 3}));
    EXPECT_EQ(ana.goingOutRule, (WinTally{5, 4}));
    EXPECT_EQ(ana.pipCountRule, (WinTally{3, 2}));
}

TEST_F(StatisticsTest, RunsFollowTheOrderMatchesEnded) {
    record(kHistory);
    // Won, won, lost, won, won, won, lost, won.
    const PlayerStatistics ana = database().statisticsFor(kAna);
    EXPECT_EQ(ana.bestRun, 3);
    EXPECT_EQ(ana.currentRun, 1);
}

TEST_F(StatisticsTest, HandsWonByTheHumansSideByKind) {
    record(kHistory);
    const HandTally hands = database().statisticsFor(kAna).hands;
    EXPECT_EQ(hands.played, 21);
    EXPECT_EQ(hands.won, 12);
    EXPECT_EQ(hands.tied, 1);
    EXPECT_EQ(hands.simple, 4);
    EXPECT_EQ(hands.carroca, 1);
    EXPECT_EQ(hands.laELo, 3);
    EXPECT_EQ(hands.crossed, 2);
    EXPECT_EQ(hands.closed, 2);
}

TEST_F(StatisticsTest, PointsScoredAndConcededCountEachHandOnce) {
    record(kHistory);
    const PlayerStatistics ana = database().statisticsFor(kAna);
    // 1+4, 2+2, 25, 60+45, 4, 2+2, 1, 55.
    EXPECT_EQ(ana.pointsScored, 203);
    // 2, 1, 37+50, 2+1+1, 20.
    EXPECT_EQ(ana.pointsConceded, 114);
}

TEST_F(StatisticsTest, WinRateAfterEachMatch) {
    record(kHistory);
    const QList<double> expected = {1.0,       1.0,       2.0 / 3.0, 3.0 / 4.0,
                                    4.0 / 5.0, 5.0 / 6.0, 5.0 / 7.0, 6.0 / 8.0};
    const QList<double> rates = database().statisticsFor(kAna).recentWinRate;
    ASSERT_EQ(rates.size(), expected.size());
    for (qsizetype index = 0; index < rates.size(); ++index) {
        EXPECT_DOUBLE_EQ(rates[index], expected[index]) << "after match " << index + 1;
    }
}

TEST_F(StatisticsTest, WinRateSeriesCoversTheLastFiftyMatches) {
    std::vector<PlayedMatch> matches;
    for (int match = 1; match <= 55; ++match) matches.push_back(bare(kAna, match > 5));
    record(matches);
    const PlayerStatistics ana = database().statisticsFor(kAna);
    ASSERT_EQ(ana.recentWinRate.size(), 50);
    EXPECT_DOUBLE_EQ(ana.recentWinRate.front(), 1.0 / 6.0);  // after the sixth match
    EXPECT_DOUBLE_EQ(ana.recentWinRate.back(), 50.0 / 55.0);
    EXPECT_EQ(ana.bestRun, 50);
    EXPECT_EQ(ana.currentRun, 50);
}

// Over Ana's ended matches: the hints, the matches with help, and the mean
// of the precisions known; the series holds the last fifty known, in order.
// Her unfinished match and Bruno's count nowhere.
TEST_F(StatisticsTest, HelpAndPrecisionOverTheEndedMatches) {
    const auto helpAndRatings = [this](qint64 id, int match, bool rated) {
        for (int hint = 0; hint < match % 3; ++hint) {
            ASSERT_TRUE(database().countHint(id));
        }
        if (match % 4 == 0) {
            ASSERT_TRUE(database().markPlayedWithHelp(id));
        }
        ASSERT_TRUE(database().recordHandRating(id, 1, 4, match % 5));
        if (rated) {
            ASSERT_TRUE(database().recordHandRating(id, 2, 4, 4));
        }
    };
    QDateTime clock = firstMoment();
    const PlayedMatch twoHands = {kAna, 1, 1, End::HumanSide, {{kSimple, 0, 1}, {kSimple, 1, 1}}};
    int hints = 0;
    int helped = 0;
    QList<double> known;
    for (int match = 1; match <= 60; ++match) {
        const bool rated = match % 7 != 0;
        helpAndRatings(play(database(), twoHands, clock), match, rated);
        hints += match % 3;
        helped += match % 4 == 0 ? 1 : 0;
        if (rated) known.append(100.0 * (match % 5 + 4) / 8);
    }
    PlayedMatch unfinished = twoHands;
    unfinished.end = End::Unfinished;
    helpAndRatings(play(database(), unfinished, clock), 8, true);
    PlayedMatch brunos = twoHands;
    brunos.human = kBruno;
    helpAndRatings(play(database(), brunos, clock), 8, true);

    const PlayerStatistics ana = database().statisticsFor(kAna);
    EXPECT_EQ(ana.hintsUsed, hints);
    EXPECT_EQ(ana.matchesWithHelp, helped);
    EXPECT_EQ(ana.ratedMatches, known.size());
    double sum = 0;
    for (const double precision : known) sum += precision;
    EXPECT_DOUBLE_EQ(ana.averagePrecision, sum / static_cast<double>(known.size()));
    ASSERT_EQ(ana.recentPrecision.size(), 50);
    EXPECT_EQ(ana.recentPrecision, known.mid(known.size() - 50));

    const PlayerStatistics none = database().statisticsFor(QStringLiteral("Carla"));
    EXPECT_EQ(none.ratedMatches, 0);
    EXPECT_EQ(none.averagePrecision, 0);
}

TEST_F(StatisticsTest, RunsOfWinsByTable) {
    struct RunCase {
        const char* results;  // W won, L lost, in match order
        int best;
        int current;
    };
    const RunCase cases[] = {
        {"", 0, 0},        {"L", 0, 0},       {"W", 1, 1},        {"LLL", 0, 0},
        {"WWW", 3, 3},     {"WLWW", 2, 2},    {"LWWWL", 3, 0},    {"WWLW", 2, 1},
        {"WLWLWWL", 2, 0}, {"LLWLLWW", 2, 2}, {"WWWLWWWW", 4, 4},
    };
    // Each case under its own name, all in one file: the names keep them apart.
    int number = 0;
    for (const RunCase& runs : cases) {
        const QString name = QStringLiteral("Jogador %1").arg(++number);
        std::vector<PlayedMatch> matches;
        for (const char* result = runs.results; *result != '\0'; ++result) {
            matches.push_back(bare(name, *result == 'W'));
        }
        record(matches);
        const PlayerStatistics statistics = database().statisticsFor(name);
        EXPECT_EQ(statistics.bestRun, runs.best) << runs.results;
        EXPECT_EQ(statistics.currentRun, runs.current) << runs.results;
        EXPECT_EQ(statistics.matches.played, static_cast<int>(matches.size())) << runs.results;
    }
}

TEST_F(StatisticsTest, EachNameHasOnlyItsOwnRows) {
    record(kHistory);
    const PlayerStatistics bruno = database().statisticsFor(kBruno);
    EXPECT_EQ(bruno.matches, (WinTally{2, 1}));
    EXPECT_EQ(bruno.individual, (WinTally{1, 1}));
    EXPECT_EQ(bruno.pairs, (WinTally{1, 0}));
    EXPECT_EQ(bruno.bestRun, 1);
    EXPECT_EQ(bruno.currentRun, 0);
    EXPECT_EQ(bruno.hands.played, 3);
    EXPECT_EQ(bruno.hands.won, 2);  // his cruzada, and his partner's simples
    EXPECT_EQ(bruno.hands.crossed, 1);
    EXPECT_EQ(bruno.hands.simple, 1);
    EXPECT_EQ(bruno.pointsScored, 5);
    EXPECT_EQ(bruno.pointsConceded, 1);
    EXPECT_EQ(bruno.recentWinRate, (QList<double>{1.0, 0.5}));
}

TEST_F(StatisticsTest, UnknownNameHasNothing) {
    record(kHistory);
    PlayerStatistics nobody;
    nobody.name = QStringLiteral("Carla");
    EXPECT_EQ(database().statisticsFor(QStringLiteral("Carla")), nobody);
    // Names are told apart exactly.
    EXPECT_EQ(database().statisticsFor(QStringLiteral("ana")).matches.played, 0);
}

TEST_F(StatisticsTest, UnfinishedMatchCountsOnceItEnds) {
    QDateTime clock = firstMoment();
    MatchRow match = matchStart(kAna, 1, 1, clock);
    const std::optional<qint64> id = database().beginMatch(match);
    ASSERT_TRUE(id.has_value());
    HandRow hand;
    hand.matchId = *id;
    hand.humanName = kAna;
    hand.ending = kCrossed;
    hand.winnerSeat = 0;
    hand.points = 4;
    ASSERT_TRUE(database().recordHand(hand));
    EXPECT_EQ(database().statisticsFor(kAna).matches.played, 0);
    EXPECT_EQ(database().statisticsFor(kAna).hands.crossed, 1);

    match.id = *id;
    match.endedAt = clock.addSecs(300);
    match.humanSideWon = true;
    match.winnerSeat = 0;
    ASSERT_TRUE(database().recordMatch(match));
    // Recorded twice (say, after resuming a saved match): still one match, one hand.
    ASSERT_TRUE(database().recordHand(hand));
    ASSERT_TRUE(database().recordMatch(match));
    const PlayerStatistics ana = database().statisticsFor(kAna);
    EXPECT_EQ(ana.matches, (WinTally{1, 1}));
    EXPECT_EQ(ana.hands.played, 1);
    EXPECT_EQ(ana.pointsScored, 4);
}

TEST_F(StatisticsTest, PlayerNamesMostRecentFirst) {
    record(kHistory);  // Ana plays last
    EXPECT_EQ(database().playerNames(), (QStringList{kAna, kBruno}));
    record({bare(kBruno, true)});
    EXPECT_EQ(database().playerNames(), (QStringList{kBruno, kAna}));
    // A match only begun counts as being seen.
    record({{QStringLiteral("Carla"), 1, 1, End::Unfinished, {}}});
    EXPECT_EQ(database().playerNames(), (QStringList{QStringLiteral("Carla"), kBruno, kAna}));
}

TEST_F(StatisticsTest, ClearingOneNameKeepsTheOthers) {
    record(kHistory);
    const PlayerStatistics bruno = database().statisticsFor(kBruno);
    ASSERT_TRUE(database().clearStatistics(kAna));

    PlayerStatistics cleared;
    cleared.name = kAna;
    EXPECT_EQ(database().statisticsFor(kAna), cleared);
    EXPECT_EQ(database().statisticsFor(kBruno), bruno);
    EXPECT_EQ(database().playerNames(), QStringList{kBruno});

    // Ana starts again from nothing.
    record({bare(kAna, true)});
    EXPECT_EQ(database().statisticsFor(kAna).matches, (WinTally{1, 1}));
    EXPECT_EQ(database().statisticsFor(kAna).currentRun, 1);
}

TEST_F(StatisticsTest, ClearingDuringAMatchKeepsWhatFollows) {
    MatchRow match = matchStart(kAna, 2, 1, firstMoment());
    const std::optional<qint64> id = database().beginMatch(match);
    ASSERT_TRUE(id.has_value());
    HandRow hand;
    hand.matchId = *id;
    hand.humanName = kAna;
    hand.rules = match.rules;
    hand.ending = kCarroca;
    hand.winnerSeat = 2;
    hand.points = 2;
    ASSERT_TRUE(database().recordHand(hand));
    ASSERT_TRUE(database().clearStatistics(kAna));
    EXPECT_TRUE(database().playerNames().isEmpty());

    hand.handNumber = 2;
    hand.ending = kSimple;
    hand.points = 1;
    ASSERT_TRUE(database().recordHand(hand));
    EXPECT_EQ(database().playerNames(), QStringList{kAna});
    match.id = *id;
    match.endedAt = firstMoment().addSecs(600);
    match.humanSideWon = true;
    ASSERT_TRUE(database().recordMatch(match));

    const PlayerStatistics ana = database().statisticsFor(kAna);
    EXPECT_EQ(ana.matches, (WinTally{1, 1}));
    EXPECT_EQ(ana.pairs, (WinTally{1, 1}));
    EXPECT_EQ(ana.hands.played, 1);
    EXPECT_EQ(ana.hands.simple, 1);
    EXPECT_EQ(ana.hands.carroca, 0);
    EXPECT_EQ(ana.pointsScored, 1);
}

}  // namespace
}  // namespace lajota::store::testing
