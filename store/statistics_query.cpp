#include "store/statistics_query.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace lajota::store {
namespace {

// How many of the last matches the win-rate series covers.
constexpr int kRecentMatches = 50;

// The finished matches of the name (bound as the only value), in the order they ended.
constexpr char kFinishedMatches[] =
    "SELECT id, ended_at, human_side_won AS won FROM matches"
    " WHERE human_name = :name AND ended_at IS NOT NULL";

// Whether the hand's winner sits on the human's side: seat 0, or seat 2 in pairs.
constexpr char kHumanSideWon[] = "(winner_seat = 0 OR (mode = 2 AND winner_seat = 2))";

bool run(QSqlQuery& query, const QString& text, const QString& name) {
    query.prepare(text);
    query.bindValue(QStringLiteral(":name"), name);
    return query.exec();
}

void readMatchTallies(QSqlQuery& query, const QString& name, PlayerStatistics& statistics) {
    const QString text = QStringLiteral(
        "SELECT count(*), total(won),"
        " total(mode = 1), total(mode = 1 AND won), total(mode = 2), total(mode = 2 AND won),"
        " total(scoring_rule = 1), total(scoring_rule = 1 AND won),"
        " total(scoring_rule = 2), total(scoring_rule = 2 AND won)"
        " FROM (SELECT human_side_won AS won, mode, scoring_rule FROM matches"
        " WHERE human_name = :name AND ended_at IS NOT NULL)");
    if (!run(query, text, name) || !query.next()) return;
    int column = 0;
    for (WinTally* tally : {&statistics.matches, &statistics.individual, &statistics.pairs,
                            &statistics.goingOutRule, &statistics.pipCountRule}) {
        tally->played = query.value(column++).toInt();
        tally->won = query.value(column++).toInt();
    }
}

// Runs of wins: every lost match starts a new group, whose wins are the matches
// won after it; the first group holds the wins before the first loss.
void readRuns(QSqlQuery& query, const QString& name, PlayerStatistics& statistics) {
    const QString text =
        QStringLiteral(
            "WITH ordered AS (SELECT won, sum(1 - won) OVER (ORDER BY ended_at, id) AS losses"
            " FROM (%1)),"
            " runs AS (SELECT losses, sum(won) AS wins FROM ordered GROUP BY losses)"
            " SELECT coalesce(max(wins), 0),"
            " coalesce((SELECT wins FROM runs ORDER BY losses DESC LIMIT 1), 0) FROM runs")
            .arg(QLatin1String(kFinishedMatches));
    if (!run(query, text, name) || !query.next()) return;
    statistics.bestRun = query.value(0).toInt();
    statistics.currentRun = query.value(1).toInt();
}

void readRecentWinRate(QSqlQuery& query, const QString& name, PlayerStatistics& statistics) {
    const QString text =
        QStringLiteral(
            "SELECT rate FROM (SELECT ended_at, id,"
            " CAST(sum(won) OVER running AS REAL) / count(*) OVER running AS rate"
            " FROM (%1) WINDOW running AS (ORDER BY ended_at, id))"
            " ORDER BY ended_at DESC, id DESC LIMIT %2")
            .arg(QLatin1String(kFinishedMatches))
            .arg(kRecentMatches);
    if (!run(query, text, name)) return;
    while (query.next()) statistics.recentWinRate.append(query.value(0).toDouble());
    std::reverse(statistics.recentWinRate.begin(), statistics.recentWinRate.end());
}

void readHandTallies(QSqlQuery& query, const QString& name, PlayerStatistics& statistics) {
    const QString text =
        QStringLiteral(
            "SELECT count(*), total(won), total(ending = 'closed_tied'),"
            " total(won AND ending = 'simples'), total(won AND ending = 'carrocao'),"
            " total(won AND ending = 'la_e_lo'), total(won AND ending = 'cruzada'),"
            " total(won AND ending = 'closed_won'),"
            " total(CASE WHEN won THEN points ELSE 0 END),"
            " total(CASE WHEN NOT won AND winner_seat >= 0 THEN points ELSE 0 END)"
            " FROM (SELECT %1 AS won, ending, winner_seat, points FROM hands"
            " WHERE human_name = :name)")
            .arg(QLatin1String(kHumanSideWon));
    if (!run(query, text, name) || !query.next()) return;
    HandTally& hands = statistics.hands;
    int column = 0;
    for (int* count : {&hands.played, &hands.won, &hands.tied, &hands.simple, &hands.carroca,
                       &hands.laELo, &hands.crossed, &hands.closed}) {
        *count = query.value(column++).toInt();
    }
    statistics.pointsScored = query.value(column++).toLongLong();
    statistics.pointsConceded = query.value(column++).toLongLong();
}

}  // namespace

PlayerStatistics queryStatistics(QSqlDatabase database, const QString& name) {
    PlayerStatistics statistics;
    statistics.name = name;
    // One read transaction: every figure comes from the same rows.
    const bool snapshot = database.transaction();
    {
        QSqlQuery query(database);
        query.setForwardOnly(true);
        readMatchTallies(query, name, statistics);
        readRuns(query, name, statistics);
        readRecentWinRate(query, name, statistics);
        readHandTallies(query, name, statistics);
    }
    if (snapshot) database.rollback();
    return statistics;
}

QStringList queryPlayerNames(const QSqlDatabase& database) {
    QSqlQuery query(database);
    query.setForwardOnly(true);
    QStringList names;
    if (!query.exec(QStringLiteral(
            "SELECT human_name FROM ("
            " SELECT human_name, max(coalesce(ended_at, started_at)) AS seen FROM matches"
            " GROUP BY human_name"
            " UNION ALL SELECT human_name, max(played_at) FROM hands GROUP BY human_name)"
            " GROUP BY human_name ORDER BY max(seen) DESC, human_name"))) {
        return names;
    }
    while (query.next()) names.append(query.value(0).toString());
    return names;
}

}  // namespace lajota::store
