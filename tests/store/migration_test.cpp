#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "store/game_database.h"
#include "store/schema_migrations.h"
#include "tests/store/raw_database.h"
#include "tests/store/store_fixture.h"

namespace lajota::store::testing {
namespace {

// A file as the first released version wrote it, made with plain SQL: the
// tables of version 1, one finished match of two hands and a saved match.
const QStringList kVersionOneFile = {
    "CREATE TABLE schema_version (version INTEGER NOT NULL)",
    "INSERT INTO schema_version VALUES (1)",
    "CREATE TABLE matches (id INTEGER PRIMARY KEY, started_at TEXT NOT NULL, ended_at TEXT,"
    " human_name TEXT NOT NULL, mode INTEGER NOT NULL, scoring_rule INTEGER NOT NULL,"
    " start_rule INTEGER NOT NULL, points_limit INTEGER NOT NULL, clockwise INTEGER NOT NULL,"
    " close_only_natural INTEGER NOT NULL, seat0_name TEXT NOT NULL, seat1_name TEXT NOT NULL,"
    " seat2_name TEXT NOT NULL, seat3_name TEXT NOT NULL, score0 INTEGER NOT NULL DEFAULT 0,"
    " score1 INTEGER NOT NULL DEFAULT 0, score2 INTEGER NOT NULL DEFAULT 0,"
    " score3 INTEGER NOT NULL DEFAULT 0, winner_seat INTEGER NOT NULL DEFAULT -1,"
    " human_side_won INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX matches_by_name ON matches"
    " (human_name, ended_at, human_side_won, mode, scoring_rule)",
    "CREATE TABLE hands (id INTEGER PRIMARY KEY, match_id INTEGER NOT NULL,"
    " hand_number INTEGER NOT NULL, played_at TEXT NOT NULL, human_name TEXT NOT NULL,"
    " mode INTEGER NOT NULL, scoring_rule INTEGER NOT NULL, start_rule INTEGER NOT NULL,"
    " points_limit INTEGER NOT NULL, clockwise INTEGER NOT NULL,"
    " close_only_natural INTEGER NOT NULL, seat0_name TEXT NOT NULL, seat1_name TEXT NOT NULL,"
    " seat2_name TEXT NOT NULL, seat3_name TEXT NOT NULL, ending TEXT NOT NULL,"
    " winner_seat INTEGER NOT NULL, points INTEGER NOT NULL, score0 INTEGER NOT NULL,"
    " score1 INTEGER NOT NULL, score2 INTEGER NOT NULL, score3 INTEGER NOT NULL,"
    " UNIQUE (match_id, hand_number))",
    "CREATE INDEX hands_by_name ON hands (human_name, mode, winner_seat, ending, points)",
    "CREATE TABLE saved_match (id INTEGER PRIMARY KEY CHECK (id = 1),"
    " format_version INTEGER NOT NULL, saved_at TEXT NOT NULL, match_id INTEGER NOT NULL,"
    " human_name TEXT NOT NULL, mode INTEGER NOT NULL, scoring_rule INTEGER NOT NULL,"
    " start_rule INTEGER NOT NULL, points_limit INTEGER NOT NULL, clockwise INTEGER NOT NULL,"
    " close_only_natural INTEGER NOT NULL, seat0_name TEXT NOT NULL, seat1_name TEXT NOT NULL,"
    " seat2_name TEXT NOT NULL, seat3_name TEXT NOT NULL, score0 INTEGER NOT NULL,"
    " score1 INTEGER NOT NULL, score2 INTEGER NOT NULL, score3 INTEGER NOT NULL,"
    " state BLOB NOT NULL)",
    "INSERT INTO matches VALUES (7, '2023-11-02T19:00:00.000Z', '2023-11-02T19:40:00.000Z',"
    " 'Ana', 2, 1, 1, 4, 1, 1, 'Ana', 'Oraldo', 'Lirena', 'Ceniro', 4, 1, 4, 1, 2, 1)",
    "INSERT INTO hands VALUES (1, 7, 1, '2023-11-02T19:10:00.000Z', 'Ana', 2, 1, 1, 4, 1, 1,"
    " 'Ana', 'Oraldo', 'Lirena', 'Ceniro', 'closed_won', 1, 1, 0, 1, 0, 1)",
    "INSERT INTO hands VALUES (2, 7, 2, '2023-11-02T19:39:00.000Z', 'Ana', 2, 1, 1, 4, 1, 1,"
    " 'Ana', 'Oraldo', 'Lirena', 'Ceniro', 'cruzada', 2, 4, 4, 1, 4, 1)",
    "INSERT INTO matches (id, started_at, human_name, mode, scoring_rule, start_rule,"
    " points_limit, clockwise, close_only_natural, seat0_name, seat1_name, seat2_name,"
    " seat3_name) VALUES (8, '2023-11-03T18:00:00.000Z', 'Ana', 1, 2, 3, 150, 0, 0, 'Ana',"
    " 'Oraldo', 'Lirena', 'Ceniro')",
    "INSERT INTO saved_match VALUES (1, 3, '2023-11-03T18:05:00.000Z', 8, 'Ana', 1, 2, 3, 150,"
    " 0, 0, 'Ana', 'Oraldo', 'Lirena', 'Ceniro', 0, 12, 0, 30, X'00FF10')",
};

// What version 2 did to that file, and a hint counted in each match.
const QStringList kToVersionTwo = {
    "ALTER TABLE matches ADD COLUMN hints_used INTEGER NOT NULL DEFAULT 0",
    "UPDATE schema_version SET version = 2",
    "UPDATE matches SET hints_used = id - 4",
};

class MigrationTest : public StoreTest {
protected:
    void makeVersionOneFile() {
        RawDatabase raw(databaseFile());
        for (const QString& statement : kVersionOneFile) ASSERT_TRUE(raw.exec(statement));
    }
    void makeVersionTwoFile() {
        makeVersionOneFile();
        RawDatabase raw(databaseFile());
        for (const QString& statement : kToVersionTwo) ASSERT_TRUE(raw.exec(statement));
    }

