// The scoreboard, the end of a hand's display, and the end of a match.

#include <string>

#include "engine/game.h"

namespace lajota {

void Game::ExibePlacar() {
    m_board.showScores(m_state.Placar);
    m_board.processEvents();
}

// Clears the table, ends the match when a seat reached the limit (a new match
// then starts through the new-game window), and deals the next hand.
void Game::finishHand() {
    m_board.clearTable();
    m_board.processEvents();
    if (EndGame()) InitGame(true, true);
    NovoJogo();
}

bool Game::EndGame() {
    const auto& s = m_state;
    bool reached = false;
    for (int seat = 0; seat < kSeats; ++seat)
        reached = reached || s.Placar[seat] >= m_settings.PontosLimit;
    if (!reached) return false;

    // The winner is the highest score. It is the first seat at the limit unless
    // the limit was lowered during the match, when a seat behind can meet it.
    int winner = 0;
    for (int seat = 1; seat < kSeats; ++seat) {
        if (s.Placar[seat] > s.Placar[winner]) winner = seat;
    }

    MatchResult result;
    result.winner = winner;
    const std::string points = std::to_string(s.Placar[winner]);
    result.line = m_settings.TipoJogo == 2
                      ? "Vitória de " + pairName(winner) + " com " + points + " pts"
                      : "O vencedor foi " + s.NomesJogadores[winner] + " com " + points + " pts";
    // Highest score first; equal scores in seat order.
    for (int score = s.Placar[winner]; score >= 0 && result.ranking.size() < 4; --score) {
        for (int seat = 0; seat < kSeats && result.ranking.size() < 4; ++seat) {
            if (s.Placar[seat] == score) result.ranking.emplace_back(s.NomesJogadores[seat], score);
        }
    }
    m_board.endOfMatchWindow(result);
    return true;
}

}  // namespace lajota
