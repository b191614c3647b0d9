#include <gtest/gtest.h>

#include "store/game_database.h"
#include "tests/store/raw_database.h"
#include "tests/store/store_fixture.h"

namespace lajota::store::testing {
namespace {

class SavedMatchTest : public StoreTest {
protected:
    // A match in progress with a state of every byte value, about 10 KB.
    static SavedMatch inProgress(qint64 matchId) {
        SavedMatch match;
        match.formatVersion = 2;
        match.savedAt = QDateTime(QDate(2024, 3, 1), QTime(21, 15, 30, 250), Qt::UTC);
        match.matchId = matchId;
        match.humanName = QStringLiteral("Zé");
        match.rules = {2, 2, 3, 150, false, false};
        match.seatNames = {QStringLiteral("Zé"), QStringLiteral("Oraldo"), QStringLiteral("Lirena"),
                           QStringLiteral("Ceniro")};
        match.scores = {35, 80, 35, 80};
        for (int index = 0; index < 10240; ++index) {
            match.state.append(static_cast<char>(index % 256));
        }
        return match;
    }

    int savedRows() {
        RawDatabase raw(databaseFile());
        return raw.value(QStringLiteral("SELECT count(*) FROM saved_match")).toInt();
    }
};

TEST_F(SavedMatchTest, NothingSavedAtFirst) {
    GameDatabase database(folder());
    EXPECT_FALSE(database.loadSavedMatch().has_value());
}

TEST_F(SavedMatchTest, RoundTripKeepsEveryField) {
    const SavedMatch saved = inProgress(12);
    {
        GameDatabase database(folder());
        ASSERT_TRUE(database.saveMatch(saved));
        EXPECT_EQ(database.loadSavedMatch(), saved);
    }
    // And in the next session.
    GameDatabase later(folder());
    const std::optional<SavedMatch> loaded = later.loadSavedMatch();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, saved);
    EXPECT_EQ(loaded->savedAt.toMSecsSinceEpoch(), saved.savedAt.toMSecsSinceEpoch());
}

TEST_F(SavedMatchTest, SavingAgainReplacesTheOneSavedMatch) {
    GameDatabase database(folder());
    ASSERT_TRUE(database.saveMatch(inProgress(12)));
    SavedMatch next = inProgress(13);
    next.scores = {1, 2, 1, 2};
    next.state = QByteArray("later");
    ASSERT_TRUE(database.saveMatch(next));
    EXPECT_EQ(database.loadSavedMatch(), next);
    EXPECT_EQ(savedRows(), 1);
}

TEST_F(SavedMatchTest, EmptyStateIsKeptAsEmpty) {
    GameDatabase database(folder());
    SavedMatch saved = inProgress(3);
    saved.state.clear();
    ASSERT_TRUE(database.saveMatch(saved));
    const std::optional<SavedMatch> loaded = database.loadSavedMatch();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->state.isEmpty());
}

TEST_F(SavedMatchTest, RemovedWhenAskedAndWhenItsMatchIsRecorded) {
    GameDatabase database(folder());
    ASSERT_TRUE(database.saveMatch(inProgress(12)));
    ASSERT_TRUE(database.removeSavedMatch());
    EXPECT_FALSE(database.loadSavedMatch().has_value());
    EXPECT_TRUE(database.removeSavedMatch());  // nothing left to remove is no failure

    // Recording the end of another match leaves the saved one alone...
    MatchRow match = matchStart(QStringLiteral("Zé"), 2, 2, firstMoment());
    const std::optional<qint64> id = database.beginMatch(match);
    ASSERT_TRUE(id.has_value());
    ASSERT_TRUE(database.saveMatch(inProgress(*id + 1)));
    match.id = *id;
    match.endedAt = firstMoment().addSecs(900);
    ASSERT_TRUE(database.recordMatch(match));
    EXPECT_TRUE(database.loadSavedMatch().has_value());
    // ...while recording the end of the saved one removes it with the same write.
    ASSERT_TRUE(database.saveMatch(inProgress(*id)));
    ASSERT_TRUE(database.recordMatch(match));
    EXPECT_FALSE(database.loadSavedMatch().has_value());
}

}  // namespace
}  // namespace lajota::store::testing
