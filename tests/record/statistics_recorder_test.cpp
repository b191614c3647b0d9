// The statistics rows written as a match is played: its start, a row per hand
// with its number, ending, winner, points and scores, and its end.

#include <gtest/gtest.h>

#include "engine/review/hand_replay.h"
#include "engine/run_table.h"
#include "engine/saved_match_text.h"
#include "record/saved_match_row.h"
#include "record/store_values.h"
#include "tests/record/recorded_table.h"

namespace lajota::record::testing {
namespace {

using StatisticsRecorderTest = RecordedTable;

// The hand rows the board's events call for, in the columns read back below.
std::vector<QVariantList> expectedHandRows(const std::vector<HandOutcome>& hands,
                                           const std::vector<Scores>& scores) {
    std::vector<QVariantList> expected;
    for (std::size_t i = 0; i < hands.size(); ++i) {
        const HandOutcome& hand = hands[i];
        const bool tied = hand.kind == HandEnd::ClosedTied;
        expected.push_back({static_cast<int>(i) + 1, store::endingKey(handEndingOf(hand.kind)),
                            tied ? -1 : hand.seat.value_or(-1), tied ? 0 : hand.points,
                            scores[i][0], scores[i][1], scores[i][2], scores[i][3]});
    }
    return expected;
}

const QString kHandColumns = QStringLiteral(
    "SELECT hand_number, ending, winner_seat, points, score0, score1, score2, score3 FROM hands"
    " ORDER BY hand_number");

TEST_F(StatisticsRecorderTest, AMatchLeavesItsStartEveryHandAndItsEnd) {
    Game& played = newGame(pairsByPips("Ana"), 41);
    SeededHuman human(3);
    ASSERT_TRUE(driven(played, played.start()));
    ASSERT_TRUE(lajota::testing::playToTheEnd(played, human));
    ASSERT_EQ(board.matches.size(), 1u);
    ASSERT_GE(board.hands.size(), 2u);

    EXPECT_EQ(rows(kHandColumns), expectedHandRows(board.hands, scoresAtHandEnd.scores));
    const Scores& final = played.state().scores;
    const int winner = board.matches[0].winner;
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT count(*), min(human_name), min(mode), min(scoring_rule), min(start_rule),"
                  " min(points_limit), min(clockwise), min(close_only_natural), min(seat0_name),"
                  " min(seat2_name) FROM hands")),
              (std::vector<QVariantList>{{static_cast<int>(board.hands.size()), "Ana", 2, 2, 3, 60,
                                          0, 1, "Ana", "Lirena"}}));
    EXPECT_EQ(
        rows(QStringLiteral("SELECT human_name, started_at, score0, score1, score2,"
                            " score3, winner_seat, human_side_won FROM matches")),
        (std::vector<QVariantList>{{"Ana", "2024-05-01T18:00:01.000Z", final[0], final[1], final[2],
                                    final[3], winner, winner == 0 || winner == 2 ? 1 : 0}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM matches"
                                  " WHERE ended_at > (SELECT max(played_at) FROM hands)")),
              (std::vector<QVariantList>{{1}}));
    EXPECT_FALSE(database->loadSavedMatch().has_value());
    EXPECT_EQ(session.key(), 0);

    const store::PlayerStatistics statistics = database->statisticsFor(QStringLiteral("Ana"));
    EXPECT_EQ(statistics.matches.played, 1);
    EXPECT_EQ(statistics.pairs.played, 1);
    EXPECT_EQ(statistics.pipCountRule.played, 1);
    EXPECT_EQ(statistics.hands.played, static_cast<int>(board.hands.size()));
}

// The hints shown during a match stay counted on its row when its end is
// recorded over it; one shown with no match in progress counts nowhere.
TEST_F(StatisticsRecorderTest, TheHintsShownInAMatchAreCountedOnItsRow) {
    Game& played = newGame(pairsByPips("Ana"), 41);
    SeededHuman human(3);
    ASSERT_TRUE(driven(played, played.start()));
    int hints = 0;
    for (int action = 0; action < 100'000 && played.phase() != Phase::Finished; ++action) {
        if (played.phase() == Phase::HumanToPlay && hints < 3) {
            recorder->hintShown();
            ++hints;
        }
        ASSERT_TRUE(human.act(played));
    }
    ASSERT_EQ(board.matches.size(), 1u);
    ASSERT_EQ(hints, 3);
    recorder->hintShown();
    EXPECT_EQ(rows(QStringLiteral("SELECT hints_used FROM matches")),
              (std::vector<QVariantList>{{3}}));
}

