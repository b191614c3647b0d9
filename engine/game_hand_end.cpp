// The end of a hand and of a match.

#include "engine/game.h"
#include "engine/game_scopes.h"

namespace lajota {

bool Game::endHandIfOut(int seat) {
    if (seat < 0 || seat >= kSeats || !wentOut(m_state.table, seat)) return false;
    m_board.markTurn(std::nullopt);
    m_board.revealHands(m_state.table.hands);
    m_board.processEvents();
    const HandOutcome outcome = goingOutOutcome(m_state.table, m_rules, seat);
    showHandOutcome(outcome);
    settleHand(outcome);
    return true;
}

bool Game::endHandIfClosed() {
    if (m_state.table.passesInRow != 4) return false;
    m_state.table.passesInRow = 0;
    m_board.markTurn(std::nullopt);
    m_board.revealHands(m_state.table.hands);
    m_board.processEvents();
    const HandOutcome outcome = closedOutcome(m_state.table, m_rules);
    showHandOutcome(outcome);
    settleHand(outcome);
    return true;
}

void Game::showHandOutcome(const HandOutcome& outcome) {
    showBox(BoxNotice::handEnded(outcome, m_rules, m_state.names));
}

// Adds the points, shows the scores, records who opens next; the table is
// cleared next.
void Game::settleHand(const HandOutcome& outcome) {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (outcome.winners[seat]) m_state.scores[seat] += outcome.points;
    }
    ++m_state.handsPlayed;
    struct Ended {
        const Game* game;
        const HandOutcome* outcome;
        int handNumber;
    };
    const Ended ended{this, &outcome, m_state.handsPlayed};
    const HandHistoryRecord::Make make = [](const void* source) {
        const auto& e = *static_cast<const Ended*>(source);
        std::optional<HandHistory> made = e.game->handHistory();
        if (made) {
            made->handNumber = e.handNumber;
            made->outcome = *e.outcome;
        }
        return made;
    };
    const HandEndRecord hand{outcome,       m_state.handsPlayed, m_state.scores,
                             m_state.names, m_settings,          HandHistoryRecord(&ended, make)};
    tell([&](TableEvents& e) { e.handEnded(hand); });
    if (outcome.kind != HandEnd::ClosedTied) showScores();
    m_state.table.opener = outcome.nextOpener;
    m_phase = Phase::BetweenHands;
    m_next = NextAction{Step::FinishHand};
}

// Clears the table and ends the match when a seat reached the limit (a new
// match then starts through the new-game window); the next hand is dealt next.
void Game::finishHand() {
    m_phase = Phase::Working;
    m_board.clearTable();
    m_board.processEvents();
    if (endMatchIfReached()) {
        startMatch(true, true);
        return;
    }
    m_next = NextAction{Step::Deal};
    markDealStart();
}

std::optional<HandHistory> Game::handHistory() const {
    if (!m_keepsHistory || !m_historyValid) return std::nullopt;
    HandHistory history;
    history.start = m_dealStart;
    history.actions = m_actions;
    history.choices = m_choices;
    return history;
}

bool Game::endMatchIfReached() {
    const std::optional<MatchResult> result = matchOutcome(m_state.scores, m_rules, m_state.names);
    if (!result) return false;
    const MatchEndRecord match{*result, m_state.scores, m_state.names, m_settings};
    tell([&](TableEvents& e) { e.matchEnded(match); });
    m_board.endOfMatchWindow(*result);
    return true;
}

}  // namespace lajota
