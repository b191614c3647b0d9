#include "engine/saved_match_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "engine/saved_match_check.h"
#include "engine/saved_text_lines.h"

namespace lajota {

namespace {

using namespace saved_text;

const char* phaseWord(SavedPhase phase) {
    switch (phase) {
        case SavedPhase::HumanPicking:
            return "picking";
        case SavedPhase::HumanToPlay:
            return "playing";
        case SavedPhase::BetweenHands:
            return "between-hands";
        case SavedPhase::TableToAct:
            return "table";
    }
    return "";
}

void writeEnd(TextOut& out, const char* key, const EndState& end) {
    out.key(key).number(end.left).number(end.top).flag(end.lastWasDouble).number(end.direction);
    out.end();
}

bool readEnd(TextIn& in, const char* key, EndState& end) {
    return in.line(key) && in.number(end.left, -1'000'000, 1'000'000) &&
           in.number(end.top, -1'000'000, 1'000'000) && in.flag(end.lastWasDouble) &&
           in.number(end.direction, kUp, kLeft) && in.done();
}

// The version line, read before anything else so that a text of another
// version is named as such rather than as malformed.
bool readHeading(TextIn& in, int& version) {
    if (!in.line(kHeading) || !in.done()) return false;
    std::string_view text;
    if (!in.line("version") || !in.word(text) || !in.done()) return false;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), version);
    if (error != std::errc() || stop != text.data() + text.size()) {
        return in.fail(joined({"'", text, "' is not a version number"}));
    }
    if (version < 1 || version > kSavedMatchFormatVersion) {
        return in.fail("format version " + std::to_string(version) +
                       " is not known; this program reads versions 1 to " +
                       std::to_string(kSavedMatchFormatVersion));
    }
    return true;
}

bool readSettings(TextIn& in, SettingsValues& v) {
    if (!in.line("rules") || !in.number(v.TipoJogo, 1, 2) || !in.number(v.TipoRegra, 1, 2) ||
        !in.number(v.TipoInicio, 1, 3) || !in.number(v.PontosLimit, 1, kMostPoints) ||
        !in.flag(v.SentidoHorario) || !in.flag(v.FecharSoNoNatural) || !in.done()) {
        return false;
    }
    if (!in.line("preferences") || !in.number(v.Veloc, 5, 25) || !in.number(v.Pedrax, 0, 1) ||
        !in.flag(v.TocarSom) || !in.done()) {
        return false;
    }
    if (!in.line("stored-names")) return false;
    for (std::string& name : v.names) {
        if (!in.quoted(name)) return false;
    }
    return in.done();
}

bool readPhase(TextIn& in, SavedPhase& phase) {
    std::string_view word;
    if (!in.line("phase") || !in.word(word) || !in.done()) return false;
    for (const SavedPhase known :
         {SavedPhase::HumanPicking, SavedPhase::HumanToPlay, SavedPhase::BetweenHands}) {
        if (word == phaseWord(known)) {
            phase = known;
            return true;
        }
    }
    return in.fail(joined({"'", word, "' is not a phase"}));
}

bool readMatch(TextIn& in, GameState& s) {
    if (!in.line("names")) return false;
    for (std::string& name : s.names) {
        if (!in.quoted(name)) return false;
    }
    if (!in.done() || !in.line("scores")) return false;
    for (int& score : s.scores) {
        if (!in.number(score, 0, kMostPoints)) return false;
    }
    Position& t = s.table;
    return in.done() && in.line("hands-played") && in.number(s.handsPlayed, 0, kMostPoints) &&
           in.done() && in.line("opener") && in.seatOrNone(t.opener) && in.done() &&
           in.line("first-hand") && in.flag(t.firstHand) && in.done() && in.line("next-opener") &&
           in.seat(s.nextOpener) && in.done() && in.line("to-move") && in.seat(t.toMove) &&
           in.done();
}

