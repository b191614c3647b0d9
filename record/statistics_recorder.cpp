#include "record/statistics_recorder.h"

#include <utility>

#include "record/store_values.h"

namespace lajota::record {

StatisticsRecorder::StatisticsRecorder(store::GameDatabase& database, MatchSession& session,
                                       Clock clock)
    : m_database(database), m_session(session), m_clock(std::move(clock)) {}

void StatisticsRecorder::hintShown() {
    if (m_session.key() > 0) m_database.countHint(m_session.key());
}

void StatisticsRecorder::handRated(qint64 matchKey, int handNumber, const HandRating& rating) {
    m_database.recordHandRating(matchKey, handNumber, rating.decisions, rating.score);
}

void StatisticsRecorder::tookBack(const TakeBackRecord& /*takeBack*/) {
    if (m_session.key() > 0) m_database.markPlayedWithHelp(m_session.key());
}

void StatisticsRecorder::matchStarted(const SettingsValues& settings, const SeatNames& names) {
    store::MatchRow row;
    row.startedAt = m_clock();
    row.humanName = QString::fromStdString(names[kHuman]);
    row.rules = matchRulesOf(settings);
    row.seatNames = seatNamesOf(names);
    m_session.begin(m_database.beginMatch(row).value_or(0), row.startedAt);
}

void StatisticsRecorder::handEnded(const HandEndRecord& hand) {
    if (m_session.key() <= 0) return;
    const HandOutcome& outcome = hand.outcome;
    store::HandRow row;
    row.matchId = m_session.key();
    row.handNumber = hand.handNumber;
    row.playedAt = m_clock();
    row.humanName = QString::fromStdString(hand.names[kHuman]);
    row.rules = matchRulesOf(hand.settings);
    row.seatNames = seatNamesOf(hand.names);
    row.ending = handEndingOf(outcome.kind);
    const bool tied = outcome.kind == HandEnd::ClosedTied || !outcome.seat;
    row.winnerSeat = tied ? -1 : *outcome.seat;
    row.points = tied ? 0 : outcome.points;
    for (int seat = 0; seat < kSeats; ++seat) {
        row.scoresAfter[static_cast<std::size_t>(seat)] = hand.scores[seat];
    }
    if (!m_database.recordHand(row) || m_ratings == nullptr) return;
    if (const std::optional<HandHistory>& history = hand.history.history()) {
        m_ratings->rate(row.matchId, *history);
    }
}

void StatisticsRecorder::matchEnded(const MatchEndRecord& match) {
    if (m_session.key() <= 0) return;
    const MatchResult& result = match.result;
    store::MatchRow row;
    row.id = m_session.key();
    row.startedAt = m_session.startedAt();
    row.endedAt = m_clock();
    row.humanName = QString::fromStdString(match.names[kHuman]);
    row.rules = matchRulesOf(match.settings);
    row.seatNames = seatNamesOf(match.names);
    for (int seat = 0; seat < kSeats; ++seat) {
        row.finalScores[static_cast<std::size_t>(seat)] = match.scores[seat];
    }
    row.winnerSeat = result.winner;
    row.humanSideWon = onHumanSide(result.winner, match.settings.TipoJogo == 2);
    m_database.recordMatch(row);
    m_session.end();
}

}  // namespace lajota::record
