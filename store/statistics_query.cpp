#include "store/statistics_query.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <optional>

#include "store/hand_ending.h"

namespace lajota::store {
namespace {

// How many of the last matches the win-rate series covers.
constexpr int kRecentMatches = 50;

// The finished matches of the name (bound as :name); they are put in the order
// they ended, and of two that ended in the same millisecond the one begun first.
constexpr char kFinishedMatches[] =
    "SELECT id, ended_at, human_side_won AS won FROM matches"
    " WHERE human_name = :name AND ended_at IS NOT NULL";

// Whether the hand's winner sits on the human's side: seat 0, or seat 2 in pairs.
constexpr char kHumanSideWon[] = "(winner_seat = 0 OR (mode = 2 AND winner_seat = 2))";

// Where a hand won with `ending` is counted; nowhere for a tie.
int* wonCount(HandTally& hands, HandEnding ending) {
    switch (ending) {
        case HandEnding::Simple:
            return &hands.simple;
        case HandEnding::Carroca:
            return &hands.carroca;
        case HandEnding::LaELo:
            return &hands.laELo;
        case HandEnding::Crossed:
            return &hands.crossed;
        case HandEnding::ClosedWon:
            return &hands.closed;
        case HandEnding::ClosedTied:
            return nullptr;
    }
    return nullptr;
}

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

// After each finished match in order: the matches so far, the wins so far, and
// the run of wins it ends (the wins since the last loss). The last 50 of them
// give the win-rate series; the last one the current run.
void readRunsAndRecentWinRate(QSqlQuery& query, const QString& name, PlayerStatistics& statistics) {
    const QString text =
        QStringLiteral(
            "WITH finished AS (%1),"
            " counted AS (SELECT id, ended_at, won, count(*) OVER running AS played,"
            " sum(won) OVER running AS wins FROM finished"
            " WINDOW running AS (ORDER BY ended_at, id ROWS UNBOUNDED PRECEDING)),"
            " runs AS (SELECT played, wins, wins - coalesce(max(CASE WHEN won = 0 THEN wins END)"
            " OVER (ORDER BY ended_at, id ROWS UNBOUNDED PRECEDING), 0) AS run FROM counted)"
            " SELECT CAST(wins AS REAL) / played, run, max(run) OVER () FROM runs"
            " ORDER BY played DESC LIMIT %2")
            .arg(QLatin1String(kFinishedMatches))
            .arg(kRecentMatches);
    if (!run(query, text, name)) return;
    bool last = true;
    while (query.next()) {
        if (last) {
            statistics.currentRun = query.value(1).toInt();
            statistics.bestRun = query.value(2).toInt();
            last = false;
        }
        statistics.recentWinRate.append(query.value(0).toDouble());
    }
    std::reverse(statistics.recentWinRate.begin(), statistics.recentWinRate.end());
}

// A match's precision as the statistics take it: one outside 0 to 100 (a
// file written by something else) is not known.
constexpr char kKnownPrecision[] =
    "CASE WHEN human_precision BETWEEN 0 AND 100 THEN human_precision END";

// The hints, the matches with help and the precision, over the ended matches.
void readHelpAndPrecision(QSqlQuery& query, const QString& name, PlayerStatistics& statistics) {
    const QString totals =
        QStringLiteral(
            "SELECT min(total(hints), 1e9), total(helped), count(precision), "
            "coalesce(avg(precision), 0)"
            " FROM (SELECT max(hints_used, 0) AS hints, played_with_help <> 0 AS helped,"
            " %1 AS precision FROM matches WHERE human_name = :name AND ended_at IS NOT NULL)")
            .arg(QLatin1String(kKnownPrecision));
    if (run(query, totals, name) && query.next()) {
        statistics.hintsUsed = static_cast<int>(query.value(0).toLongLong());
        statistics.matchesWithHelp = query.value(1).toInt();
        statistics.ratedMatches = query.value(2).toInt();
        statistics.averagePrecision = query.value(3).toDouble();
    }
    const QString recent =
        QStringLiteral(
            "SELECT precision FROM (SELECT id, ended_at, %1 AS precision FROM matches"
            " WHERE human_name = :name AND ended_at IS NOT NULL)"
            " WHERE precision IS NOT NULL ORDER BY ended_at DESC, id DESC LIMIT %2")
            .arg(QLatin1String(kKnownPrecision))
            .arg(kRecentMatches);
    if (!run(query, recent, name)) return;
    while (query.next()) statistics.recentPrecision.append(query.value(0).toDouble());
    std::reverse(statistics.recentPrecision.begin(), statistics.recentPrecision.end());
}

// The hands are counted in groups that follow the index on hands (name, mode,
// winner, ending), so no row is sorted.
void readHandTallies(QSqlQuery& query, const QString& name, PlayerStatistics& statistics) {
    const QString text =
        QStringLiteral(
            "SELECT %1, winner_seat < 0, ending, count(*), total(points) FROM hands"
            " WHERE human_name = :name GROUP BY mode, winner_seat, ending")
            .arg(QLatin1String(kHumanSideWon));
    if (!run(query, text, name)) return;
    HandTally& hands = statistics.hands;
    while (query.next()) {
        const bool won = query.value(0).toBool();
        const bool tied = query.value(1).toBool();
        const std::optional<HandEnding> ending = endingFromKey(query.value(2).toString());
        const int count = query.value(3).toInt();
        const qint64 points = query.value(4).toLongLong();
        hands.played += count;
        if (tied) {
            hands.tied += count;
        } else if (!won) {
            statistics.pointsConceded += points;
        } else {
            hands.won += count;
            statistics.pointsScored += points;
            if (int* kind = ending ? wonCount(hands, *ending) : nullptr) *kind += count;
        }
    }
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
        readRunsAndRecentWinRate(query, name, statistics);
        readHandTallies(query, name, statistics);
        readHelpAndPrecision(query, name, statistics);
    }
    if (snapshot) database.rollback();
    return statistics;
}

QStringList queryPlayerNames(const QSqlDatabase& database) {
    QSqlQuery query(database);
    query.setForwardOnly(true);
    QStringList names;
    // Every hand's match has a row (recordHand makes it when missing).
    if (!query.exec(QStringLiteral("SELECT human_name FROM matches GROUP BY human_name"
                                   " ORDER BY max(coalesce(ended_at, started_at)) DESC,"
                                   " human_name"))) {
        return names;
    }
    while (query.next()) names.append(query.value(0).toString());
    return names;
}

}  // namespace lajota::store
