#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <vector>

#include "store/hand_row.h"
#include "store/match_row.h"
#include "store/migration.h"
#include "store/open_outcome.h"
#include "store/player_statistics.h"
#include "store/saved_match.h"
#include "store/schema_migrations.h"

namespace lajota::store {

// The game's SQLite database, <folder>/lajota.sqlite: the finished hands and
// matches the statistics are counted from, and the match in progress.
//
// Opening never fails outright. A file that is not a readable SQLite database is
// renamed to lajota.sqlite.damaged-<date> and a new one is made (Recovered). When
// the folder cannot be made or written, or the file cannot be opened for writing,
// the database is Unavailable: every write does nothing and returns false, and
// every read finds nothing. An older file is upgraded in one transaction; if that
// fails the file is left as it was and the database is Unavailable. A file from a
// later version is used as it is. The file uses a write-ahead log; each write is
// one transaction. Never throws.
//
// Each instance has its own connection; use it from the thread that made it.
class GameDatabase {
public:
    // Opens (or makes) the database in `folder`, bringing its schema up to the
    // last of `migrations`.
    explicit GameDatabase(const QString& folder,
                          const std::vector<Migration>& migrations = schemaMigrations());
    ~GameDatabase();
    GameDatabase(const GameDatabase&) = delete;
    GameDatabase& operator=(const GameDatabase&) = delete;

    OpenOutcome outcome() const { return m_outcome; }
    bool isAvailable() const { return m_outcome != OpenOutcome::Unavailable; }
    QString fileName() const { return m_fileName; }
    // Where the unreadable file was kept, when the outcome is Recovered.
    QString damagedFileName() const { return m_damagedFileName; }

    // Records the start of a match (its start time, name, rules and seats) and
    // returns the key its hands and its end are recorded under.
    std::optional<qint64> beginMatch(const MatchRow& match);
    // Records a finished hand. A hand with the same match key and number as one
    // already recorded replaces it, so a hand is never counted twice. A match
    // key without a row (its rows were cleared meanwhile) gets one again.
    bool recordHand(const HandRow& hand);
    // Records the end of a match (the row's id is the key beginMatch gave), and
    // removes the saved match of that key in the same transaction. Recording the
    // same match again replaces its row.
    bool recordMatch(const MatchRow& match);
    // When the match of this key began; an invalid time when it has no row.
    // A restored match records its end with the start it was begun with.
    QDateTime matchStartedAt(qint64 id) const;

    // Replaces the match in progress.
    bool saveMatch(const SavedMatch& match);
    std::optional<SavedMatch> loadSavedMatch() const;
    bool removeSavedMatch();

    PlayerStatistics statisticsFor(const QString& name) const;
    // Every name that has played, the most recently seen first.
    QStringList playerNames() const;
    // Deletes the hands and matches of `name`, and nobody else's.
    bool clearStatistics(const QString& name);

private:
    enum class Connection { Open, Unreadable, Failed };

    OpenOutcome open(const QString& folder, const std::vector<Migration>& migrations);
    Connection connect();
    void disconnect();

    QString m_connectionName;
    QString m_fileName;
    QString m_damagedFileName;
    QSqlDatabase m_database;
    OpenOutcome m_outcome = OpenOutcome::Unavailable;
};

}  // namespace lajota::store
