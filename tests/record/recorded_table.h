#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>
#include <QVariant>
#include <memory>
#include <vector>

#include "engine/game.h"
#include "record/match_saver.h"
#include "record/statistics_recorder.h"
#include "store/game_database.h"
#include "tests/support/played_match.h"

namespace lajota::record::testing {

using lajota::testing::MatchesBoard;
using lajota::testing::SeededHuman;

// A clock that starts at a fixed moment and moves on a second at each reading.
class TickingClock {
public:
    QDateTime operator()() {
        m_now = m_now.addSecs(1);
        return m_now;
    }

private:
    QDateTime m_now = QDateTime(QDate(2024, 5, 1), QTime(18, 0), Qt::UTC);
};

// The scores the game holds when each hand is told to have ended.
class ScoresAtHandEnd final : public TableEvents {
public:
    void follow(const Game& game) { m_game = &game; }
    std::vector<Scores> scores;
    void handEnded(const HandEndRecord&) override { scores.push_back(m_game->state().scores); }

private:
    const Game* m_game = nullptr;
};

// A game whose events are recorded in a database in a folder of its own, on a
// board that plays `matches` matches, and the rows read behind the store's back.
class RecordedTable : public ::testing::Test {
protected:
    explicit RecordedTable(int matches = 1) : board(matches) {}

    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        database = std::make_unique<store::GameDatabase>(folder.path());
        ASSERT_TRUE(database->isAvailable());
        recorder = std::make_unique<StatisticsRecorder>(*database, session, clock);
        saver = std::make_unique<MatchSaver>(*database, session, clock);
    }

    // A new game on the board, followed by the recorder, the saver and `extra`.
    Game& newGame(const SettingsValues& settings, std::uint32_t seed,
                  std::vector<TableEvents*> extra = {}) {
        game.reset();
        random = std::make_unique<SeededRandom>(seed);
        game = std::make_unique<Game>(board, *random, settings);
        game->addListener(board);
        game->addListener(scoresAtHandEnd);
        game->addListener(*recorder);
        game->addListener(*saver);
        for (TableEvents* listener : extra) game->addListener(*listener);
        scoresAtHandEnd.follow(*game);
        return *game;
    }

    // Every row of a query, read with a connection of the test's own.
    std::vector<QVariantList> rows(const QString& query) const {
        std::vector<QVariantList> found;
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            raw.setDatabaseName(database->fileName());
            EXPECT_TRUE(raw.open());
            QSqlQuery read(raw);
            EXPECT_TRUE(read.exec(query)) << query.toStdString();
            while (read.next()) {
                QVariantList row;
                for (int column = 0; column < read.record().count(); ++column) {
                    row.append(read.value(column));
                }
                found.push_back(row);
            }
        }
        QSqlDatabase::removeDatabase(name);
        return found;
    }

    QTemporaryDir folder;
    TickingClock ticking;
    Clock clock = [this] { return ticking(); };
    MatchesBoard board;
    ScoresAtHandEnd scoresAtHandEnd;
    std::unique_ptr<store::GameDatabase> database;
    MatchSession session;
    std::unique_ptr<StatisticsRecorder> recorder;
    std::unique_ptr<MatchSaver> saver;
    std::unique_ptr<SeededRandom> random;
    std::unique_ptr<Game> game;
};

// The settings of a match in pairs counted by pips, with the human named.
inline SettingsValues pairsByPips(const char* human) {
    SettingsValues settings;
    settings.TipoJogo = 2;
    settings.TipoRegra = 2;
    settings.TipoInicio = 3;
    settings.PontosLimit = 60;
    settings.SentidoHorario = false;
    settings.names = {human, "Oraldo", "Lirena", "Ceniro"};
    return settings;
}

}  // namespace lajota::record::testing
