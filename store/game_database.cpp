#include "store/game_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include "store/damaged_file.h"
#include "store/data_folder.h"
#include "store/migration.h"
#include "store/sql_transaction.h"
#include "store/statistics_query.h"
#include "store/stored_time.h"

namespace lajota::store {
namespace {

// The columns of the rules and the seat names, in the order bindRulesAndSeats binds them.
const QStringList& rulesAndSeatsColumns() {
    static const QStringList columns = {
        QStringLiteral("mode"),       QStringLiteral("scoring_rule"),
        QStringLiteral("start_rule"), QStringLiteral("points_limit"),
        QStringLiteral("clockwise"),  QStringLiteral("close_only_natural"),
        QStringLiteral("seat0_name"), QStringLiteral("seat1_name"),
        QStringLiteral("seat2_name"), QStringLiteral("seat3_name")};
    return columns;
}

// Reads the columns of rulesAndSeatsColumns(), in their order, from `next`.
template <typename Next>
void readRulesAndSeats(Next& next, MatchRules& rules, SeatNames& names) {
    rules.mode = next().toInt();
    rules.scoringRule = next().toInt();
    rules.startRule = next().toInt();
    rules.pointsLimit = next().toInt();
    rules.clockwise = next().toInt() != 0;
    rules.closeOnlyNatural = next().toInt() != 0;
    for (QString& name : names) name = next().toString();
}

const QStringList& scoreColumns() {
    static const QStringList columns = {QStringLiteral("score0"), QStringLiteral("score1"),
                                        QStringLiteral("score2"), QStringLiteral("score3")};
    return columns;
}

// What an insert does with a row whose key is already there.
enum class Conflict { Fail, Replace, Ignore };

// "INSERT [OR ...] INTO table (a, b, ...) VALUES (?, ?, ...)", a value bound per column.
QString insertInto(const QString& table, const QStringList& columns, Conflict conflict) {
    QStringList marks;
    for (qsizetype index = 0; index < columns.size(); ++index) marks.append(QStringLiteral("?"));
    return QStringLiteral("INSERT %1INTO %2 (%3) VALUES (%4)")
        .arg(conflict == Conflict::Replace  ? QStringLiteral("OR REPLACE ")
             : conflict == Conflict::Ignore ? QStringLiteral("OR IGNORE ")
                                            : QString(),
             table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

// Whether the file starts as every SQLite database does.
bool hasSqliteHeader(const QString& fileName) {
    static constexpr char kHeader[] = "SQLite format 3";  // with its NUL: 16 bytes
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return false;
    return file.read(sizeof kHeader) == QByteArray(kHeader, sizeof kHeader);
}

// Whether SQLite says the file is not a database or is damaged (its primary
// result codes SQLITE_CORRUPT and SQLITE_NOTADB), as opposed to busy, locked or
// not openable now.
bool saysDamaged(const QSqlError& error) {
    constexpr int kCorrupt = 11;
    constexpr int kNotADatabase = 26;
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == kCorrupt || code == kNotADatabase);
}

QDateTime orNow(const QDateTime& time) {
    return time.isValid() ? time : QDateTime::currentDateTimeUtc();
}

// A text for a NOT NULL column: a null string is stored as an empty one.
QString text(const QString& value) {
    return value.isNull() ? QStringLiteral("") : value;
}

void bindRulesAndSeats(QSqlQuery& query, const MatchRules& rules, const SeatNames& names) {
    query.addBindValue(rules.mode);
    query.addBindValue(rules.scoringRule);
    query.addBindValue(rules.startRule);
    query.addBindValue(rules.pointsLimit);
    query.addBindValue(rules.clockwise ? 1 : 0);
    query.addBindValue(rules.closeOnlyNatural ? 1 : 0);
    for (const QString& name : names) query.addBindValue(text(name));
}

void bindScores(QSqlQuery& query, const SeatScores& scores) {
    for (const int score : scores) query.addBindValue(score);
}

// Runs one prepared write as its own transaction; on failure `error` says why.
bool writeOnce(QSqlDatabase& database, QSqlQuery& query, QSqlError& error) {
    SqlTransaction transaction(database);
    if (!transaction.isOpen()) {
        error = transaction.error();
        return false;
    }
    if (!query.exec()) {
        error = query.lastError();
        return false;
    }
    query.finish();
    if (transaction.commit()) return true;
    error = transaction.error();
    return false;
}

}  // namespace

GameDatabase::GameDatabase(const QString& folder, const std::vector<Migration>& migrations)
    : m_connectionName(QStringLiteral("lajota-store-") +
                       QUuid::createUuid().toString(QUuid::WithoutBraces)),
      m_fileName(QDir(folder).filePath(QString::fromLatin1(kDatabaseFileName))) {
    m_outcome = open(folder, migrations);
}

GameDatabase::~GameDatabase() {
    m_database.close();
    m_database = QSqlDatabase();
    if (QSqlDatabase::contains(m_connectionName)) QSqlDatabase::removeDatabase(m_connectionName);
}

OpenOutcome GameDatabase::open(const QString& folder, const std::vector<Migration>& migrations) {
    if (folder.isEmpty() || !QDir().mkpath(folder)) return OpenOutcome::Unavailable;
    const QFileInfo place(folder);
    if (!place.isDir() || !place.isWritable()) return OpenOutcome::Unavailable;
    const QFileInfo file(m_fileName);
    if (file.exists() && !(file.isFile() && file.isReadable() && file.isWritable())) {
        return OpenOutcome::Unavailable;
    }

    // An empty file holds nothing to lose: SQLite takes it as a new database.
    bool recovered = false;
    if (file.exists() && file.size() > 0 && !hasSqliteHeader(m_fileName)) {
        m_damagedFileName = setDamagedFileAside(m_fileName);
        if (m_damagedFileName.isEmpty()) return OpenOutcome::Unavailable;
        recovered = true;
    }
    Connection connection = connect();
    if (connection == Connection::Unreadable && !recovered) {
        disconnect();
        m_damagedFileName = setDamagedFileAside(m_fileName);
        if (m_damagedFileName.isEmpty()) return OpenOutcome::Unavailable;
        recovered = true;
        connection = connect();
    }
    if (connection == Connection::Kept) {
        disconnect();
        return OpenOutcome::Kept;
    }
    // Deleted tables are made again first: the upgrade may change them.
    if (connection != Connection::Open || !remakeMissingSchema(m_database, migrations) ||
        !upgradeSchema(m_database, migrations)) {
        disconnect();
        return OpenOutcome::Unavailable;
    }
    return recovered ? OpenOutcome::Recovered : OpenOutcome::Ok;
}

GameDatabase::Connection GameDatabase::connect() {
    if (!m_database.isValid()) {
        m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        m_database.setDatabaseName(m_fileName);
        // A lock another process holds for a moment is waited for, this long.
        m_database.setConnectOptions(
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeout.count()));
    }
    // Without the driver nothing can be opened.
    if (!m_database.isValid() || !m_database.open()) return Connection::Failed;
    QSqlQuery query(m_database);
    // A file that is not a database, or whose pages are damaged or cut off, fails
    // here, and so does one that stays locked or whose log cannot be opened:
    // only SQLite's own word that the file is damaged sets it aside.
    if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
        return saysDamaged(query.lastError()) ? Connection::Unreadable : Connection::Kept;
    }
    if (!query.next() || query.value(0).toString() != QLatin1String("ok")) {
        return Connection::Unreadable;
    }
    // A file read well that cannot be switched to its log now (another process
    // holds it in another journal mode) is kept as it is too.
    if (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !query.next() ||
        query.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0 ||
        !query.exec(QStringLiteral("PRAGMA synchronous = NORMAL"))) {
        return Connection::Kept;
    }
    return Connection::Open;
}

