// lajota-sim --stats-db when the game database cannot take what it is given:
// the run ends with status 1 instead of 0 with nothing stored, and a file of
// this version that lost its tables gets them back and takes the matches.

#include <gtest/gtest.h>

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <functional>
#include <memory>
#include <string>

#include "store/game_database.h"
#include "tests/sim/sim_process.h"

namespace lajota::testing {
namespace {

// A connection of the test's own to the database file, alive as long as it is kept.
class Connection {
public:
    explicit Connection(const QString& folder)
        : m_name(QUuid::createUuid().toString()),
          m_database(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name)) {
        m_database.setDatabaseName(QDir(folder).filePath(QStringLiteral("lajota.sqlite")));
        EXPECT_TRUE(m_database.open());
    }
    ~Connection() {
        m_database.close();
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void exec(const char* statement) {
        QSqlQuery query(m_database);
        EXPECT_TRUE(query.exec(QString::fromLatin1(statement))) << statement;
    }

private:
    QString m_name;
    QSqlDatabase m_database;
};

struct StoreFault {
    const char* name;
    // Readies the folder's database; what it returns lives while the simulator runs.
    std::function<std::shared_ptr<Connection>(const QString& folder)> make;
    // Run by the simulator's shell first.
    const char* shell;
    int status;
};

TEST(StatsDbFaults, ALostWriteEndsTheRunWithStatusOne) {
    const StoreFault faults[] = {
        {"disk full (the files may not grow past 100 KB)", [](const QString&) { return nullptr; },
         "trap '' XFSZ; ulimit -f 200", 1},
        {"writes refused by the file",
         [](const QString& folder) {
             Connection(folder).exec(
                 "CREATE TRIGGER no_hands BEFORE INSERT ON hands"
                 " BEGIN SELECT RAISE(ABORT, 'refused'); END");
             return nullptr;
         },
         "", 1},
        {"locked by another program",
         [](const QString& folder) {
             auto holder = std::make_shared<Connection>(folder);
             holder->exec("PRAGMA locking_mode = EXCLUSIVE");
             holder->exec("BEGIN IMMEDIATE");
             holder->exec("CREATE TABLE held (x)");
             return holder;
         },
         "", 1},
        {"tables deleted",
         [](const QString& folder) {
             Connection connection(folder);
             connection.exec("DROP TABLE hands");
             connection.exec("DROP TABLE matches");
             return nullptr;
         },
         "", 0},
    };
    for (const StoreFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        { store::GameDatabase made(dir.path()); }
        SimRun run;
        {
            const std::shared_ptr<Connection> held = fault.make(dir.path());
            run =
                runSim("--seed 3 --matches 40 --stats-db " + dir.path().toStdString(), fault.shell);
        }
        EXPECT_EQ(run.status, fault.status);
        if (fault.status == 0) {
            store::GameDatabase database(dir.path());
            ASSERT_EQ(database.playerNames().size(), 1);
            EXPECT_EQ(database.statisticsFor(database.playerNames().front()).matches.played, 40);
        }
    }
}

}  // namespace
}  // namespace lajota::testing