bool readHandsAndPile(TextIn& in, GameState& s) {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!in.line("hand-" + std::to_string(seat))) return false;
        Hand& hand = s.table.hands[seat];
        hand.fill(Tile());
        for (int slot = 1; slot <= kTilesPerHand; ++slot) {
            if (!in.tile(hand[slot])) return false;
        }
        if (!in.done()) return false;
    }
    if (!in.line("pile")) return false;
    s.pile[0] = Tile();
    for (int p = 1; p <= kTilesInSet; ++p) {
        if (!in.tile(s.pile[p])) return false;
    }
    std::string_view taken;
    if (!in.done() || !in.line("pile-taken") || !in.word(taken) || !in.done()) return false;
    if (taken.size() != kTilesInSet || taken.find_first_not_of("01") != std::string_view::npos) {
        return in.fail("the taken pile positions are not 28 digits 0 or 1");
    }
    s.pileTaken.reset();
    for (int p = 1; p <= kTilesInSet; ++p) s.pileTaken[p] = taken[p - 1] == '1';
    if (!in.line("picking-order")) return false;
    for (int& seat : s.pickingOrder) {
        if (!in.seat(seat)) return false;
    }
    return in.done() && in.line("human-picks") && in.number(s.humanPicks, 0, kTilesPerHand) &&
           in.done();
}

bool readChain(TextIn& in, GameState& s) {
    Position& t = s.table;
    int count = 0;
    if (!in.line("ends") || !in.number(t.endA, 0, kPipValues - 1) ||
        !in.number(t.endB, 0, kPipValues - 1) || !in.done() || !in.line("tiles-at") ||
        !in.number(t.tilesAtA, 0, kTilesInSet) || !in.number(t.tilesAtB, 0, kTilesInSet) ||
        !in.done() || !in.line("table") || !in.number(count, 0, kTilesInSet) || !in.done()) {
        return false;
    }
    t.tilesOnTable = count;
    s.tableTiles.fill(Tile());
    s.placements.fill(TablePlacement{});
    for (int i = 1; i <= count; ++i) {
        TablePlacement& placed = s.placements[i];
        int index = 0;
        if (!in.line("tile") || !in.number(index, 1, kTilesInSet)) return false;
        if (index != i) return in.fail("table tile " + std::to_string(i) + " is out of order");
        placed.index = index;
        if (!in.decimal(placed.left) || !in.decimal(placed.top) || !in.flag(placed.vertical) ||
            !in.tile(placed.drawn) || !in.done()) {
            return false;
        }
        if (placed.drawn.empty()) return in.fail("a table tile without a tile");
        s.tableTiles[i] = placed.drawn;
    }
    if (!readEnd(in, "chain-a", s.chain.endA) || !readEnd(in, "chain-b", s.chain.endB)) {
        return false;
    }
    if (!in.line("laid-by")) return false;
    for (std::int8_t& seat : t.laidBy) {
        if (!in.smallNumber(seat, -1, kSeats - 1)) return false;
    }
    LastPlay& last = t.lastPlay;
    if (!in.done() || !in.line("last-play") || !in.flag(last.valid) ||
        !in.number(last.endA, 0, kPipValues - 1) || !in.number(last.endB, 0, kPipValues - 1) ||
        !in.tile(last.tile) || !in.done()) {
        return false;
    }
    if (!in.line("passes-in-row") || !in.number(t.passesInRow, 0, kSeats - 1) || !in.done() ||
        !in.line("lacks")) {
        return false;
    }
    for (PipSet& lacks : t.lacks) {
        int bits = 0;
        if (!in.number(bits, 0, (1 << kPipValues) - 1)) return false;
        lacks = PipSet::fromBits(static_cast<std::uint8_t>(bits));
    }
    return in.done();
}

}  // namespace