void GameDatabase::disconnect() {
    m_database.close();
}

bool GameDatabase::lost(const QSqlError& error) {
    if (m_lostWrites++ == 0) {
        m_firstLostWrite = error.text();
        if (m_onFirstLostWrite) m_onFirstLostWrite();
    }
    return false;
}

std::optional<qint64> GameDatabase::beginMatch(const MatchRow& match) {
    if (!isAvailable()) return std::nullopt;
    SqlTransaction transaction(m_database);
    if (!transaction.isOpen()) {
        lost(transaction.error());
        return std::nullopt;
    }
    QSqlQuery query(m_database);
    query.prepare(
        insertInto(QStringLiteral("matches"),
                   QStringList{QStringLiteral("started_at"), QStringLiteral("human_name")} +
                       rulesAndSeatsColumns(),
                   Conflict::Fail));
    query.addBindValue(storedTime(orNow(match.startedAt)));
    query.addBindValue(text(match.humanName));
    bindRulesAndSeats(query, match.rules, match.seatNames);
    if (!query.exec()) {
        lost(query.lastError());
        return std::nullopt;
    }
    const qint64 id = query.lastInsertId().toLongLong();
    query.finish();
    if (!transaction.commit()) {
        lost(transaction.error());
        return std::nullopt;
    }
    return id;
}

