#include "store/schema_migrations.h"

namespace lajota::store {
namespace {

// Version 1: the finished hands and matches, and the match in progress.
Migration firstSchema() {
    return {1,
            {
                QStringLiteral("CREATE TABLE matches ("
                               " id INTEGER PRIMARY KEY,"
                               " started_at TEXT NOT NULL,"
                               " ended_at TEXT,"  // NULL while the match is played
                               " human_name TEXT NOT NULL,"
                               " mode INTEGER NOT NULL,"
                               " scoring_rule INTEGER NOT NULL,"
                               " start_rule INTEGER NOT NULL,"
                               " points_limit INTEGER NOT NULL,"
                               " clockwise INTEGER NOT NULL,"
                               " close_only_natural INTEGER NOT NULL,"
                               " seat0_name TEXT NOT NULL,"
                               " seat1_name TEXT NOT NULL,"
                               " seat2_name TEXT NOT NULL,"
                               " seat3_name TEXT NOT NULL,"
                               " score0 INTEGER NOT NULL DEFAULT 0,"
                               " score1 INTEGER NOT NULL DEFAULT 0,"
                               " score2 INTEGER NOT NULL DEFAULT 0,"
                               " score3 INTEGER NOT NULL DEFAULT 0,"
                               " winner_seat INTEGER NOT NULL DEFAULT -1,"
                               " human_side_won INTEGER NOT NULL DEFAULT 0)"),
                // Holds every column the statistics read, in match order.
                QStringLiteral("CREATE INDEX matches_by_name ON matches"
                               " (human_name, ended_at, human_side_won, mode, scoring_rule)"),
                QStringLiteral("CREATE TABLE hands ("
                               " id INTEGER PRIMARY KEY,"
                               " match_id INTEGER NOT NULL,"
                               " hand_number INTEGER NOT NULL,"
                               " played_at TEXT NOT NULL,"
                               " human_name TEXT NOT NULL,"
                               " mode INTEGER NOT NULL,"
                               " scoring_rule INTEGER NOT NULL,"
                               " start_rule INTEGER NOT NULL,"
                               " points_limit INTEGER NOT NULL,"
                               " clockwise INTEGER NOT NULL,"
                               " close_only_natural INTEGER NOT NULL,"
                               " seat0_name TEXT NOT NULL,"
                               " seat1_name TEXT NOT NULL,"
                               " seat2_name TEXT NOT NULL,"
                               " seat3_name TEXT NOT NULL,"
                               " ending TEXT NOT NULL,"
                               " winner_seat INTEGER NOT NULL,"
                               " points INTEGER NOT NULL,"
                               " score0 INTEGER NOT NULL,"
                               " score1 INTEGER NOT NULL,"
                               " score2 INTEGER NOT NULL,"
                               " score3 INTEGER NOT NULL,"
                               " UNIQUE (match_id, hand_number))"),
                QStringLiteral("CREATE INDEX hands_by_name ON hands"
                               " (human_name, mode, winner_seat, ending, points)"),
                QStringLiteral("CREATE TABLE saved_match ("
                               " id INTEGER PRIMARY KEY CHECK (id = 1),"
                               " format_version INTEGER NOT NULL,"
                               " saved_at TEXT NOT NULL,"
                               " match_id INTEGER NOT NULL,"
                               " human_name TEXT NOT NULL,"
                               " mode INTEGER NOT NULL,"
                               " scoring_rule INTEGER NOT NULL,"
                               " start_rule INTEGER NOT NULL,"
                               " points_limit INTEGER NOT NULL,"
                               " clockwise INTEGER NOT NULL,"
                               " close_only_natural INTEGER NOT NULL,"
                               " seat0_name TEXT NOT NULL,"
                               " seat1_name TEXT NOT NULL,"
                               " seat2_name TEXT NOT NULL,"
                               " seat3_name TEXT NOT NULL,"
                               " score0 INTEGER NOT NULL,"
                               " score1 INTEGER NOT NULL,"
                               " score2 INTEGER NOT NULL,"
                               " score3 INTEGER NOT NULL,"
                               " state BLOB NOT NULL)"),
            }};
}

// Version 2: the hints the human asked for in each match.
Migration hintsPerMatch() {
    return {
        2,
        {QStringLiteral("ALTER TABLE matches ADD COLUMN hints_used INTEGER NOT NULL DEFAULT 0")}};
}

// Version 3: how well the human played and whether he took moves back. Each
// hand's rated decisions and their score (a good move 1, an inaccurate one
// 0.5, a mistake 0), NULL until the hand is rated; the match's precision
// (0 to 100) from them once every hand is rated, NULL until then; and 1 for a
// match in which a move was taken back.
Migration ratingsAndHelp() {
    return {3,
            {QStringLiteral("ALTER TABLE hands ADD COLUMN rated_decisions INTEGER"),
             QStringLiteral("ALTER TABLE hands ADD COLUMN rating_score REAL"),
             QStringLiteral("ALTER TABLE matches ADD COLUMN human_precision REAL"),
             QStringLiteral(
                 "ALTER TABLE matches ADD COLUMN played_with_help INTEGER NOT NULL DEFAULT 0")}};
}

}  // namespace

std::vector<Migration> schemaMigrations() {
    return {firstSchema(), hintsPerMatch(), ratingsAndHelp()};
}

}  // namespace lajota::store
