// A closed hand: four passes in a row, decided by the lowest pip count.

#include <algorithm>
#include <string>

#include "engine/game.h"

namespace lajota {

std::array<int, kSeats> Game::seatCounts() const {
    std::array<int, kSeats> counts{};
    for (int seat = 0; seat < kSeats; ++seat) counts[seat] = seatCount(seat);
    return counts;
}

bool Game::VerificaFinal() {
    if (m_settings.TipoJogo == 2) return VerificaFinal_Duplas();
    auto& s = m_state;
    if (s.passa != 4) return false;
    s.passa = 0;
    m_board.MostraPedrasMac();
    m_board.processEvents();

    const std::array<int, kSeats> counts = seatCounts();
    const int lowest = *std::min_element(counts.begin(), counts.end());
    int winner = -1;
    int holders = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (counts[seat] == lowest) {
            ++holders;
            winner = seat;
        }
    }

    if (holders == 1) {
        int points = 1;
        if (m_settings.TipoRegra == 2) {
            std::array<bool, 4> others{true, true, true, true};
            others[winner] = false;
            points = TotalPintas(others);
        }
        s.Placar[winner] += points;
        const std::string won =
            s.NomesJogadores[winner] + " ganhou esta mão na contagem de pontos\r\n\r\n";
        m_board.messageBox(m_settings.TipoRegra == 2
                               ? won + "Vai ganhar " + std::to_string(points) + " pontos"
                               : won + "Vai ganhar 1(um) ponto");
        m_board.handEnded(HandResult{HandEnd::ClosedWon, winner, points});
        s.Inicia = winner;
        ExibePlacar();
    } else {
        m_board.messageBox("Houve empate na contegem de pontos");
        m_board.handEnded(HandResult{HandEnd::ClosedTied, -1, 0});
        s.Inicia = kNoOpener;
    }
    finishHand();
    return true;
}

bool Game::VerificaFinal_Duplas() {
    auto& s = m_state;
    if (s.passa != 4) return false;
    s.passa = 0;
    m_board.MostraPedrasMac();
    m_board.processEvents();

    const std::array<int, kSeats> counts = seatCounts();
    const int lowest = *std::min_element(counts.begin(), counts.end());
    int lowestSeat = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (counts[seat] == lowest) lowestSeat = seat;  // the highest-numbered on a tie
    }

    const int pairA = counts[0] + counts[2];
    const int pairB = counts[1] + counts[3];
    if (pairA == pairB) {
        m_board.messageBox("Houve empate na contegem de pontos");
        m_board.handEnded(HandResult{HandEnd::ClosedTied, -1, 0});
        s.Inicia = kNoOpener;
    } else {
        const int first = pairA < pairB ? 0 : 1;
        const int points = m_settings.TipoRegra == 2 ? (first == 0 ? pairB : pairA) : 1;
        s.Placar[first] += points;
        s.Placar[first + 2] += points;
        m_board.messageBox("A dupla '" + s.NomesJogadores[first] + " e " +
                           s.NomesJogadores[first + 2] +
                           "' ganhou esta mão na contagem de pontos\r\n\r\nA dupla ganhará " +
                           std::to_string(points) + " pontos");
        m_board.handEnded(HandResult{HandEnd::ClosedWon, first, points});
        s.Inicia = lowestSeat;
        ExibePlacar();
    }
    finishHand();
    return true;
}

}  // namespace lajota