bool GameDatabase::recordHand(const HandRow& hand) {
    if (!isAvailable() || hand.matchId <= 0) return false;
    SqlTransaction transaction(m_database);
    if (!transaction.isOpen()) return lost(transaction.error());
    const QString playedAt = storedTime(orNow(hand.playedAt));
    QSqlQuery query(m_database);
    // The hand's match gets a row if it has none (its rows were cleared while it
    // was played), so that every hand belongs to a match row.
    query.prepare(insertInto(QStringLiteral("matches"),
                             QStringList{QStringLiteral("id"), QStringLiteral("started_at"),
                                         QStringLiteral("human_name")} +
                                 rulesAndSeatsColumns(),
                             Conflict::Ignore));
    query.addBindValue(hand.matchId);
    query.addBindValue(playedAt);
    query.addBindValue(text(hand.humanName));
    bindRulesAndSeats(query, hand.rules, hand.seatNames);
    if (!query.exec()) return lost(query.lastError());
    // The pair (match_id, hand_number) is unique: a hand recorded again replaces its row.
    query.prepare(
        insertInto(QStringLiteral("hands"),
                   QStringList{QStringLiteral("match_id"), QStringLiteral("hand_number"),
                               QStringLiteral("played_at"), QStringLiteral("human_name")} +
                       rulesAndSeatsColumns() +
                       QStringList{QStringLiteral("ending"), QStringLiteral("winner_seat"),
                                   QStringLiteral("points")} +
                       scoreColumns(),
                   Conflict::Replace));
    query.addBindValue(hand.matchId);
    query.addBindValue(hand.handNumber);
    query.addBindValue(playedAt);
    query.addBindValue(text(hand.humanName));
    bindRulesAndSeats(query, hand.rules, hand.seatNames);
    query.addBindValue(endingKey(hand.ending));
    query.addBindValue(hand.winnerSeat);
    query.addBindValue(hand.points);
    bindScores(query, hand.scoresAfter);
    if (!query.exec()) return lost(query.lastError());
    query.finish();
    return transaction.commit() || lost(transaction.error());
}

bool GameDatabase::recordMatch(const MatchRow& match) {
    if (!isAvailable() || match.id <= 0) return false;
    SqlTransaction transaction(m_database);
    if (!transaction.isOpen()) return lost(transaction.error());
    const QDateTime endedAt = orNow(match.endedAt);
    // The row is replaced whole: the hints counted during the match go over.
    const int hints = hintsUsed(match.id);
    const bool helped = playedWithHelp(match.id);
    QSqlQuery query(m_database);
    query.prepare(
        insertInto(QStringLiteral("matches"),
                   QStringList{QStringLiteral("id"), QStringLiteral("started_at"),
                               QStringLiteral("ended_at"), QStringLiteral("human_name")} +
                       rulesAndSeatsColumns() + scoreColumns() +
                       QStringList{QStringLiteral("winner_seat"), QStringLiteral("human_side_won")},
                   Conflict::Replace));
    query.addBindValue(match.id);
    query.addBindValue(storedTime(match.startedAt.isValid() ? match.startedAt : endedAt));
    query.addBindValue(storedTime(endedAt));
    query.addBindValue(text(match.humanName));
    bindRulesAndSeats(query, match.rules, match.seatNames);
    bindScores(query, match.finalScores);
    query.addBindValue(match.winnerSeat);
    query.addBindValue(match.humanSideWon ? 1 : 0);
    if (!query.exec()) return lost(query.lastError());
    query.prepare(
        QStringLiteral("UPDATE matches SET hints_used = ?, played_with_help = ? WHERE id = ?"));
    query.addBindValue(hints);
    query.addBindValue(helped ? 1 : 0);
    query.addBindValue(match.id);
    if (!query.exec()) return lost(query.lastError());
    if (!updatePrecision(query, match.id)) return lost(query.lastError());
    query.prepare(QStringLiteral("DELETE FROM saved_match WHERE match_id = ?"));
    query.addBindValue(match.id);
    if (!query.exec()) return lost(query.lastError());
    query.finish();
    return transaction.commit() || lost(transaction.error());
}

