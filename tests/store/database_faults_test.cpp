// The database under faults that are not damage: a file another process keeps
// locked, a log that cannot be opened, tables deleted behind the program's
// back, a full disk. Nothing is set aside that SQLite can still read, and every
// write that is lost is counted, the first one told.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <csignal>
#include <functional>
#include <memory>

#include "store/game_database.h"
#include "store/store_texts.h"
#include "tests/store/raw_database.h"
#include "tests/store/store_fixture.h"

namespace lajota::store::testing {
namespace {

class DatabaseFaultsTest : public StoreTest {
protected:
    // A database with one finished match of Ana's, closed again.
    void makeDatabase() {
        GameDatabase database(folder());
        ASSERT_EQ(database.outcome(), OpenOutcome::Ok);
        QDateTime clock = firstMoment();
        play(database, anasMatch(), clock);
    }

    static PlayedMatch anasMatch() {
        return {
            QStringLiteral("Ana"), 1, 1, PlayedMatch::End::HumanSide, {{HandEnding::Simple, 0, 1}}};
    }

    // Another connection in the middle of a write until it is let go: with the
    // whole file locked (no one else may read it), or only its writes.
    enum class Hold { WholeFile, Writes };
    std::unique_ptr<RawDatabase> holdLock(Hold hold) {
        auto holder = std::make_unique<RawDatabase>(databaseFile());
        if (hold == Hold::WholeFile)
            holder->exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
        holder->exec(QStringLiteral("BEGIN IMMEDIATE"));
        holder->exec(QStringLiteral("CREATE TABLE held (x)"));
        return holder;
    }

    QStringList damagedFiles() const {
        return folderEntries().filter(QRegularExpression(QStringLiteral("\\.damaged-")));
    }
};

// What keeps a sound file from being opened now; what each returns lives
// until the database has been opened.
class KeptFileTest : public DatabaseFaultsTest {
public:
    std::shared_ptr<void> lockHeldByAnother() { return holdLock(Hold::WholeFile); }
    std::shared_ptr<void> logIsAFolder() {
        QFile::remove(databaseFile() + QStringLiteral("-wal"));
        QFile::remove(databaseFile() + QStringLiteral("-shm"));
        EXPECT_TRUE(QDir().mkpath(databaseFile() + QStringLiteral("-wal")));
        return nullptr;
    }
};

TEST_F(KeptFileTest, FileThatCannotBeOpenedNowIsKeptAsItIsAndNothingIsSaved) {
    const struct {
        const char* name;
        std::shared_ptr<void> (KeptFileTest::*fault)();
    } cases[] = {
        {"locked by another connection", &KeptFileTest::lockHeldByAnother},
        {"its log is a folder", &KeptFileTest::logIsAFolder},
    };
    for (const auto& kept : cases) {
        SCOPED_TRACE(kept.name);
        QDir(folder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder()));
        makeDatabase();
        const QByteArray before = readFile(databaseFile());
        {
            const std::shared_ptr<void> fault = (this->*kept.fault)();
            GameDatabase database(folder());
            EXPECT_EQ(database.outcome(), OpenOutcome::Kept);
            EXPECT_FALSE(database.isAvailable());
            EXPECT_EQ(openNotice(database.outcome()), QString::fromUtf8(texts::kStatisticsKept));
            EXPECT_FALSE(
                database.beginMatch(matchStart(QStringLiteral("Bia"), 1, 1, firstMoment())));
            EXPECT_EQ(database.lostWrites(), 0) << "writes to a database not open are not lost";
        }
        EXPECT_TRUE(damagedFiles().isEmpty()) << damagedFiles().join(' ').toStdString();
        EXPECT_EQ(readFile(databaseFile()), before);
        // Once the fault is gone, the file opens with its rows.
        QDir(databaseFile() + QStringLiteral("-wal")).removeRecursively();
        GameDatabase again(folder());
        EXPECT_EQ(again.outcome(), OpenOutcome::Ok);
        EXPECT_EQ(again.statisticsFor(QStringLiteral("Ana")).matches, (WinTally{1, 1}));
    }
}

TEST_F(DatabaseFaultsTest, TablesDeletedFromAFileOfThisVersionAreMadeAgain) {
    const QStringList dropped[] = {
        {QStringLiteral("hands")},
        {QStringLiteral("saved_match")},
        {QStringLiteral("matches"), QStringLiteral("hands"), QStringLiteral("saved_match")},
    };
    for (const QStringList& tables : dropped) {
        SCOPED_TRACE(tables.join(' ').toStdString());
        QFile::remove(databaseFile());
        makeDatabase();
        {
            RawDatabase raw(databaseFile());
            for (const QString& table : tables) raw.exec(QStringLiteral("DROP TABLE ") + table);
        }
        GameDatabase database(folder());
        ASSERT_EQ(database.outcome(), OpenOutcome::Ok);
        QDateTime clock = firstMoment();
        play(database, anasMatch(), clock);
        SavedMatch saved;
        saved.matchId = 1;
        saved.state = QByteArray("state");
        EXPECT_TRUE(database.saveMatch(saved));
        EXPECT_EQ(database.lostWrites(), 0) << database.firstLostWrite().toStdString();
        const int kept = tables.contains(QStringLiteral("matches")) ? 1 : 2;
        EXPECT_EQ(database.statisticsFor(QStringLiteral("Ana")).matches.played, kept);
        // The indexes come back with their tables.
        RawDatabase raw(databaseFile());
        EXPECT_EQ(raw.value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type ="
                                           " 'index' AND name IN ('hands_by_name',"
                                           " 'matches_by_name')"))
                      .toInt(),
                  2);
    }
}

