#include "eventlog/event_log.h"

#include "eventlog/json_writer.h"

namespace lajota {

namespace {

void appendInt(std::string& out, int value) {
    out += std::to_string(value);
}

void appendBool(std::string& out, bool value) {
    out += value ? "true" : "false";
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

// The rules of the match and the names, as a match's line gives them.
void appendSettingsAndNames(std::string& line, const SettingsValues& v, const SeatNames& names) {
    line += "\"settings\":{\"TipoJogo\":";
    appendInt(line, v.TipoJogo);
    line += ",\"TipoRegra\":";
    appendInt(line, v.TipoRegra);
    line += ",\"PontosLimit\":";
    appendInt(line, v.PontosLimit);
    line += ",\"TipoInicio\":";
    appendInt(line, v.TipoInicio);
    line += ",\"SentidoHorario\":";
    appendBool(line, v.SentidoHorario);
    line += ",\"FecharSoNoNatural\":";
    appendBool(line, v.FecharSoNoNatural);
    line += "},\"names\":[";
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seat) line += ',';
        appendJsonString(line, names[seat]);
    }
    line += ']';
}

const char* phaseKey(SavedPhase phase) {
    switch (phase) {
        case SavedPhase::HumanPicking:
            return "picking";
        case SavedPhase::HumanToPlay:
            return "playing";
        case SavedPhase::BetweenHands:
            return "between_hands";
        case SavedPhase::TableToAct:
            return "table";
    }
    return "";
}

}  // namespace

const char* handEndKey(HandEnd kind) {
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

void EventLog::write() {
    m_line += '\n';
    m_out << m_line;
    m_out.flush();
    m_line.clear();
}

void EventLog::matchStarted(const SettingsValues& v, const SeatNames& names) {
    m_hand = 0;
    ++m_match;
    m_line = "{\"ev\":\"match\",\"match\":";
    appendInt(m_line, m_match);
    m_line += ',';
    appendSettingsAndNames(m_line, v, names);
    m_line += '}';
    write();
}

void EventLog::restored(const SavedMatchState& state) {
    const EstadoJogo& s = state.table;
    const Position& t = s.table;
    m_hand = s.handsPlayed;
    m_line = "{\"ev\":\"restored\",";
    appendSettingsAndNames(m_line, state.settings, s.names);
    m_line += ",\"scores\":[";
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seat) m_line += ',';
        appendInt(m_line, s.scores[seat]);
    }
    m_line += "],\"hands_played\":";
    appendInt(m_line, s.handsPlayed);
    m_line += ",\"hands\":[";
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seat) m_line += ',';
        m_line += '[';
        bool first = true;
        for (int slot = 1; slot <= kTilesPerHand; ++slot) {
            if (t.hands[seat][slot].empty()) continue;
            if (!first) m_line += ',';
            first = false;
            appendJsonString(m_line, t.hands[seat][slot].code());
        }
        m_line += ']';
    }
    m_line += "],\"table\":[";
    for (int i = 1; i <= t.tilesOnTable; ++i) {
        if (i > 1) m_line += ',';
        appendJsonString(m_line, s.tableTiles[i].code());
    }
    m_line += "],\"ends\":[";
    appendInt(m_line, t.endA);
    m_line += ',';
    appendInt(m_line, t.endB);
    m_line += "],\"to_move\":";
    appendInt(m_line, t.toMove);
    m_line += ",\"phase\":";
    appendJsonString(m_line, phaseKey(state.phase));
    m_line += '}';
    write();
}

void EventLog::dealt(const DealRecord& deal) {
    m_line = "{\"ev\":\"deal\",\"hand\":";
    appendInt(m_line, m_hand + 1);
    m_line += ",\"order\":[";
    for (int k = 0; k < kSeats; ++k) {
        if (k) m_line += ',';
        appendInt(m_line, deal.pickingOrder[k]);
    }
    // 5: nobody opens yet.
    m_line += "],\"inicia\":";
    appendInt(m_line, deal.opener.value_or(5));
    m_line += ",\"hands\":[";
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seat) m_line += ',';
        m_line += '[';
        for (int slot = 1; slot <= kTilesPerHand; ++slot) {
            if (slot > 1) m_line += ',';
            appendJsonString(m_line, deal.hands[seat][slot].code());
        }
        m_line += ']';
    }
    m_line += "]}";
    write();
}

void EventLog::redealt(int seat, int doubles) {
    m_line = "{\"ev\":\"redeal\",\"seat\":";
    appendInt(m_line, seat);
    m_line += ",\"doubles\":";
    appendInt(m_line, doubles);
    m_line += '}';
    write();
}

void EventLog::played(const PlayRecord& play) {
    m_line = "{\"ev\":\"play\",\"seat\":";
    appendInt(m_line, play.seat);
    m_line += ",\"slot\":";
    appendInt(m_line, play.slot);
    m_line += ",\"tile\":";
    appendJsonString(m_line, play.tile.code());
    m_line += ",\"end\":";
    appendJsonString(m_line, sideText(play.side));
    m_line += ",\"ends\":[";
    appendInt(m_line, play.endA);
    m_line += ',';
    appendInt(m_line, play.endB);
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
}

void EventLog::passed(const PassRecord& pass) {
    m_line = "{\"ev\":\"pass\",\"seat\":";
    appendInt(m_line, pass.seat);
    m_line += ",\"ends\":[";
    appendInt(m_line, pass.endA);
    m_line += ',';
    appendInt(m_line, pass.endB);
    m_line += "]}";
    write();
}

void EventLog::message(std::string_view text, int ms) {
    m_line = "{\"ev\":\"message\",\"text\":";
    appendJsonString(m_line, text);
    m_line += ",\"ms\":";
    appendInt(m_line, ms);
    m_line += '}';
    write();
}

void EventLog::box(std::string_view text) {
    m_line = "{\"ev\":\"box\",\"text\":";
    appendJsonString(m_line, text);
    m_line += '}';
    write();
}

void EventLog::scored(const Scores& scores) {
    m_line = "{\"ev\":\"score\",\"placar\":[";
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seat) m_line += ',';
        appendInt(m_line, scores[seat]);
    }
    m_line += "]}";
    write();
}

void EventLog::handEnded(const HandEndRecord& hand) {
    const HandOutcome& outcome = hand.outcome;
    ++m_hand;
    m_line = "{\"ev\":\"hand_end\",\"hand\":";
    appendInt(m_line, m_hand);
    m_line += ",\"kind\":";
    appendJsonString(m_line, handEndKey(outcome.kind));
    m_line += ",\"seat\":";
    appendInt(m_line, outcome.seat.value_or(-1));
    m_line += ",\"points\":";
    appendInt(m_line, outcome.points);
    m_line += '}';
    write();
}

void EventLog::matchEnded(const MatchEndRecord& match) {
    const MatchResult& result = match.result;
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
}

}  // namespace lajota