bool GameDatabase::updateMatch(qint64 matchId, const QString& statement) {
    if (!isAvailable() || matchId <= 0) return false;
    QSqlQuery query(m_database);
    query.prepare(statement);
    query.addBindValue(matchId);
    if (!query.exec()) return lost(query.lastError());
    return query.numRowsAffected() == 1;
}

bool GameDatabase::countHint(qint64 matchId) {
    return updateMatch(
        matchId, QStringLiteral("UPDATE matches SET hints_used = hints_used + 1 WHERE id = ?"));
}

int GameDatabase::hintsUsed(qint64 matchId) const {
    if (!isAvailable()) return 0;
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("SELECT hints_used FROM matches WHERE id = ?"));
    query.addBindValue(matchId);
    if (!query.exec() || !query.next()) return 0;
    return query.value(0).toInt();
}

bool GameDatabase::markPlayedWithHelp(qint64 matchId) {
    return updateMatch(matchId,
                       QStringLiteral("UPDATE matches SET played_with_help = 1 WHERE id = ?"));
}

bool GameDatabase::playedWithHelp(qint64 matchId) const {
    if (!isAvailable()) return false;
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("SELECT played_with_help FROM matches WHERE id = ?"));
    query.addBindValue(matchId);
    return query.exec() && query.next() && query.value(0).toInt() != 0;
}

bool GameDatabase::recordHandRating(qint64 matchId, int handNumber, int decisions, double score) {
    if (!isAvailable() || matchId <= 0 || decisions < 0 || !(score >= 0 && score <= decisions)) {
        return false;
    }
    SqlTransaction transaction(m_database);
    if (!transaction.isOpen()) return lost(transaction.error());
    QSqlQuery query(m_database);
    query.prepare(
        QStringLiteral("UPDATE hands SET rated_decisions = ?, rating_score = ?"
                       " WHERE match_id = ? AND hand_number = ?"));
    query.addBindValue(decisions);
    query.addBindValue(score);
    query.addBindValue(matchId);
    query.addBindValue(handNumber);
    if (!query.exec()) return lost(query.lastError());
    if (query.numRowsAffected() != 1) return false;
    // The last rating may come after the match's end was recorded.
    if (!updatePrecision(query, matchId)) return lost(query.lastError());
    query.finish();
    return transaction.commit() || lost(transaction.error());
}

bool GameDatabase::updatePrecision(QSqlQuery& query, qint64 matchId) {
    query.prepare(QStringLiteral(
        "UPDATE matches SET human_precision = (SELECT CASE WHEN count(*) > 0"
        " AND count(rated_decisions) = count(*) AND total(rated_decisions) > 0"
        " THEN 100.0 * total(rating_score) / total(rated_decisions) END"
        " FROM hands WHERE match_id = matches.id) WHERE id = ? AND ended_at IS NOT NULL"));
    query.addBindValue(matchId);
    return query.exec();
}

std::optional<double> GameDatabase::matchPrecision(qint64 matchId) const {
    if (!isAvailable()) return std::nullopt;
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("SELECT human_precision FROM matches WHERE id = ?"));
    query.addBindValue(matchId);
    if (!query.exec() || !query.next() || query.value(0).isNull()) return std::nullopt;
    return query.value(0).toDouble();
}

QDateTime GameDatabase::matchStartedAt(qint64 id) const {
    if (!isAvailable()) return {};
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("SELECT started_at FROM matches WHERE id = ?"));
    query.addBindValue(id);
    if (!query.exec() || !query.next()) return {};
    return timeFromStored(query.value(0).toString());
}

bool GameDatabase::saveMatch(const SavedMatch& match) {
    if (!isAvailable()) return false;
    QSqlQuery query(m_database);
    // The table holds one row, number 1.
    query.prepare(insertInto(QStringLiteral("saved_match"),
                             QStringList{QStringLiteral("id"), QStringLiteral("format_version"),
                                         QStringLiteral("saved_at"), QStringLiteral("match_id"),
                                         QStringLiteral("human_name")} +
                                 rulesAndSeatsColumns() + scoreColumns() +
                                 QStringList{QStringLiteral("state")},
                             Conflict::Replace));
    query.addBindValue(1);
    query.addBindValue(match.formatVersion);
    query.addBindValue(storedTime(orNow(match.savedAt)));
    query.addBindValue(match.matchId);
    query.addBindValue(text(match.humanName));
    bindRulesAndSeats(query, match.rules, match.seatNames);
    bindScores(query, match.scores);
    // Never NULL, even for an empty state.
    query.addBindValue(match.state.isNull() ? QByteArray("") : match.state);
    QSqlError error;
    return writeOnce(m_database, query, error) || lost(error);
}

