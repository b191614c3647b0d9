#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "store/hand_row.h"
#include "store/match_row.h"
#include "store/migration.h"
#include "store/open_outcome.h"
#include "store/player_statistics.h"
#include "store/saved_match.h"
#include "store/schema_migrations.h"

class QSqlQuery;

namespace lajota::store {

// The game's SQLite database, <folder>/lajota.sqlite: the finished hands and
// matches the statistics are counted from, and the match in progress.
//
// Opening never fails outright. A file that SQLite says is not a database, or is
// damaged, is renamed to lajota.sqlite.damaged-<date> and a new one is made
// (Recovered). A file that stays locked by another process past a short wait, or
// whose write-ahead log cannot be opened or made, is left as it is (Kept). When the
// folder cannot be made or written, or the file cannot be opened for writing,
// the database is Unavailable. Kept or Unavailable, every write does nothing
// and returns false, and every read finds nothing. An older file is upgraded in
// one transaction; if that fails the file is left as it was and the database is
// Unavailable. A file that lacks some of the tables or indexes of its version
// gets them made again before it is upgraded; a file from a later version is
// used as it is.
// The file uses a write-ahead log; each write is one transaction, and waits a
// short while for a lock another process holds. A write that fails once the
// database is open (a full disk, a lock held too long, a file changed behind
// its back) is counted, and the first one of each run is told to the handler
// given. Never throws.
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
    bool isAvailable() const {
        return m_outcome == OpenOutcome::Ok || m_outcome == OpenOutcome::Recovered;
    }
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
    // One more hint shown in the match of this key; recording its end keeps
    // the count.
    bool countHint(qint64 matchId);
    // The hints counted in the match of this key, 0 without a row.
    int hintsUsed(qint64 matchId) const;
    // A move was taken back in the match of this key: it was played with
    // help. Recording its end keeps the mark.
    bool markPlayedWithHelp(qint64 matchId);
    bool playedWithHelp(qint64 matchId) const;
    // The human's rated decisions in a recorded hand and their score (each a
    // good move 1, an inaccurate one 0.5, a mistake 0). Once every hand of an
    // ended match is rated, its precision is 100 * score / decisions over its
    // hands; it stays unknown while a hand is not rated, or when no decision
    // was rated. False for a hand without a row, or figures out of range.
    bool recordHandRating(qint64 matchId, int handNumber, int decisions, double score);
    // The precision of the match of this key (0 to 100); none until known.
    std::optional<double> matchPrecision(qint64 matchId) const;
    // When the match of this key began; an invalid time when it has no row.
    // A restored match records its end with the start it was begun with.
    QDateTime matchStartedAt(qint64 id) const;
    // The recorded hands of the match of this key, by their number.
    std::vector<HandRow> handsOf(qint64 matchId) const;

    // Replaces the match in progress.
    bool saveMatch(const SavedMatch& match);
    std::optional<SavedMatch> loadSavedMatch() const;
    bool removeSavedMatch();

    // The writes that failed on an open database, and why the first one did.
    int lostWrites() const { return m_lostWrites; }
    QString firstLostWrite() const { return m_firstLostWrite; }
    // Called once, at the first write that fails on an open database.
    void setFirstLostWriteHandler(std::function<void()> handler) {
        m_onFirstLostWrite = std::move(handler);
    }

    PlayerStatistics statisticsFor(const QString& name) const;
    // Every name that has played, the most recently seen first.
    QStringList playerNames() const;
    // Deletes the hands and matches of `name`, and nobody else's.
    bool clearStatistics(const QString& name);

private:
    // Open; damaged (set it aside); kept as it is (locked, or its log cannot be
    // opened); failed otherwise.
    enum class Connection { Open, Unreadable, Kept, Failed };

    static constexpr std::chrono::milliseconds kBusyTimeout{1000};

    OpenOutcome open(const QString& folder, const std::vector<Migration>& migrations);
    Connection connect();
    void disconnect();
    // Sets the precision of the match of this key from its hands' ratings,
    // once it has ended.
    static bool updatePrecision(QSqlQuery& query, qint64 matchId);
    // Counts a write that failed, telling the first; returns false.
    bool lost(const QSqlError& error);
    // Runs an UPDATE of one match row whose only value is the match's id:
    // true when exactly that row changed.
    bool updateMatch(qint64 matchId, const QString& statement);

    QString m_connectionName;
    QString m_fileName;
    QString m_damagedFileName;
    QSqlDatabase m_database;
    OpenOutcome m_outcome = OpenOutcome::Unavailable;
    int m_lostWrites = 0;
    QString m_firstLostWrite;
    std::function<void()> m_onFirstLostWrite;
};

}  // namespace lajota::store
