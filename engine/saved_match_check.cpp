#include "engine/saved_match_check.h"

#include <array>

#include "engine/layout.h"
#include "engine/random_source.h"
#include "engine/rules/chain_layout.h"
#include "engine/rules/rule_set.h"

namespace lajota {

namespace {

constexpr Tile kDoubleSix('6', '6');

bool validTile(const Tile& tile) {
    const auto pip = [](char c) { return c >= '0' && c < '0' + kPipValues; };
    return tile.empty() || (pip(tile.firstDigit()) && pip(tile.secondDigit()));
}

bool validSeat(int seat) {
    return seat >= 0 && seat < kSeats;
}

int tilesIn(const Hand& hand) {
    int count = 0;
    for (int slot = 1; slot <= kTilesPerHand; ++slot) count += hand[slot].empty() ? 0 : 1;
    return count;
}

bool holds(const Hand& hand, const Tile& wanted) {
    for (int slot = 1; slot <= kTilesPerHand; ++slot) {
        if (!hand[slot].empty() && hand[slot].canonical() == wanted) return true;
    }
    return false;
}

bool anyFits(const Hand& hand, int endA, int endB) {
    for (int slot = 1; slot <= kTilesPerHand; ++slot) {
        if (hand[slot].fits(endA) || hand[slot].fits(endB)) return true;
    }
    return false;
}

std::string settingsProblem(const SettingsValues& v) {
    if (v.TipoJogo < 1 || v.TipoJogo > 2) return "the game type is out of range";
    if (v.TipoRegra < 1 || v.TipoRegra > 2) return "the scoring rule is out of range";
    if (v.TipoInicio < 1 || v.TipoInicio > 3) return "the start rule is out of range";
    if (v.PontosLimit < 1) return "the points limit is below 1";
    if (v.Veloc < 5 || v.Veloc > 25) return "the speed is out of range";
    if (v.Pedrax < 0 || v.Pedrax > 1) return "the tile style is out of range";
    return {};
}

// Seats, counts and codes each within their own range.
std::string rangeProblem(const SavedMatchState& state) {
    const GameState& s = state.table;
    const Position& t = s.table;
    if (!SeededRandom::isState(state.random)) {
        return "the random source's state is not one the seeded generator wrote";
    }
    if (t.opener && !validSeat(*t.opener)) return "the opener is not a seat";
    if (!validSeat(s.nextOpener) || !validSeat(t.toMove)) return "a seat to play is not a seat";
    for (const int seat : s.pickingOrder) {
        if (!validSeat(seat)) return "the picking order names no seat";
    }
    for (const int score : s.scores) {
        if (score < 0) return "a score is below zero";
    }
    if (s.handsPlayed < 0) return "the count of hands played is below zero";
    if (s.humanPicks < 0 || s.humanPicks >= kTilesPerHand)
        return "the human's picks are out of range";
    if (t.endA < 0 || t.endA >= kPipValues || t.endB < 0 || t.endB >= kPipValues) {
        return "an open end is not a pip value";
    }
    if (t.tilesOnTable < 0 || t.tilesOnTable > kTilesInSet)
        return "the table count is out of range";
    if (t.passesInRow < 0 || t.passesInRow >= kSeats) return "the passes in a row are out of range";
    for (const EndState* end : {&s.chain.endA, &s.chain.endB}) {
        if (end->direction < kUp || end->direction > kLeft) return "a chain end has no direction";
    }
    for (const std::int8_t seat : t.laidBy) {
        if (seat < -1 || seat >= kSeats) return "a table tile was laid by no seat";
    }
    for (const PipSet& lacks : t.lacks) {
        if (lacks.bits() >= (1u << kPipValues)) return "a seat lacks a value that is no pip";
    }
    if (!validTile(t.lastPlay.tile) || t.lastPlay.endA < 0 || t.lastPlay.endA >= kPipValues ||
        t.lastPlay.endB < 0 || t.lastPlay.endB >= kPipValues) {
        return "the last play is out of range";
    }
    return {};
}

// Every hand is compacted into slots 1..7; a computer seat's tiles are as the
// pile holds them, the smaller pip first.
std::string handsProblem(const Position& t) {
    for (int seat = 0; seat < kSeats; ++seat) {
        const Hand& hand = t.hands[seat];
        if (!hand[0].empty() || !hand[kHandSlots - 1].empty()) return "a hand uses a spare slot";
        bool gap = false;
        for (int slot = 1; slot <= kTilesPerHand; ++slot) {
            const Tile& tile = hand[slot];
            if (!validTile(tile)) return "a hand holds something that is no tile";
            if (tile.empty()) {
                gap = true;
                continue;
            }
            if (gap) return "a hand has a gap";
            if (seat != kHuman && tile.canonical() != tile) return "a computer tile is turned over";
        }
    }
    return {};
}

// The pile holds the 28 tiles once each.
std::string pileProblem(const GameState& s) {
    if (!s.pile[0].empty() || s.pileTaken[0]) return "the pile uses position 0";
    std::array<bool, kTilesInSet> seen{};
    for (int p = 1; p <= kTilesInSet; ++p) {
        const Tile& tile = s.pile[p];
        if (tile.empty() || !validTile(tile) || tile.canonical() != tile) {
            return "pile position " + std::to_string(p) + " holds no tile";
        }
        bool& once = seen[static_cast<std::size_t>(canonicalIndex(tile))];
        if (once) return "the pile holds " + tile.code() + " twice";
        once = true;
    }
    return {};
}

// An end lies at the last tile laid there: the opening tile while none was,
// running in its first direction; otherwise one of the later table tiles.
bool endLiesAtATile(const GameState& s, const EndState& end, int laidThere, int firstDirection) {
    if (laidThere == 0) {
        return end.left == layout::kOpeningLeft && end.top == layout::kOpeningTop &&
               end.lastWasDouble == s.tableTiles[1].isDouble() && end.direction == firstDirection;
    }
    for (int i = 2; i <= s.table.tilesOnTable; ++i) {
        const TablePlacement& placed = s.placements[i];
        if (roundTwips(placed.left) == end.left && roundTwips(placed.top) == end.top &&
            placed.drawn.isDouble() == end.lastWasDouble) {
            return true;
        }
    }
    return false;
}

// The table list and its places: tile i at place i, with the counts at each end.
std::string tableProblem(const GameState& s) {
    const Position& t = s.table;
    const int n = t.tilesOnTable;
    for (int i = 1; i <= n; ++i) {
        const TablePlacement& placed = s.placements[i];
        if (placed.index != i || placed.drawn.empty() || !validTile(placed.drawn) ||
            s.tableTiles[i] != placed.drawn) {
            return "table tile " + std::to_string(i) + " has no place";
        }
    }
    if (n == 0 && (t.tilesAtA != 0 || t.tilesAtB != 0)) {
        return "tiles are counted at an empty chain";
    }
    if (n > 0 && t.tilesAtA + t.tilesAtB + 1 != n) {
        return "the tiles at the two ends do not add up to the table";
    }
    if (n > 0 && (!endLiesAtATile(s, s.chain.endA, t.tilesAtA, kLeft) ||
                  !endLiesAtATile(s, s.chain.endB, t.tilesAtB, kRight))) {
        return "a chain end lies where no table tile is";
    }
    return {};
}

// Where each of the 28 tiles is: how many hands and table places hold it.
std::array<int, kTilesInSet> placesOfEachTile(const GameState& s) {
    std::array<int, kTilesInSet> places{};
    for (const Hand& hand : s.table.hands) {
        for (int slot = 1; slot <= kTilesPerHand; ++slot) {
            if (!hand[slot].empty()) ++places[static_cast<std::size_t>(canonicalIndex(hand[slot]))];
        }
    }
    for (int i = 1; i <= s.table.tilesOnTable; ++i) {
        ++places[static_cast<std::size_t>(canonicalIndex(s.tableTiles[i]))];
    }
    return places;
}

// In the deal: the seats before the human in the picking order hold seven
// tiles, the human his picks so far, the seats after him none; exactly the
// taken pile positions are in the hands, and nothing is on the table.
std::string pickingProblem(const SavedMatchState& state) {
    const GameState& s = state.table;
    const Position& t = s.table;
    const bool clockwise = state.settings.SentidoHorario;
    for (int k = 1; k < kSeats; ++k) {
        if (s.pickingOrder[k] != nextSeat(s.pickingOrder[k - 1], clockwise)) {
            return "the picking order does not go round the table";
        }
    }
    int human = 0;
    while (s.pickingOrder[human] != kHuman) ++human;
    if (human == kSeats - 1 && s.humanPicks != 0) {
        return "the human picks last but has picked by hand";
    }
    for (int k = 0; k < kSeats; ++k) {
        const int seat = s.pickingOrder[k];
        const int wanted = k < human ? kTilesPerHand : k == human ? s.humanPicks : 0;
        if (tilesIn(t.hands[seat]) != wanted) {
            return "seat " + std::to_string(seat) + " holds the wrong number of tiles for the deal";
        }
    }
    if (t.tilesOnTable != 0) return "tiles are on the table during the deal";
    const std::array<int, kTilesInSet> places = placesOfEachTile(s);
    for (int p = 1; p <= kTilesInSet; ++p) {
        const int held = places[static_cast<std::size_t>(canonicalIndex(s.pile[p]))];
        if (held > 1) return s.pile[p].code() + " is in two hands";
        if ((held == 1) != s.pileTaken[p]) {
            return "pile position " + std::to_string(p) +
                   " is taken but not in a hand, or the "
                   "other way round";
        }
    }
    for (const std::int8_t seat : t.laidBy) {
        if (seat != -1) return "a tile is laid during the deal";
    }
    for (const PipSet& lacks : t.lacks) {
        if (!lacks.empty()) return "a seat has passed during the deal";
    }
    if (t.passesInRow != 0 || t.lastPlay.valid || t.endA != 6 || t.endB != 6) {
        return "the chain is not new during the deal";
    }
    if (state.passOffered) return "the pass is offered during the deal";
    return {};
}

// In play, and between hands: every tile dealt, each in one hand or on the table.
std::string playProblem(const SavedMatchState& state) {
    const GameState& s = state.table;
    const Position& t = s.table;
    if (s.pileTaken.count() != kTilesInSet) return "a pile tile was not dealt";
    if (s.humanPicks != 0) return "the human is still picking";
    const std::array<int, kTilesInSet> places = placesOfEachTile(s);
    std::array<bool, kTilesInSet> onTable{};
    for (int i = 1; i <= t.tilesOnTable; ++i) {
        onTable[static_cast<std::size_t>(canonicalIndex(s.tableTiles[i]))] = true;
    }
    for (std::size_t index = 0; index < places.size(); ++index) {
        if (places[index] != 1) return "a tile is missing or in two places";
        if ((t.laidBy[index] >= 0) != onTable[index]) return "who laid a table tile is not known";
    }
    const int n = t.tilesOnTable;
    if (n == 0) {
        if (t.lastPlay.valid || t.passesInRow != 0) return "passes or plays on an empty chain";
    } else {
        bool showsA = false;
        bool showsB = false;
        for (int i = 1; i <= n; ++i) {
            showsA = showsA || s.tableTiles[i].fits(t.endA);
            showsB = showsB || s.tableTiles[i].fits(t.endB);
        }
        if (!showsA || !showsB) return "an open end shows a value no table tile has";
    }
    if (t.lastPlay.valid) {
        if (t.lastPlay.tile.empty() ||
            !onTable[static_cast<std::size_t>(canonicalIndex(t.lastPlay.tile))]) {
            return "the last play is not on the table";
        }
    }
    return {};
}

// The human to play: he holds tiles, nobody has gone out, and he can either
// lay a tile or pass.
std::string humanToPlayProblem(const SavedMatchState& state) {
    const GameState& s = state.table;
    const Position& t = s.table;
    if (t.toMove != kHuman) return "it is not the human's turn";
    for (const Hand& hand : t.hands) {
        if (tilesIn(hand) == 0) return "a seat has gone out but the hand goes on";
    }
    if (t.tilesOnTable == 0) {
        if (t.opener != kHuman) return "the human is to open a hand he does not open";
        if ((t.firstHand || state.settings.TipoInicio == 2) &&
            !holds(t.hands[kHuman], kDoubleSix)) {
            return "the human must open with the 6:6 he does not hold";
        }
        if (state.passOffered) return "the pass is offered before the opening";
        return {};
    }
    if (t.firstHand) return "the first hand is marked after its opening";
    const bool canLay = anyFits(t.hands[kHuman], t.endA, t.endB);
    if (canLay == state.passOffered) {
        return canLay ? "the pass is offered to a human who can play"
                      : "the human can neither play nor pass";
    }
    return {};
}

}  // namespace

std::string savedMatchProblem(const SavedMatchState& state) {
    const GameState& s = state.table;
    std::string problem = settingsProblem(state.settings);
    if (problem.empty()) problem = rangeProblem(state);
    if (problem.empty()) problem = handsProblem(s.table);
    if (problem.empty()) problem = pileProblem(s);
    if (problem.empty()) problem = tableProblem(s);
    if (!problem.empty()) return problem;
    switch (state.phase) {
        case SavedPhase::HumanPicking:
            return pickingProblem(state);
        case SavedPhase::HumanToPlay:
            problem = playProblem(state);
            return problem.empty() ? humanToPlayProblem(state) : problem;
        case SavedPhase::BetweenHands:
            problem = playProblem(state);
            if (problem.empty() && s.table.tilesOnTable == 0) problem = "no hand was played";
            if (problem.empty() && state.passOffered) problem = "the pass is offered between hands";
            return problem;
        case SavedPhase::TableToAct:
            return "a whole-table text holds no moment between the table's actions";
    }
    return "the phase is not known";
}

}  // namespace lajota
