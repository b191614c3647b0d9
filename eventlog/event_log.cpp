#include "eventlog/event_log.h"

#include <array>

#include "eventlog/json_writer.h"
#include "texts/match_texts.h"
#include "texts/notice_texts.h"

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

// The rules of the match and the names, as a match's line gives them.
void appendSettingsAndNames(JsonLine& line, const SettingsValues& v, const SeatNames& names) {
    line.beginObject("settings")
        .number("TipoJogo", v.TipoJogo)
        .number("TipoRegra", v.TipoRegra)
        .number("PontosLimit", v.PontosLimit)
        .number("TipoInicio", v.TipoInicio)
        .flag("SentidoHorario", v.SentidoHorario)
        .flag("FecharSoNoNatural", v.FecharSoNoNatural)
        .endObject()
        .beginArray("names");
    for (const std::string& name : names) line.text(name);
    line.endArray();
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

void EventLog::write(JsonLine& line) {
    m_out << line.finish();
    m_out.flush();
}

void EventLog::matchStarted(const SettingsValues& v, const SeatNames& names) {
    m_hand = 0;
    ++m_match;
    JsonLine line("match");
    line.number("match", m_match);
    appendSettingsAndNames(line, v, names);
    write(line);
}

void EventLog::restored(const SavedMatchState& state) {
    const GameState& s = state.table;
    const Position& t = s.table;
    m_hand = s.handsPlayed;
    JsonLine line("restored");
    appendSettingsAndNames(line, state.settings, s.names);
    line.numbers("scores", s.scores).number("hands_played", s.handsPlayed).beginArray("hands");
    for (int seat = 0; seat < kSeats; ++seat) {
        line.beginArray();
        for (int slot = 1; slot <= kTilesPerHand; ++slot) {
            if (!t.hands[seat][slot].empty()) line.text(t.hands[seat][slot].code());
        }
        line.endArray();
    }
    line.endArray().beginArray("table");
    for (int i = 1; i <= t.tilesOnTable; ++i) line.text(s.tableTiles[i].code());
    line.endArray()
        .beginArray("ends")
        .number(t.endA)
        .number(t.endB)
        .endArray()
        .number("to_move", t.toMove)
        .text("phase", phaseKey(state.phase));
    write(line);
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

void EventLog::tookBack(const TakeBackRecord& record) {
    JsonLine line("take_back");
    write(line.number("hand", record.handNumber));
}

void EventLog::message(const Notice& notice, int ms) {
    JsonLine line("message");
    write(line.text("text", noticeText(notice)).number("ms", ms));
}

void EventLog::prompted(const Notice& prompt) {
    JsonLine line("prompt");
    write(line.text("text", noticeText(prompt)));
}

void EventLog::box(const BoxNotice& box) {
    JsonLine line("box");
    write(line.text("text", boxText(box)));
}

void EventLog::scored(const Scores& scores) {
    JsonLine line("score");
    write(line.numbers("placar", scores));
}

void EventLog::handEnded(const HandEndRecord& hand) {
    const HandOutcome& outcome = hand.outcome;
    ++m_hand;
    JsonLine line("hand_end");
    write(line.number("hand", m_hand)
              .text("kind", handEndKey(outcome.kind))
              .number("seat", outcome.seat.value_or(-1))
              .number("points", outcome.points));
}

void EventLog::matchEnded(const MatchEndRecord& match) {
    const MatchResult& result = match.result;
    JsonLine line("match_end");
    line.number("winner", result.winner)
        .text("line", matchWinnerLine(result))
        .beginArray("ranking");
    for (const auto& [name, points] : result.ranking) {
        line.beginArray().text(name).number(points).endArray();
    }
    write(line.endArray());
}

}  // namespace lajota
