#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>

#include "store/game_database.h"
#include "store/store_texts.h"
#include "tests/store/raw_database.h"
#include "tests/store/store_fixture.h"

namespace lajota::store::testing {
namespace {

const QRegularExpression kDamagedName(
    QStringLiteral("^lajota\\.sqlite\\.damaged-\\d{4}-\\d{2}-\\d{2}(-\\d+)?$"));

class DatabaseOpenTest : public StoreTest {
protected:
    // A real database with a few matches in it, closed again.
    void makeFilledDatabase() {
        GameDatabase database(folder());
        ASSERT_EQ(database.outcome(), OpenOutcome::Ok);
        QDateTime clock = firstMoment();
        for (int match = 0; match < 40; ++match) {
            play(database,
                 {QStringLiteral("Ana"),
                  1,
                  1,
                  PlayedMatch::End::HumanSide,
                  {{HandEnding::Simple, 0, 1}, {HandEnding::Crossed, 0, 4}}},
                 clock);
        }
    }

    // The new database takes a whole match and counts it.
    static void expectWorking(GameDatabase& database) {
        QDateTime clock = firstMoment();
        play(database,
             {QStringLiteral("Bia"),
              2,
              1,
              PlayedMatch::End::HumanSide,
              {{HandEnding::Carroca, 2, 2}}},
             clock);
        const PlayerStatistics statistics = database.statisticsFor(QStringLiteral("Bia"));
        EXPECT_EQ(statistics.matches, (WinTally{1, 1}));
        EXPECT_EQ(statistics.hands.carroca, 1);
    }