std::string savedMatchText(const SavedMatchState& state) {
    if (state.version == 2) return version2Text(state);
    const SettingsValues& v = state.settings;
    const GameState& s = state.table;
    const Position& t = s.table;
    TextOut out;
    out.key(kHeading).end();
    out.key("version").number(1).end();
    out.key("phase").word(phaseWord(state.phase)).end();
    out.key("rules").number(v.TipoJogo).number(v.TipoRegra).number(v.TipoInicio);
    out.number(v.PontosLimit).flag(v.SentidoHorario).flag(v.FecharSoNoNatural).end();
    out.key("preferences").number(v.Veloc).number(v.Pedrax).flag(v.TocarSom).end();
    out.key("stored-names");
    for (const std::string& name : v.names) out.quoted(name);
    out.end();

    out.key("names");
    for (const std::string& name : s.names) out.quoted(name);
    out.end();
    out.key("scores");
    for (const int score : s.scores) out.number(score);
    out.end();
    out.key("hands-played").number(s.handsPlayed).end();
    out.key("opener");
    if (t.opener) {
        out.number(*t.opener);
    } else {
        out.word(kNoSeat);
    }
    out.end();
    out.key("first-hand").flag(t.firstHand).end();
    out.key("next-opener").number(s.nextOpener).end();
    out.key("to-move").number(t.toMove).end();

    for (int seat = 0; seat < kSeats; ++seat) {
        out.key("hand-" + std::to_string(seat));
        for (int slot = 1; slot <= kTilesPerHand; ++slot) out.tile(t.hands[seat][slot]);
        out.end();
    }
    out.key("pile");
    for (int p = 1; p <= kTilesInSet; ++p) out.tile(s.pile[p]);
    out.end();
    std::string taken(kTilesInSet, '0');
    for (int p = 1; p <= kTilesInSet; ++p) taken[p - 1] = s.pileTaken[p] ? '1' : '0';
    out.key("pile-taken").word(taken).end();
    out.key("picking-order");
    for (const int seat : s.pickingOrder) out.number(seat);
    out.end();
    out.key("human-picks").number(s.humanPicks).end();

    out.key("ends").number(t.endA).number(t.endB).end();
    out.key("tiles-at").number(t.tilesAtA).number(t.tilesAtB).end();
    out.key("table").number(t.tilesOnTable).end();
    for (int i = 1; i <= t.tilesOnTable && i <= kTilesInSet; ++i) {
        const TablePlacement& placed = s.placements[i];
        out.key("tile").number(i).decimal(placed.left).decimal(placed.top);
        out.flag(placed.vertical).tile(placed.drawn).end();
    }
    writeEnd(out, "chain-a", s.chain.endA);
    writeEnd(out, "chain-b", s.chain.endB);
    out.key("laid-by");
    for (const std::int8_t seat : t.laidBy) out.number(seat);
    out.end();
    const LastPlay& last = t.lastPlay;
    out.key("last-play").flag(last.valid).number(last.endA).number(last.endB);
    out.tile(last.tile).end();
    out.key("passes-in-row").number(t.passesInRow).end();
    out.key("lacks");
    for (const PipSet& lacks : t.lacks) out.number(lacks.bits());
    out.end();

    out.key("human-input").flag(false).number(0).flag(false).end();
    out.key("commands").flag(state.newGameEnabled).flag(state.passOffered).end();
    out.key("random").word(state.random).end();
    out.key("end").end();
    return out.take();
}

std::optional<SavedMatchState> readSavedMatchText(std::string_view text, std::string& error) {
    SavedMatchState state;
    GameState& s = state.table;
    s.table.laidBy.fill(-1);
    TextIn in(text);
    int version = 0;
    if (!readHeading(in, version)) {
        error = in.error();
        return std::nullopt;
    }
    if (version == 2) return readVersion2(in, error);
    state.version = 1;
    bool dropUnderWay = false;
    const bool read = readPhase(in, state.phase) && readSettings(in, state.settings) &&
                      readMatch(in, s) && readHandsAndPile(in, s) && readChain(in, s) &&
                      readHumanInput(in, dropUnderWay) && in.done() && in.line("commands") &&
                      in.flag(state.newGameEnabled) && in.flag(state.passOffered) && in.done() &&
                      in.line("random") && in.rest(state.random) && in.done() && in.line("end") &&
                      in.done() && in.atEnd();
    if (!read) {
        error = in.error();
        return std::nullopt;
    }
    recount(s.table, s.tableTiles.data() + 1, s.table.tilesOnTable);
    error = savedMatchProblem(state);
    // A match saved while the human's drop was handled is not at a resting point.
    if (error.empty() && dropUnderWay && state.phase == SavedPhase::HumanToPlay) {
        error = "a drop is still being handled";
    }
    if (!error.empty()) return std::nullopt;
    return state;
}

}  // namespace lajota
