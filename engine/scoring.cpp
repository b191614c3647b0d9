// Going out: the kind of going out and the points under both scoring rules.

#include <string>

#include "engine/game.h"

namespace lajota {

namespace {

const char* kindName(HandEnd kind) {
    switch (kind) {
        case HandEnd::Carrocao:
            return "Batida Carroção";
        case HandEnd::LaELo:
            return "Batida Lá e Lô";
        case HandEnd::Cruzada:
            return "Batida Cruzada";
        default:
            return "Batida Simples";
    }
}

// The kind of going out, from the record of the last play.
HandEnd goingOutKind(std::string_view record, int points) {
    if (points == 4) return HandEnd::Cruzada;
    if (points != 2) return HandEnd::Simples;
    return record.size() == 4 && record[2] == record[3] ? HandEnd::Carrocao : HandEnd::LaELo;
}

}  // namespace

int Game::CalculaPontos(std::string_view ptas) {
    if (ptas.size() < 4) return 1;
    const char e1 = ptas[0], e2 = ptas[1], t1 = ptas[2], t2 = ptas[3];
    if (t1 == t2) return e1 == e2 ? 4 : 2;
    const bool joinsEnds = e1 != e2 && (t1 == e1 || t1 == e2) && (t2 == e1 || t2 == e2);
    return joinsEnds ? 2 : 1;
}

int Game::seatCount(int seat) const {
    int total = 0;
    for (int slot = 1; slot <= kTilesPerHand; ++slot) total += m_state.Pedras[seat][slot].pips();
    return total;
}

int Game::TotalPintas(const std::array<bool, 4>& seats) const {
    int total = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seats[seat]) total += seatCount(seat);
    }
    return total;
}

bool Game::Finaliza(int quem) {
    if (quem < 0 || quem >= kSeats) return false;
    if (m_settings.TipoRegra == 2) return Finaliza_Regra2(quem);
    if (QuantasTem(quem) > 0) return false;
    auto& s = m_state;
    m_board.MostraPedrasMac();
    m_board.processEvents();

    const int points = CalculaPontos(s.UltimaJogada);
    const HandEnd kind = goingOutKind(s.UltimaJogada, points);

    const bool pairs = m_settings.TipoJogo == 2;
    const std::string& name = s.NomesJogadores[quem];
    const std::string pts = std::to_string(points);
    std::string text;
    if (kind != HandEnd::Simples) {
        text = pairs ? name + " bateu.  (" + kindName(kind) + ")\r\rA dupla '" + pairName(quem) +
                           "'  vai ganhar " + pts + " pts"
                     : name + " bateu.\r\r" + kindName(kind) + "   |   vai ganhar " + pts + " pts";
    } else {
        text =
            pairs ? name + " bateu.\r\rA dupla '" + pairName(quem) + "'  vai ganhar " + pts + " pts"
                  : name + " bateu.\r\rVai ganhar " + pts + " pts";
    }
    m_board.messageBox(text);

    if (pairs) {
        const int first = quem % 2;
        s.Placar[first] += points;
        s.Placar[first + 2] += points;
    } else {
        s.Placar[quem] += points;
    }
    m_board.handEnded(HandResult{kind, quem, points});

    ExibePlacar();
    s.Inicia = quem;
    finishHand();
    return true;
}

bool Game::Finaliza_Regra2(int quem) {
    if (QuantasTem(quem) > 0) return false;
    auto& s = m_state;
    m_board.MostraPedrasMac();
    m_board.processEvents();

    const std::string& name = s.NomesJogadores[quem];
    int total = 0;
    if (m_settings.TipoJogo == 2) {
        const bool oddPair = quem % 2 == 1;
        total = TotalPintas({oddPair, !oddPair, oddPair, !oddPair});
        m_board.messageBox(name + " bateu.\r\rA dupla '" + pairName(quem) + "'  vai ganhar " +
                           std::to_string(total) + " pts");
        s.Placar[quem % 2] += total;
        s.Placar[quem % 2 + 2] += total;
    } else {
        total = TotalPintas({true, true, true, true});
        m_board.messageBox(name + " bateu.\r\rVai ganhar " + std::to_string(total) + " pts");
        s.Placar[quem] += total;
    }
    const HandEnd kind = goingOutKind(s.UltimaJogada, CalculaPontos(s.UltimaJogada));
    m_board.handEnded(HandResult{kind, quem, total});

    ExibePlacar();
    s.Inicia = quem;
    finishHand();
    return true;
}

}  // namespace lajota
