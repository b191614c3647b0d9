// The saved-match text of version 2: the start of the deal and the actions
// since, one line each. Reading it replays the actions (replaySavedMatch).

#include <string>

#include "engine/game.h"
#include "engine/saved_text_lines.h"

namespace lajota::saved_text {

namespace {

// More actions than a deal takes: 28 picks, 28 plays and every pass, with
// room for a great many tiles turned over and rearranged.
constexpr int kMostActions = 200'000;
// More choices from the windows than a deal sees; an action names one in 16 bits.
constexpr int kMostChoices = 30'000;

const char* const kActionWords[] = {"table", "computer", "pick", "turn",  "move",
                                    "play",  "drop",     "pass", "prefs", "rules"};

const char* sideWord(Side side) {
    switch (side) {
        case Side::Opening:
            return "O";
        case Side::A:
            return "A";
        case Side::B:
            return "B";
    }
    return "";
}

void writeSettings(TextOut& out, const char* key, const SettingsValues& v) {
    out.key(key).number(v.TipoJogo).number(v.TipoRegra).number(v.TipoInicio);
    out.number(v.PontosLimit).flag(v.SentidoHorario).flag(v.FecharSoNoNatural);
    out.number(v.Veloc).number(v.Pedrax).flag(v.TocarSom).flag(v.DestacarPecas);
    out.number(v.NivelComputador).flag(v.JogoRapido);
    for (const std::string& name : v.names) out.quoted(name);
    out.end();
}

bool readSettings(TextIn& in, const char* key, SettingsValues& v) {
    if (!in.line(key) || !in.number(v.TipoJogo, 1, 2) || !in.number(v.TipoRegra, 1, 2) ||
        !in.number(v.TipoInicio, 1, 3) || !in.number(v.PontosLimit, 1, kMostPoints) ||
        !in.flag(v.SentidoHorario) || !in.flag(v.FecharSoNoNatural) || !in.number(v.Veloc, 5, 25) ||
        !in.number(v.Pedrax, 0, 1) || !in.flag(v.TocarSom) || !in.flag(v.DestacarPecas) ||
        !in.number(v.NivelComputador, 1, 3) || !in.flag(v.JogoRapido)) {
        return false;
    }
    for (std::string& name : v.names) {
        if (!in.quoted(name)) return false;
    }
    return in.done();
}

bool readSide(TextIn& in, Side& side) {
    std::string_view word;
    if (!in.word(word)) return false;
    for (const Side known : {Side::Opening, Side::A, Side::B}) {
        if (word == sideWord(known)) {
            side = known;
            return true;
        }
    }
    return in.fail(joined({"'", word, "' is not a side"}));
}

bool readAction(TextIn& in, RecordedAction& a, int choices) {
    if (!in.line("a")) return false;
    std::string_view word;
    if (!in.word(word)) return false;
    int kind = 0;
    while (kind < 10 && word != kActionWords[kind]) ++kind;
    if (kind == 10) return in.fail(joined({"'", word, "' is not an action"}));
    a.kind = static_cast<ActionKind>(kind);
    switch (a.kind) {
        case ActionKind::Table:
        case ActionKind::Pass:
            break;
        case ActionKind::Computer:
            if (!in.smallNumber(a.slot, 0, kTilesPerHand) || !readSide(in, a.side)) return false;
            break;
        case ActionKind::Pick:
            if (!in.smallNumber(a.slot, 1, kTilesInSet)) return false;
            break;
        case ActionKind::TurnOver:
            if (!in.smallNumber(a.slot, 1, kTilesPerHand)) return false;
            break;
        case ActionKind::MoveInHand:
            if (!in.smallNumber(a.slot, 1, kTilesPerHand) ||
                !in.smallNumber(a.to, 1, kTilesPerHand)) {
                return false;
            }
            break;
        case ActionKind::Play:
            if (!in.smallNumber(a.slot, 1, kTilesPerHand) || !readSide(in, a.side)) return false;
            break;
        case ActionKind::Drop:
            if (!in.smallNumber(a.slot, 1, kTilesPerHand) || !readSide(in, a.side) ||
                !in.flag(a.outside) || !in.flag(a.rearranged)) {
                return false;
            }
            break;
        case ActionKind::Preferences:
        case ActionKind::Rules:
            if (choices == 0) return in.fail("an action names a choice that is not there");
            if (!in.smallNumber(a.to, 0, choices - 1)) return false;
            break;
    }
    return in.done();
}

}  // namespace

std::string version2Text(const SavedMatchState& state) {
    const DealStart& d = state.start;
    TextOut out;
    out.key(kHeading).end();
    out.key("version").number(2).end();
    writeSettings(out, "settings", d.settings);
    out.key("names");
    for (const std::string& name : d.names) out.quoted(name);
    out.end();
    out.key("scores");
    for (const int score : d.scores) out.number(score);
    out.end();
    out.key("hands-played").number(d.handsPlayed).end();
    out.key("opener");
    if (d.opener) {
        out.number(*d.opener);
    } else {
        out.word(kNoSeat);
    }
    out.end();
    out.key("first-hand").flag(d.firstHand).end();
    out.key("next-opener").number(d.nextOpener).end();
    out.key("to-move").number(d.toMove).end();
    out.key("commands").flag(d.newGameEnabled).flag(d.passOffered).end();
    out.key("levels");
    for (int seat = 1; seat < kSeats; ++seat) out.number(static_cast<int>(d.levels[seat]));
    out.flag(d.levelsBySeat).end();
    out.key("random").word(d.random).end();
    out.key("choices").number(static_cast<long long>(state.choices.size())).end();
    for (const SettingsValues& choice : state.choices) writeSettings(out, "choice", choice);
    out.key("actions").number(static_cast<long long>(state.actions.size())).end();
    for (const RecordedAction& a : state.actions) {
        out.key("a").word(kActionWords[static_cast<int>(a.kind)]);
        switch (a.kind) {
            case ActionKind::Table:
            case ActionKind::Pass:
                break;
            case ActionKind::Computer:
            case ActionKind::Play:
                out.number(a.slot).word(sideWord(a.side));
                break;
            case ActionKind::Pick:
            case ActionKind::TurnOver:
                out.number(a.slot);
                break;
            case ActionKind::MoveInHand:
                out.number(a.slot).number(a.to);
                break;
            case ActionKind::Drop:
                out.number(a.slot).word(sideWord(a.side)).flag(a.outside).flag(a.rearranged);
                break;
            case ActionKind::Preferences:
            case ActionKind::Rules:
                out.number(a.to);
                break;
        }
        out.end();
    }
    out.key("end").end();
    return out.take();
}

std::optional<SavedMatchState> readVersion2(TextIn& in, std::string& error) {
    SavedMatchState state;
    DealStart& d = state.start;
    bool dropUnderWay = false;  // not kept: a deal starts with no drop
    bool read = readSettings(in, "settings", d.settings) && in.line("names");
    for (std::string& name : d.names) read = read && in.quoted(name);
    read = read && in.done() && in.line("scores");
    for (int& score : d.scores) read = read && in.number(score, 0, kMostPoints);
    read = read && in.done() && in.line("hands-played") &&
           in.number(d.handsPlayed, 0, kMostPoints) && in.done() && in.line("opener") &&
           in.seatOrNone(d.opener) && in.done() && in.line("first-hand") && in.flag(d.firstHand) &&
           in.done() && in.line("next-opener") && in.seat(d.nextOpener) && in.done() &&
           in.line("to-move") && in.seat(d.toMove) && in.done() &&
           (!in.nextLineIs("human-input") || (readHumanInput(in, dropUnderWay) && in.done())) &&
           in.line("commands") && in.flag(d.newGameEnabled) && in.flag(d.passOffered) &&
           in.done() && in.line("levels");
    for (int seat = 1; seat < kSeats && read; ++seat) {
        int level = 0;
        read = in.number(level, 1, static_cast<int>(ComputerLevel::DificilClassic));
        d.levels[seat] = static_cast<ComputerLevel>(level);
    }
    int choices = 0;
    read = read && in.flag(d.levelsBySeat) && in.done() && in.line("random") && in.rest(d.random) &&
           in.done() && in.line("choices") && in.number(choices, 0, kMostChoices) && in.done();
    state.choices.resize(read ? static_cast<std::size_t>(choices) : 0);
    for (SettingsValues& choice : state.choices) read = read && readSettings(in, "choice", choice);
    int actions = 0;
    read = read && in.line("actions") && in.number(actions, 0, kMostActions) && in.done();
    state.actions.resize(read ? static_cast<std::size_t>(actions) : 0);
    for (RecordedAction& a : state.actions) read = read && readAction(in, a, choices);
    read = read && in.line("end") && in.done() && in.atEnd();
    if (!read) {
        error = in.error();
        return std::nullopt;
    }
    std::optional<SavedMatchState> replayed = replaySavedMatch(state, error);
    if (!replayed) error = "the saved match cannot be replayed: " + error;
    return replayed;
}

}  // namespace lajota::saved_text