// The hands sent to be rated, kept until the test hands their ratings back,
// each decision rated on a few deals.
class HandsToRate final : public HandRatingQueue {
public:
    static constexpr int kDeals = 40;

    void rate(qint64 matchKey, HandHistory history) override {
        sent.push_back({matchKey, history});
        waiting.push_back({matchKey, std::move(history)});
    }
    // Rates the waiting hands but the last `kept`, and hands the ratings back.
    void handBack(StatisticsRecorder& recorder, std::size_t kept = 0) {
        while (waiting.size() > kept) {
            const auto [key, history] = waiting.front();
            waiting.erase(waiting.begin());
            const std::optional<HandRating> rating = rateHand(history, kHuman, advisor, {}, kDeals);
            ASSERT_TRUE(rating.has_value()) << HandReplay(history).error();
            recorder.handRated(key, history.handNumber, *rating);
        }
    }

    const SamplingPlayer advisor;
    // Every hand sent, and those not yet handed back.
    std::vector<std::pair<qint64, HandHistory>> sent;
    std::vector<std::pair<qint64, HandHistory>> waiting;
};

// The human's decisions of every hand sent, rated one by one and summed up.
ReviewSummary summaryOf(const std::vector<std::pair<qint64, HandHistory>>& hands) {
    std::vector<RatedDecision> rated;
    for (const auto& [key, history] : hands) {
        for (const DecisionPoint& decision : decisionsOf(history, kHuman)) {
            rated.push_back(rateDecision(decision, {}, HandsToRate::kDeals));
        }
    }
    return summarize(rated);
}

// The match's precision is the mean over the decisions of all its hands,
// whether the ratings come back while it is played or after its end; while
// one is missing (the program closed first) it stays unknown.
class RatedMatchTest : public RecordedTable, public ::testing::WithParamInterface<bool> {};

TEST_P(RatedMatchTest, TheMatchTakesThePrecisionOfItsRatedHands) {
    const bool afterTheEnd = GetParam();
    HandsToRate ratings;
    recorder->setRatingQueue(&ratings);
    // A short match: individual, to four points by the kind of going out.
    SettingsValues settings = pairsByPips("Ana");
    settings.TipoJogo = 1;
    settings.TipoRegra = 1;
    settings.PontosLimit = 4;
    Game& played = newGame(settings, 41);
    SeededHuman human(3);
    ASSERT_TRUE(driven(played, played.start()));
    const qint64 key = session.key();
    for (int action = 0; action < 100'000 && played.phase() != Phase::Finished; ++action) {
        ASSERT_TRUE(human.act(played));
        if (!afterTheEnd) ratings.handBack(*recorder);
    }
    ASSERT_EQ(board.matches.size(), 1u);
    ASSERT_EQ(ratings.sent.size(), board.hands.size());
    ASSERT_GE(board.hands.size(), 2u);
    const ReviewSummary summary = summaryOf(ratings.sent);
    ASSERT_GT(summary.counted, 0);
    if (afterTheEnd) {
        EXPECT_FALSE(database->matchPrecision(key).has_value());
        ratings.handBack(*recorder, 1);
        EXPECT_FALSE(database->matchPrecision(key).has_value()) << "a hand is not rated";
        ratings.handBack(*recorder);
    }
    ASSERT_TRUE(database->matchPrecision(key).has_value());
    EXPECT_NEAR(*database->matchPrecision(key), summary.precision, 1e-9);
    EXPECT_EQ(
        rows(QStringLiteral("SELECT sum(rated_decisions) FROM hands WHERE match_id = %1").arg(key)),
        (std::vector<QVariantList>{{summary.counted}}));
}

INSTANTIATE_TEST_SUITE_P(AsTheHandsEndOrAfterTheMatch, RatedMatchTest, ::testing::Bool());