// The file cannot grow beyond `bytes` while this lives: writes fail as on a
// full disk (with EFBIG rather than a signal).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_before{};
    void (*m_signal)(int) = SIG_DFL;
};

// What makes writes fail once the database is open.
class LostWriteTest : public DatabaseFaultsTest {
public:
    std::shared_ptr<void> diskFull() {
        // The log's index is already made; the log cannot take one page.
        return std::make_shared<FileSizeLimit>(4096);
    }
    std::shared_ptr<void> lockTakenByAnother() { return holdLock(Hold::Writes); }
    std::shared_ptr<void> tablesDeletedMeanwhile() {
        RawDatabase raw(databaseFile());
        for (const char* table : {"matches", "hands", "saved_match"}) {
            raw.exec(QStringLiteral("DROP TABLE ") + QLatin1String(table));
        }
        return nullptr;
    }
};

TEST_F(LostWriteTest, EveryLostWriteIsCountedAndTheFirstIsTold) {
    const struct {
        const char* name;
        std::shared_ptr<void> (LostWriteTest::*fault)();
    } cases[] = {
        {"disk full", &LostWriteTest::diskFull},
        {"lock taken by another connection", &LostWriteTest::lockTakenByAnother},
        {"tables deleted while open", &LostWriteTest::tablesDeletedMeanwhile},
    };
    for (const auto& lost : cases) {
        SCOPED_TRACE(lost.name);
        QDir(folder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder()));
        makeDatabase();
        GameDatabase database(folder());
        ASSERT_EQ(database.outcome(), OpenOutcome::Ok);
        int told = 0;
        database.setFirstLostWriteHandler([&told] { ++told; });
        const std::shared_ptr<void> fault = (this->*lost.fault)();

        EXPECT_FALSE(database.beginMatch(matchStart(QStringLiteral("Bia"), 1, 1, firstMoment())));
        SavedMatch saved;
        saved.matchId = 1;
        saved.state = QByteArray(64 * 1024, 'x');
        EXPECT_FALSE(database.saveMatch(saved));
        EXPECT_EQ(database.lostWrites(), 2);
        EXPECT_EQ(told, 1);
        EXPECT_FALSE(database.firstLostWrite().isEmpty());
    }
}

}  // namespace
}  // namespace lajota::store::testing