    QStringList damagedFiles() const { return folderEntries().filter(kDamagedName); }
};

TEST_F(DatabaseOpenTest, NewFolderGivesAnEmptyWorkingDatabaseInWalMode) {
    const QString nested = path(QStringLiteral("data/Quelvo/Lajota"));
    {
        GameDatabase database(nested);
        EXPECT_EQ(database.outcome(), OpenOutcome::Ok);
        EXPECT_TRUE(database.isAvailable());
        EXPECT_TRUE(openNotice(database.outcome()).isEmpty());
        EXPECT_EQ(database.fileName(), QDir(nested).filePath(QStringLiteral("lajota.sqlite")));
        EXPECT_TRUE(database.playerNames().isEmpty());
        expectWorking(database);
    }
    RawDatabase raw(QDir(nested).filePath(QStringLiteral("lajota.sqlite")));
    EXPECT_EQ(raw.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    EXPECT_EQ(raw.value(QStringLiteral("SELECT version FROM schema_version")).toInt(), 3);
}

TEST_F(DatabaseOpenTest, ReopeningKeepsTheRows) {
    makeFilledDatabase();
    GameDatabase database(folder());
    EXPECT_EQ(database.outcome(), OpenOutcome::Ok);
    EXPECT_EQ(database.statisticsFor(QStringLiteral("Ana")).matches, (WinTally{40, 40}));
}

TEST_F(DatabaseOpenTest, TwoConnectionsToOneFileLiveSideBySide) {
    GameDatabase first(folder());
    {
        GameDatabase second(folder());
        EXPECT_EQ(second.outcome(), OpenOutcome::Ok);
        expectWorking(second);
    }
    // The first connection still works after the second one's is removed.
    EXPECT_EQ(first.statisticsFor(QStringLiteral("Bia")).matches, (WinTally{1, 1}));
}

TEST_F(DatabaseOpenTest, EmptyFileIsTakenAsANewDatabase) {
    writeFile(databaseFile(), QByteArray());
    GameDatabase database(folder());
    EXPECT_EQ(database.outcome(), OpenOutcome::Ok);
    EXPECT_TRUE(damagedFiles().isEmpty());
    expectWorking(database);
}

// The ways a file can fail to be a readable database.
struct DamagedCase {
    const char* name;
    std::function<QByteArray(const QByteArray& realDatabase)> contents;
};

QByteArray noise(qsizetype size) {
    QByteArray bytes(size, '\0');
    quint32 state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

const DamagedCase kDamagedCases[] = {
    {"random bytes", [](const QByteArray&) { return noise(8192); }},
    {"text file",
     [](const QByteArray&) {
         return QByteArray("Lajota\nestatísticas do jogador: 12 partidas, 7 vitórias\n");
     }},
    {"cut to its first half", [](const QByteArray& real) { return real.left(real.size() / 2); }},
    {"cut inside the first page", [](const QByteArray& real) { return real.left(100); }},
    {"cut inside the header", [](const QByteArray& real) { return real.left(10); }},
    {"header then noise",
     [](const QByteArray& real) { return real.left(16) + noise(real.size() - 16); }},
    {"pages overwritten after the first",
     [](const QByteArray& real) { return real.left(4096) + noise(real.size() - 4096); }},
};

TEST_F(DatabaseOpenTest, UnreadableFileIsKeptAsideAndANewOneMadeOnce) {
    makeFilledDatabase();
    const QByteArray real = readFile(databaseFile());
    ASSERT_GT(real.size(), 4 * 4096) << "the filled database should span several pages";
    // The settings that --settings-dir keeps beside the database.
    const QString settings = path(QStringLiteral("Lajota.ini"));
    const QByteArray settingsText("[Opc]\nTipoJogo=2\n");
    writeFile(settings, settingsText);

    for (const DamagedCase& damage : kDamagedCases) {
        SCOPED_TRACE(damage.name);
        for (const QString& name : damagedFiles()) QFile::remove(path(name));
        const QByteArray contents = damage.contents(real);
        writeFile(databaseFile(), contents);
        {
            GameDatabase database(folder());
            ASSERT_EQ(database.outcome(), OpenOutcome::Recovered);
            EXPECT_EQ(openNotice(database.outcome()),
                      QString::fromUtf8(texts::kStatisticsUnreadable));
            const QStringList kept = damagedFiles();
            ASSERT_EQ(kept.size(), 1);
            EXPECT_EQ(database.damagedFileName(), path(kept.front()));
            EXPECT_EQ(readFile(database.damagedFileName()), contents);
            EXPECT_TRUE(database.statisticsFor(QStringLiteral("Ana")).matches.played == 0);
            expectWorking(database);
        }
        // Said once: the new file opens normally and keeps what was written.
        GameDatabase again(folder());
        EXPECT_EQ(again.outcome(), OpenOutcome::Ok);
        EXPECT_EQ(damagedFiles().size(), 1);
        EXPECT_EQ(again.statisticsFor(QStringLiteral("Bia")).matches, (WinTally{1, 1}));
        EXPECT_EQ(readFile(settings), settingsText);
    }
}

TEST_F(DatabaseOpenTest, SecondDamagedFileOnOneDayGetsANumber) {
    for (int round = 1; round <= 3; ++round) {
        writeFile(databaseFile(), "not a database");
        GameDatabase database(folder());
        ASSERT_EQ(database.outcome(), OpenOutcome::Recovered);
        EXPECT_EQ(damagedFiles().size(), round);
        if (round > 1) {
            EXPECT_TRUE(database.damagedFileName().endsWith('-' + QString::number(round)))
                << database.damagedFileName().toStdString();
        }
    }
}

// Folders that cannot hold the database, whoever runs the test (root included).
class UnavailableDatabaseTest : public DatabaseOpenTest {
public:
    QString folderUnderAFile() {
        writeFile(path(QStringLiteral("file")), "a file, not a folder");
        return path(QStringLiteral("file/sub"));
    }
    QString folderWhoseDatabaseIsAFolder() {
        QDir(folder()).mkdir(QStringLiteral("lajota.sqlite"));
        return folder();
    }
    QString noFolder() { return {}; }
};

struct UnavailableCase {
    const char* name;
    QString (UnavailableDatabaseTest::*folder)();
};

TEST_F(UnavailableDatabaseTest, PlaysOnWithoutSavingAndSaysSo) {
    const UnavailableCase cases[] = {
        {"folder under a regular file", &UnavailableDatabaseTest::folderUnderAFile},
        {"database path is a folder", &UnavailableDatabaseTest::folderWhoseDatabaseIsAFolder},
        {"no folder given", &UnavailableDatabaseTest::noFolder},
    };
    for (const UnavailableCase& place : cases) {
        SCOPED_TRACE(place.name);
        const QString where = (this->*place.folder)();
        GameDatabase database(where);
        EXPECT_EQ(database.outcome(), OpenOutcome::Unavailable);
        EXPECT_FALSE(database.isAvailable());
        EXPECT_EQ(openNotice(database.outcome()), QString::fromUtf8(texts::kCannotSave));

        MatchRow match = matchStart(QStringLiteral("Ana"), 1, 1, firstMoment());
        EXPECT_FALSE(database.beginMatch(match).has_value());
        match.id = 1;
        match.endedAt = firstMoment().addSecs(600);
        match.humanSideWon = true;
        EXPECT_FALSE(database.recordMatch(match));
        HandRow hand;
        hand.matchId = 1;
        hand.humanName = QStringLiteral("Ana");
        hand.winnerSeat = 0;
        hand.points = 1;
        EXPECT_FALSE(database.recordHand(hand));
        SavedMatch saved;
        saved.state = QByteArray("state");
        EXPECT_FALSE(database.saveMatch(saved));
        EXPECT_FALSE(database.removeSavedMatch());
        EXPECT_FALSE(database.clearStatistics(QStringLiteral("Ana")));

        EXPECT_FALSE(database.loadSavedMatch().has_value());
        EXPECT_TRUE(database.playerNames().isEmpty());
        const PlayerStatistics statistics = database.statisticsFor(QStringLiteral("Ana"));
        EXPECT_EQ(statistics.name, QStringLiteral("Ana"));
        EXPECT_EQ(statistics.matches.played, 0);
        EXPECT_EQ(statistics.hands.played, 0);
    }
    // Nothing was made where the database could not go.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("file/sub"))));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("lajota.sqlite"))).isDir());
}

}  // namespace
}  // namespace lajota::store::testing