// A move taken back marks its match as played with help, and the mark stays
// when its end is recorded over it; one with no match in progress marks none.
TEST_F(StatisticsRecorderTest, AMoveTakenBackMarksTheMatchAsPlayedWithHelp) {
    Game& played = newGame(pairsByPips("Ana"), 41);
    SeededHuman human(3);
    ASSERT_TRUE(driven(played, played.start()));
    bool takenBack = false;
    for (int action = 0; action < 100'000 && played.phase() != Phase::Finished; ++action) {
        if (played.phase() == Phase::HumanToPlay && !takenBack) {
            recorder->tookBack(TakeBackRecord{played.state().handsPlayed + 1});
            takenBack = true;
        }
        ASSERT_TRUE(human.act(played));
    }
    ASSERT_TRUE(takenBack);
    ASSERT_EQ(board.matches.size(), 1u);
    recorder->tookBack(TakeBackRecord{1});
    EXPECT_EQ(rows(QStringLiteral("SELECT played_with_help FROM matches")),
              (std::vector<QVariantList>{{1}}));
    EXPECT_EQ(database->statisticsFor(QStringLiteral("Ana")).matchesWithHelp, 1);
}

TEST_F(StatisticsRecorderTest, ARestoredMatchGoesOnUnderItsKeyWithTheNextHands) {
    newGame(pairsByPips("Ana"), 43);
    SeededHuman human(4);
    ASSERT_TRUE(driven(*game, game->start()));
    const qint64 key = session.key();
    ASSERT_GT(key, 0);
    // Played until the human is to play in the second hand.
    while (!(game->state().handsPlayed == 1 && game->phase() == Phase::HumanToPlay)) {
        ASSERT_NE(game->phase(), Phase::Finished);
        ASSERT_TRUE(human.act(*game));
    }

    // The program closes; the next one starts with new listeners on the same file.
    game.reset();
    session = MatchSession();
    recorder = std::make_unique<StatisticsRecorder>(*database, session, clock);
    saver = std::make_unique<MatchSaver>(*database, session, clock);
    const std::optional<store::SavedMatch> row = database->loadSavedMatch();
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->matchId, key);
    std::string error;
    const std::optional<SavedMatchState> state = stateOfRow(*row, error);
    ASSERT_TRUE(state.has_value()) << error;
    Game& restored = newGame(SettingsValues{}, 1);
    ASSERT_TRUE(restored.restore(*state, error)) << error;
    session.resume(*database, row->matchId);
    // The saver files the resumed match under the same key as the recorder.
    ASSERT_TRUE(human.act(restored));
    ASSERT_TRUE(database->loadSavedMatch().has_value());
    EXPECT_EQ(database->loadSavedMatch()->matchId, key);
    ASSERT_TRUE(lajota::testing::playToTheEnd(restored, human));

    // One match, every hand once, numbered on.
    EXPECT_EQ(rows(kHandColumns), expectedHandRows(board.hands, scoresAtHandEnd.scores));
    EXPECT_EQ(rows(QStringLiteral("SELECT id, started_at, ended_at IS NOT NULL FROM matches")),
              (std::vector<QVariantList>{{key, "2024-05-01T18:00:01.000Z", 1}}));
}

TEST_F(StatisticsRecorderTest, AMatchGivenUpForANewOneKeepsItsHandsButIsNotCounted) {
    Game& played = newGame(pairsByPips("Ana"), 47);
    SeededHuman human(5);
    ASSERT_TRUE(driven(played, played.start()));
    while (played.state().handsPlayed < 1) ASSERT_TRUE(human.act(played));
    while (!played.newGameCommandEnabled()) ASSERT_TRUE(human.act(played));
    const qint64 first = session.key();
    const std::size_t handsOfTheFirst = board.hands.size();
    ASSERT_TRUE(driven(played, played.newGameCommand()));
    EXPECT_NE(session.key(), first);
    ASSERT_TRUE(lajota::testing::playToTheEnd(played, human));

    const store::PlayerStatistics statistics = database->statisticsFor(QStringLiteral("Ana"));
    EXPECT_EQ(statistics.matches.played, 1);
    EXPECT_EQ(statistics.hands.played, static_cast<int>(board.hands.size()));
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM hands WHERE match_id = %1").arg(first)),
              (std::vector<QVariantList>{{static_cast<int>(handsOfTheFirst)}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM matches WHERE ended_at IS NULL")),
              (std::vector<QVariantList>{{1}}));
}

}  // namespace
}  // namespace lajota::record::testing
