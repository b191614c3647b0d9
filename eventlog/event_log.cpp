#include "eventlog/event_log.h"

#include <array>

#include "eventlog/json_writer.h"

namespace lajota {

namespace {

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

void EventLog::write(JsonLine& line) {
    m_out << line.finish();
    m_out.flush();
}

void EventLog::matchStarted(const SettingsValues& v, const SeatNames& names) {
    m_hand = 0;
    ++m_match;
    JsonLine line("match");
    line.number("match", m_match)
        .beginObject("settings")
        .number("TipoJogo", v.TipoJogo)
        .number("TipoRegra", v.TipoRegra)
        .number("PontosLimit", v.PontosLimit)
        .number("TipoInicio", v.TipoInicio)
        .flag("SentidoHorario", v.SentidoHorario)
        .flag("FecharSoNoNatural", v.FecharSoNoNatural)
        .endObject()
        .beginArray("names");
    for (const std::string& name : names) line.text(name);
    write(line.endArray());
}

void EventLog::dealt(const DealRecord& deal) {
    JsonLine line("deal");
    // 5: nobody opens yet.
    line.number("hand", m_hand + 1)
        .numbers("order", deal.pickingOrder)
        .number("inicia", deal.opener.value_or(5))
        .beginArray("hands");
    for (int seat = 0; seat < kSeats; ++seat) {
        line.beginArray();
        for (int slot = 1; slot <= kTilesPerHand; ++slot) line.text(deal.hands[seat][slot].code());
        line.endArray();
    }
    write(line.endArray());
}

void EventLog::redealt(int seat, int doubles) {
    JsonLine line("redeal");
    write(line.number("seat", seat).number("doubles", doubles));
}

void EventLog::played(const PlayRecord& play) {
    JsonLine line("play");
    write(line.number("seat", play.seat)
              .number("slot", play.slot)
              .text("tile", play.tile.code())
              .text("end", sideText(play.side))
              .numbers("ends", std::array{play.endA, play.endB})
              .text("drawn", play.drawn.code())
              .numbers("rect", std::array{play.left, play.top, play.width, play.height}));
}

void EventLog::passed(const PassRecord& pass) {
    JsonLine line("pass");
    write(line.number("seat", pass.seat).numbers("ends", std::array{pass.endA, pass.endB}));
}

void EventLog::message(std::string_view text, int ms) {
    JsonLine line("message");
    write(line.text("text", text).number("ms", ms));
}

void EventLog::box(std::string_view text) {
    JsonLine line("box");
    write(line.text("text", text));
}

void EventLog::scored(const Scores& scores) {
    JsonLine line("score");
    write(line.numbers("placar", scores));
}

void EventLog::handEnded(const HandOutcome& outcome) {
    ++m_hand;
    JsonLine line("hand_end");
    write(line.number("hand", m_hand)
              .text("kind", handEndKey(outcome.kind))
              .number("seat", outcome.seat.value_or(-1))
              .number("points", outcome.points));
}

void EventLog::matchEnded(const MatchResult& result) {
    JsonLine line("match_end");
    line.number("winner", result.winner).text("line", result.line).beginArray("ranking");
    for (const auto& [name, points] : result.ranking) {
        line.beginArray().text(name).number(points).endArray();
    }
    write(line.endArray());
}

}  // namespace lajota