    int recordedVersion() {
        RawDatabase raw(databaseFile());
        return raw.value(QStringLiteral("SELECT max(version) FROM schema_version")).toInt();
    }

    // The version after this build's last.
    static int nextVersion() { return schemaMigrations().back().version + 1; }
    // The next version adds a column, the one after fills it: run out of
    // order, the second fails.
    static std::vector<Migration> laterMigrations() {
        std::vector<Migration> migrations = schemaMigrations();
        migrations.push_back(
            {nextVersion(), {QStringLiteral("ALTER TABLE hands ADD COLUMN note TEXT")}});
        migrations.push_back(
            {nextVersion() + 1, {QStringLiteral("UPDATE hands SET note = 'from version 1'")}});
        return migrations;
    }
};

TEST_F(MigrationTest, CurrentBuildReadsAVersionOneFile) {
    makeVersionOneFile();
    GameDatabase database(folder());
    ASSERT_EQ(database.outcome(), OpenOutcome::Ok);

    const PlayerStatistics statistics = database.statisticsFor(QStringLiteral("Ana"));
    EXPECT_EQ(statistics.matches, (WinTally{1, 1}));
    EXPECT_EQ(statistics.pairs, (WinTally{1, 1}));
    EXPECT_EQ(statistics.hands.played, 2);
    EXPECT_EQ(statistics.hands.crossed, 1);
    EXPECT_EQ(statistics.pointsScored, 4);
    EXPECT_EQ(statistics.pointsConceded, 1);
    EXPECT_EQ(database.playerNames(), QStringList{QStringLiteral("Ana")});
    // The match of version 1 counts its hints from none.
    EXPECT_TRUE(database.countHint(7));
    EXPECT_EQ(database.hintsUsed(7), 1);

    const std::optional<SavedMatch> saved = database.loadSavedMatch();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->formatVersion, 3);
    EXPECT_EQ(saved->matchId, 8);
    EXPECT_EQ(saved->rules.pointsLimit, 150);
    EXPECT_FALSE(saved->rules.clockwise);
    EXPECT_EQ(saved->scores, (SeatScores{0, 12, 0, 30}));
    EXPECT_EQ(saved->state, QByteArray::fromHex("00ff10"));

