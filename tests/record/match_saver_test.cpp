// The match in progress is in the database at every restore point, and is
// gone once the match ends or a new one starts.

#include <gtest/gtest.h>

#include <QFile>

#include "engine/run_table.h"
#include "engine/saved_match_text.h"
#include "record/saved_match_row.h"
#include "tests/record/recorded_table.h"

namespace lajota::record::testing {
namespace {

// At each restore point (told after the saver's), what the database holds.
class SavedRowChecker final : public TableEvents {
public:
    SavedRowChecker(const store::GameDatabase& database, const MatchSession& session)
        : m_database(database), m_session(session) {}
    int checked = 0;

    void restorePoint(const RestorePointRecord& point) override {
        ++checked;
        const std::optional<store::SavedMatch> row = m_database.loadSavedMatch();
        ASSERT_TRUE(row.has_value()) << "restore point " << checked;
        EXPECT_EQ(row->matchId, m_session.key());
        EXPECT_EQ(row->state.toStdString(), savedMatchText(point.state().value()))
            << "restore point " << checked;
    }

private:
    const store::GameDatabase& m_database;
    const MatchSession& m_session;
};

class MatchSaverTest : public RecordedTable {
protected:
    MatchSaverTest() : RecordedTable(2) {}
};

TEST_F(MatchSaverTest, EveryRestorePointIsSavedAndTheEndRemovesIt) {
    SavedRowChecker checker(*database, session);
    Game& played = newGame(pairsByPips("Ana"), 61, {&checker});
    SeededHuman human(9);
    ASSERT_TRUE(driven(played, played.start()));
    std::vector<qint64> keys;
    while (played.phase() != Phase::Finished) {
        if (keys.empty() || keys.back() != session.key()) keys.push_back(session.key());
        ASSERT_TRUE(human.act(played));
    }
    EXPECT_GT(checker.checked, 100);
    EXPECT_EQ(keys.size(), 2u);
    EXPECT_FALSE(database->loadSavedMatch().has_value());
}

// What the database holds when a match starts.
class AtMatchStart final : public TableEvents {
public:
    explicit AtMatchStart(const store::GameDatabase& database) : m_database(database) {}
    std::vector<bool> savedMatchThere;
    void matchStarted(const SettingsValues&, const SeatNames&) override {
        savedMatchThere.push_back(m_database.loadSavedMatch().has_value());
    }

private:
    const store::GameDatabase& m_database;
};

TEST_F(MatchSaverTest, ANewMatchRemovesTheSavedOne) {
    AtMatchStart atStart(*database);
    Game& played = newGame(pairsByPips("Ana"), 62, {&atStart});
    SeededHuman human(11);
    ASSERT_TRUE(driven(played, played.start()));
    ASSERT_TRUE(database->loadSavedMatch().has_value());
    const qint64 first = database->loadSavedMatch()->matchId;
    while (!played.newGameCommandEnabled()) ASSERT_TRUE(human.act(played));
    ASSERT_TRUE(driven(played, played.newGameCommand()));
    EXPECT_EQ(atStart.savedMatchThere, (std::vector<bool>{false, false}));
    // Saved again at the new match's first restore point, under its own key.
    const std::optional<store::SavedMatch> now = database->loadSavedMatch();
    ASSERT_TRUE(now.has_value());
    EXPECT_NE(now->matchId, first);
    EXPECT_EQ(now->matchId, session.key());
}

TEST_F(MatchSaverTest, AGameWithoutADatabaseGoesOn) {
    // A folder that cannot be made: a file stands in its way.
    QFile blocker(folder.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    store::GameDatabase unavailable(folder.filePath(QStringLiteral("blocker/inner")));
    ASSERT_FALSE(unavailable.isAvailable());
    MatchSession lostSession;
    StatisticsRecorder lostRecorder(unavailable, lostSession, clock);
    MatchSaver lostSaver(unavailable, lostSession, clock);
    SeededRandom seeded(63);
    Game played(board, seeded, pairsByPips("Ana"));
    played.addListener(board);
    played.addListener(lostRecorder);
    played.addListener(lostSaver);
    SeededHuman human(10);
    ASSERT_TRUE(driven(played, played.start()));
    ASSERT_TRUE(played.savedState().has_value());
    EXPECT_FALSE(lostSaver.save(*played.savedState()));
    ASSERT_TRUE(lajota::testing::playToTheEnd(played, human));
    EXPECT_EQ(board.matches.size(), 2u);
    EXPECT_EQ(lostSession.key(), 0);
}

}  // namespace
}  // namespace lajota::record::testing