std::vector<HandRow> GameDatabase::handsOf(qint64 matchId) const {
    std::vector<HandRow> hands;
    if (!isAvailable()) return hands;
    QSqlQuery query(m_database);
    const QStringList columns =
        QStringList{QStringLiteral("hand_number"), QStringLiteral("played_at"),
                    QStringLiteral("human_name")} +
        rulesAndSeatsColumns() +
        QStringList{QStringLiteral("ending"), QStringLiteral("winner_seat"),
                    QStringLiteral("points")} +
        scoreColumns();
    query.prepare(QStringLiteral("SELECT %1 FROM hands WHERE match_id = ? ORDER BY hand_number")
                      .arg(columns.join(QStringLiteral(", "))));
    query.addBindValue(matchId);
    if (!query.exec()) return hands;
    while (query.next()) {
        int column = 0;
        const auto next = [&query, &column] { return query.value(column++); };
        HandRow hand;
        hand.matchId = matchId;
        hand.handNumber = next().toInt();
        hand.playedAt = timeFromStored(next().toString());
        hand.humanName = next().toString();
        readRulesAndSeats(next, hand.rules, hand.seatNames);
        // A row whose ending this program does not know is left out.
        const std::optional<HandEnding> ending = endingFromKey(next().toString());
        hand.winnerSeat = next().toInt();
        hand.points = next().toInt();
        for (int& score : hand.scoresAfter) score = next().toInt();
        if (!ending) continue;
        hand.ending = *ending;
        hands.push_back(hand);
    }
    return hands;
}

std::optional<SavedMatch> GameDatabase::loadSavedMatch() const {
    if (!isAvailable()) return std::nullopt;
    QSqlQuery query(m_database);
    const QStringList columns =
        QStringList{QStringLiteral("format_version"), QStringLiteral("saved_at"),
                    QStringLiteral("match_id"), QStringLiteral("human_name")} +
        rulesAndSeatsColumns() + scoreColumns() + QStringList{QStringLiteral("state")};
    if (!query.exec(QStringLiteral("SELECT %1 FROM saved_match WHERE id = 1")
                        .arg(columns.join(QStringLiteral(", ")))) ||
        !query.next()) {
        return std::nullopt;
    }
    SavedMatch match;
    int column = 0;
    const auto next = [&query, &column] { return query.value(column++); };
    match.formatVersion = next().toInt();
    match.savedAt = timeFromStored(next().toString());
    match.matchId = next().toLongLong();
    match.humanName = next().toString();
    readRulesAndSeats(next, match.rules, match.seatNames);
    for (int& score : match.scores) score = next().toInt();
    match.state = next().toByteArray();
    return match;
}

bool GameDatabase::removeSavedMatch() {
    if (!isAvailable()) return false;
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("DELETE FROM saved_match"));
    QSqlError error;
    return writeOnce(m_database, query, error) || lost(error);
}

PlayerStatistics GameDatabase::statisticsFor(const QString& name) const {
    if (!isAvailable()) {
        PlayerStatistics none;
        none.name = name;
        return none;
    }
    return queryStatistics(m_database, name);
}

QStringList GameDatabase::playerNames() const {
    if (!isAvailable()) return {};
    return queryPlayerNames(m_database);
}

bool GameDatabase::clearStatistics(const QString& name) {
    if (!isAvailable()) return false;
    SqlTransaction transaction(m_database);
    if (!transaction.isOpen()) return lost(transaction.error());
    QSqlQuery query(m_database);
    for (const char* table : {"hands", "matches"}) {
        query.prepare(
            QStringLiteral("DELETE FROM %1 WHERE human_name = ?").arg(QLatin1String(table)));
        query.addBindValue(name);
        if (!query.exec()) return lost(query.lastError());
    }
    query.finish();
    return transaction.commit() || lost(transaction.error());
}

}  // namespace lajota::store
