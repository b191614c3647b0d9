#include "eventlog/logging_board.h"

#include "engine/game.h"
#include "eventlog/json_writer.h"

namespace lajota {

namespace {

void appendInt(std::string& out, int value) {
    out += std::to_string(value);
}

const char* sideText(Side side) {
    switch (side) {
        case Side::A:
            return "A";
        case Side::B:
            return "B";
        default:
            return "";
    }
}

const char* handEndText(HandEnd kind) {
    switch (kind) {
        case HandEnd::Simples:
            return "simples";
        case HandEnd::Carrocao:
            return "carrocao";
        case HandEnd::LaELo:
            return "la_e_lo";
        case HandEnd::Cruzada:
            return "cruzada";
        case HandEnd::ClosedWon:
            return "closed_won";
        case HandEnd::ClosedTied:
            return "closed_tied";
    }
    return "";
}

}  // namespace

void LoggingBoard::write() {
    m_line += '\n';
    m_out << m_line;
    m_out.flush();
    m_line.clear();
}

void LoggingBoard::mensagem(std::string_view text, int ms) {
    m_line = "{\"ev\":\"message\",\"text\":";
    appendJsonString(m_line, text);
    m_line += ",\"ms\":";
    appendInt(m_line, ms);
    m_line += '}';
    write();
    m_inner.mensagem(text, ms);
}

void LoggingBoard::showScores(const std::array<int, 4>& placar) {
    m_line = "{\"ev\":\"score\",\"placar\":[";
    for (int seat = 0; seat < 4; ++seat) {
        if (seat) m_line += ',';
        appendInt(m_line, placar[seat]);
    }
    m_line += "]}";
    write();
    m_inner.showScores(placar);
}

void LoggingBoard::messageBox(std::string_view text) {
    m_line = "{\"ev\":\"box\",\"text\":";
    appendJsonString(m_line, text);
    m_line += '}';
    write();
    m_inner.messageBox(text);
}

void LoggingBoard::endOfMatchWindow(const MatchResult& result) {
    m_line = "{\"ev\":\"match_end\",\"winner\":";
    appendInt(m_line, result.winner);
    m_line += ",\"line\":";
    appendJsonString(m_line, result.line);
    m_line += ",\"ranking\":[";
    for (std::size_t i = 0; i < result.ranking.size(); ++i) {
        if (i) m_line += ',';
        m_line += '[';
        appendJsonString(m_line, result.ranking[i].first);
        m_line += ',';
        appendInt(m_line, result.ranking[i].second);
        m_line += ']';
    }
    m_line += "]}";
    write();
    m_inner.endOfMatchWindow(result);
}

void LoggingBoard::matchStarted() {
    m_hand = 0;
    ++m_match;
    if (m_game) {
        const SettingsValues& v = m_game->settings();
        m_line = "{\"ev\":\"match\",\"match\":";
        appendInt(m_line, m_match);
        m_line += ",\"settings\":{\"TipoJogo\":";
        appendInt(m_line, v.TipoJogo);
        m_line += ",\"TipoRegra\":";
        appendInt(m_line, v.TipoRegra);
        m_line += ",\"PontosLimit\":";
        appendInt(m_line, v.PontosLimit);
        m_line += ",\"TipoInicio\":";
        appendInt(m_line, v.TipoInicio);
        m_line += ",\"SentidoHorario\":";
        m_line += v.SentidoHorario ? "true" : "false";
        m_line += ",\"FecharSoNoNatural\":";
        m_line += v.FecharSoNoNatural ? "true" : "false";
        m_line += "},\"names\":[";
        const auto& names = m_game->state().NomesJogadores;
        for (int seat = 0; seat < kSeats; ++seat) {
            if (seat) m_line += ',';
            appendJsonString(m_line, names[seat]);
        }
        m_line += "]}";
        write();
    }
    m_inner.matchStarted();
}

void LoggingBoard::dealt() {
    if (m_game) {
        const EstadoJogo& s = m_game->state();
        m_line = "{\"ev\":\"deal\",\"hand\":";
        appendInt(m_line, m_hand + 1);
        m_line += ",\"order\":[";
        for (int k = 1; k <= 4; ++k) {
            if (k > 1) m_line += ',';
            appendInt(m_line, s.OrdemPega[k]);
        }
        m_line += "],\"inicia\":";
        appendInt(m_line, s.Inicia);
        m_line += ",\"hands\":[";
        for (int seat = 0; seat < kSeats; ++seat) {
            if (seat) m_line += ',';
            m_line += '[';
            for (int slot = 1; slot <= kTilesPerHand; ++slot) {
                if (slot > 1) m_line += ',';
                appendJsonString(m_line, s.Pedras[seat][slot].code());
            }
            m_line += ']';
        }
        m_line += "]}";
        write();
    }
    m_inner.dealt();
}

void LoggingBoard::redeal(int seat, int doubles) {
    m_line = "{\"ev\":\"redeal\",\"seat\":";
    appendInt(m_line, seat);
    m_line += ",\"doubles\":";
    appendInt(m_line, doubles);
    m_line += '}';
    write();
    m_inner.redeal(seat, doubles);
}

void LoggingBoard::played(const PlayRecord& play) {
    m_line = "{\"ev\":\"play\",\"seat\":";
    appendInt(m_line, play.seat);
    m_line += ",\"slot\":";
    appendInt(m_line, play.slot);
    m_line += ",\"tile\":";
    appendJsonString(m_line, play.tile.code());
    m_line += ",\"end\":";
    appendJsonString(m_line, sideText(play.side));
    m_line += ",\"ends\":[";
    appendInt(m_line, play.requerA);
    m_line += ',';
    appendInt(m_line, play.requerB);
    m_line += "],\"drawn\":";
    appendJsonString(m_line, play.drawn.code());
    m_line += ",\"rect\":[";
    appendInt(m_line, play.left);
    m_line += ',';
    appendInt(m_line, play.top);
    m_line += ',';
    appendInt(m_line, play.width);
    m_line += ',';
    appendInt(m_line, play.height);
    m_line += "]}";
    write();
    m_inner.played(play);
}

void LoggingBoard::passed(int seat) {
    m_line = "{\"ev\":\"pass\",\"seat\":";
    appendInt(m_line, seat);
    if (m_game) {
        m_line += ",\"ends\":[";
        appendInt(m_line, m_game->state().RequerA);
        m_line += ',';
        appendInt(m_line, m_game->state().RequerB);
        m_line += ']';
    }
    m_line += '}';
    write();
    m_inner.passed(seat);
}

void LoggingBoard::handEnded(const HandResult& result) {
    ++m_hand;
    m_line = "{\"ev\":\"hand_end\",\"hand\":";
    appendInt(m_line, m_hand);
    m_line += ",\"kind\":";
    appendJsonString(m_line, handEndText(result.kind));
    m_line += ",\"seat\":";
    appendInt(m_line, result.seat);
    m_line += ",\"points\":";
    appendInt(m_line, result.points);
    m_line += '}';
    write();
    m_inner.handEnded(result);
}

}  // namespace lajota
