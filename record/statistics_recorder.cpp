#include "record/statistics_recorder.h"

#include <utility>

#include "record/store_values.h"

namespace lajota::record {

StatisticsRecorder::StatisticsRecorder(store::GameDatabase& database, Clock clock)
    : m_database(database), m_clock(std::move(clock)) {}

void StatisticsRecorder::resumeMatch(qint64 matchId) {
    m_matchId = matchId;
    m_startedAt = m_database.matchStartedAt(matchId);
}

void StatisticsRecorder::matchStarted(const SettingsValues& settings, const SeatNames& names) {
    store::MatchRow row;
    row.startedAt = m_clock();
    row.humanName = QString::fromStdString(names[kHuman]);
    row.rules = matchRulesOf(settings);
    row.seatNames = seatNamesOf(names);
    m_matchId = m_database.beginMatch(row).value_or(0);
    m_startedAt = row.startedAt;
}

void StatisticsRecorder::handEnded(const HandOutcome& outcome) {
    if (m_game == nullptr || m_matchId <= 0) return;
    const EstadoJogo& state = m_game->state();
    store::HandRow row;
    row.matchId = m_matchId;
    row.handNumber = state.handsPlayed;
    row.playedAt = m_clock();
    row.humanName = QString::fromStdString(state.names[kHuman]);
    row.rules = matchRulesOf(m_game->settings());
    row.seatNames = seatNamesOf(state.names);
    row.ending = handEndingOf(outcome.kind);
    const bool tied = outcome.kind == HandEnd::ClosedTied || !outcome.seat;
    row.winnerSeat = tied ? -1 : *outcome.seat;
    row.points = tied ? 0 : outcome.points;
    for (int seat = 0; seat < kSeats; ++seat) {
        row.scoresAfter[static_cast<std::size_t>(seat)] = state.scores[seat];
    }
    m_database.recordHand(row);
}

void StatisticsRecorder::matchEnded(const MatchResult& result) {
    if (m_game == nullptr || m_matchId <= 0) return;
    const EstadoJogo& state = m_game->state();
    store::MatchRow row;
    row.id = m_matchId;
    row.startedAt = m_startedAt;
    row.endedAt = m_clock();
    row.humanName = QString::fromStdString(state.names[kHuman]);
    row.rules = matchRulesOf(m_game->settings());
    row.seatNames = seatNamesOf(state.names);
    for (int seat = 0; seat < kSeats; ++seat) {
        row.finalScores[static_cast<std::size_t>(seat)] = state.scores[seat];
    }
    row.winnerSeat = result.winner;
    row.humanSideWon = onHumanSide(result.winner, m_game->rules().pairs);
    m_database.recordMatch(row);
    m_matchId = 0;
}

}  // namespace lajota::record