    // New rows go in beside the old ones.
    QDateTime clock = firstMoment();
    play(database,
         {QStringLiteral("Ana"), 1, 1, PlayedMatch::End::OtherSide, {{HandEnding::Simple, 1, 1}}},
         clock);
    EXPECT_EQ(database.statisticsFor(QStringLiteral("Ana")).matches, (WinTally{2, 1}));
}

TEST_F(MigrationTest, LaterMigrationsRunOnceAndInOrder) {
    makeVersionOneFile();
    {
        GameDatabase database(folder(), laterMigrations());
        ASSERT_EQ(database.outcome(), OpenOutcome::Ok);
        EXPECT_EQ(database.statisticsFor(QStringLiteral("Ana")).hands.played, 2);
        QDateTime clock = firstMoment();
        play(database,
             {QStringLiteral("Ana"),
              1,
              1,
              PlayedMatch::End::HumanSide,
              {{HandEnding::Simple, 0, 1}}},
             clock);
    }
    EXPECT_EQ(recordedVersion(), nextVersion() + 1);
    {
        // Opened again: the first would fail on its column, the second would fill the new hand.
        GameDatabase again(folder(), laterMigrations());
        ASSERT_EQ(again.outcome(), OpenOutcome::Ok);
    }
    RawDatabase raw(databaseFile());
    const QList<QVariantList> notes =
        raw.rows(QStringLiteral("SELECT note FROM hands ORDER BY match_id, hand_number"));
    ASSERT_EQ(notes.size(), 3);
    EXPECT_EQ(notes[0][0].toString(), QStringLiteral("from version 1"));
    EXPECT_EQ(notes[1][0].toString(), QStringLiteral("from version 1"));
    EXPECT_TRUE(notes[2][0].isNull());
}

TEST_F(MigrationTest, NewFileGetsEveryMigration) {
    {
        GameDatabase database(folder(), laterMigrations());
        ASSERT_EQ(database.outcome(), OpenOutcome::Ok);
    }
    EXPECT_EQ(recordedVersion(), nextVersion() + 1);
    RawDatabase raw(databaseFile());
    EXPECT_TRUE(raw.exec(QStringLiteral("SELECT note FROM hands")));
}

TEST_F(MigrationTest, FailingMigrationLeavesTheFileAsItWas) {
    makeVersionOneFile();
    std::vector<Migration> migrations = schemaMigrations();
    migrations.push_back({nextVersion(),
                          {QStringLiteral("CREATE TABLE extra (x INTEGER)"),
                           QStringLiteral("ALTER TABLE no_such_table ADD COLUMN y TEXT")}});
    {
        GameDatabase database(folder(), migrations);
        EXPECT_EQ(database.outcome(), OpenOutcome::Unavailable);
    }
    EXPECT_EQ(recordedVersion(), 1);
    RawDatabase raw(databaseFile());
    EXPECT_EQ(raw.value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'extra'"))
                  .toInt(),
              0);
    EXPECT_EQ(raw.value(QStringLiteral("SELECT count(*) FROM hands")).toInt(), 2);
}

TEST_F(MigrationTest, FileFromALaterVersionIsUsedAsItIs) {
    makeVersionOneFile();
    {
        RawDatabase raw(databaseFile());
        ASSERT_TRUE(raw.exec(QStringLiteral("UPDATE schema_version SET version = 5")));
    }
    {
        GameDatabase database(folder());
        ASSERT_EQ(database.outcome(), OpenOutcome::Ok);
        EXPECT_EQ(database.statisticsFor(QStringLiteral("Ana")).matches.played, 1);
    }
    EXPECT_EQ(recordedVersion(), 5);
}

// A file of version 2 gains the ratings and the mark of help: its matches
// keep their hints, have no precision and were played without help, and its
// hands are not rated; rating them gives the ended match its precision.
TEST_F(MigrationTest, VersionTwoFileGainsRatingsAndHelp) {
    makeVersionTwoFile();
    {
        GameDatabase database(folder());
        ASSERT_EQ(database.outcome(), OpenOutcome::Ok);
        EXPECT_EQ(database.hintsUsed(7), 3);
        EXPECT_FALSE(database.playedWithHelp(7));
        EXPECT_FALSE(database.matchPrecision(7).has_value());
        const PlayerStatistics ana = database.statisticsFor(QStringLiteral("Ana"));
        EXPECT_EQ(ana.hintsUsed, 3);
        EXPECT_EQ(ana.ratedMatches, 0);
        EXPECT_TRUE(ana.recentPrecision.isEmpty());

        EXPECT_TRUE(database.recordHandRating(7, 1, 4, 3.5));
        EXPECT_FALSE(database.matchPrecision(7).has_value()) << "its second hand is not rated";
        EXPECT_TRUE(database.recordHandRating(7, 2, 6, 4.5));
        EXPECT_EQ(database.matchPrecision(7), 80.0);
        EXPECT_TRUE(database.markPlayedWithHelp(8));
    }
    EXPECT_EQ(recordedVersion(), 3);
    RawDatabase raw(databaseFile());
    EXPECT_EQ(raw.rows(QStringLiteral("SELECT id, hints_used, played_with_help FROM matches"
                                      " ORDER BY id")),
              (QList<QVariantList>{{7, 3, 0}, {8, 4, 1}}));
}

// Damaged files of version 2 are upgraded as far as they can be, and a file
// the upgrade cannot take is left as it was.
TEST_F(MigrationTest, DamagedVersionTwoFiles) {
    const struct {
        const char* name;
        QStringList damage;
        OpenOutcome outcome;
        int version;
    } cases[] = {
        {"matches deleted", {"DROP TABLE matches"}, OpenOutcome::Ok, 3},
        {"hands deleted", {"DROP TABLE hands"}, OpenOutcome::Ok, 3},
        {"every table deleted",
         {"DROP TABLE matches", "DROP TABLE hands", "DROP TABLE saved_match"},
         OpenOutcome::Ok,
         3},
        {"index deleted", {"DROP INDEX matches_by_name"}, OpenOutcome::Ok, 3},
        {"a column of version 3 already there",
         {"ALTER TABLE matches ADD COLUMN played_with_help INTEGER"},
         OpenOutcome::Unavailable,
         2},
    };
    for (const auto& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        QFile::remove(databaseFile());
        makeVersionTwoFile();
        {
            RawDatabase raw(databaseFile());
            for (const QString& statement : damaged.damage) ASSERT_TRUE(raw.exec(statement));
        }
        {
            GameDatabase database(folder());
            EXPECT_EQ(database.outcome(), damaged.outcome);
            if (database.isAvailable()) {
                QDateTime clock = firstMoment();
                const qint64 id = play(database,
                                       {QStringLiteral("Ana"),
                                        1,
                                        1,
                                        PlayedMatch::End::HumanSide,
                                        {{HandEnding::Simple, 0, 1}}},
                                       clock);
                EXPECT_TRUE(database.recordHandRating(id, 1, 2, 1.5));
                EXPECT_TRUE(database.markPlayedWithHelp(id));
                EXPECT_EQ(database.matchPrecision(id), 75.0);
                EXPECT_EQ(database.lostWrites(), 0) << database.firstLostWrite().toStdString();
            }
        }
        EXPECT_EQ(recordedVersion(), damaged.version);
        if (damaged.outcome != OpenOutcome::Ok) {
            RawDatabase raw(databaseFile());
            EXPECT_EQ(raw.rows(QStringLiteral("SELECT id, hints_used FROM matches ORDER BY id")),
                      (QList<QVariantList>{{7, 3}, {8, 4}}));
        }
    }
}

// A file of this version opened by the build before it (its migrations end
// at version 2) is used as it is: its rows read, new ones go in, and the
// marks of this version stay on the rows the older build did not write.
TEST_F(MigrationTest, VersionThreeFileOpensWithTheMigrationsBeforeIt) {
    qint64 rated = 0;
    {
        GameDatabase database(folder());
        ASSERT_EQ(database.outcome(), OpenOutcome::Ok);
        QDateTime clock = firstMoment();
        rated = play(database,
                     {QStringLiteral("Ana"),
                      1,
                      1,
                      PlayedMatch::End::HumanSide,
                      {{HandEnding::Simple, 0, 1}}},
                     clock);
        ASSERT_TRUE(database.recordHandRating(rated, 1, 3, 3));
        ASSERT_TRUE(database.markPlayedWithHelp(rated));
    }
    std::vector<Migration> older = schemaMigrations();
    older.pop_back();
    ASSERT_EQ(older.back().version, 2);
    {
        GameDatabase database(folder(), older);
        ASSERT_EQ(database.outcome(), OpenOutcome::Ok);
        QDateTime clock = firstMoment().addDays(1);
        play(database,
             {QStringLiteral("Ana"),
              1,
              1,
              PlayedMatch::End::OtherSide,
              {{HandEnding::Simple, 1, 1}}},
             clock);
        EXPECT_EQ(database.statisticsFor(QStringLiteral("Ana")).matches, (WinTally{2, 1}));
        EXPECT_EQ(database.lostWrites(), 0) << database.firstLostWrite().toStdString();
    }
    EXPECT_EQ(recordedVersion(), 3);
    GameDatabase database(folder());
    EXPECT_EQ(database.matchPrecision(rated), 100.0);
    EXPECT_TRUE(database.playedWithHelp(rated));
    EXPECT_EQ(database.statisticsFor(QStringLiteral("Ana")).matchesWithHelp, 1);
}

}  // namespace
}  // namespace lajota::store::testing
