#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/layout.h"
#include "engine/random_source.h"
#include "engine/rules/chain_layout.h"
#include "engine/saved_match_state.h"
#include "tests/support/position_builder.h"
#include "tests/support/scripted_random.h"

namespace lajota::testing {

// Moments of a match, as a saved state that the consistency check takes, with
// the default settings: every tile in one place, the hands as dealt.

namespace detail {

inline SavedMatchState savedMoment(SavedPhase phase) {
    SavedMatchState saved;
    saved.version = 1;
    saved.phase = phase;
    saved.random = SeededRandom(7).saveState();
    saved.table.names = {"Jogador", "Oraldo", "Lirena", "Ceniro"};
    saved.table.table.laidBy.fill(-1);
    return saved;
}

// The whole set laid out in the pile in its order, all of it dealt.
inline void allDealt(GameState& s) {
    s.pickingOrder = {0, 1, 2, 3};
    const std::vector<Tile> set = wholeSet();
    for (int p = 1; p <= kTilesInSet; ++p) {
        s.pile[p] = set[static_cast<std::size_t>(p - 1)];
        s.pileTaken.set(static_cast<std::size_t>(p));
    }
}

inline bool anywhere(const Position& t, const Tile& tile) {
    if (t.laidBy[static_cast<std::size_t>(canonicalIndex(tile))] >= 0) return true;
    for (const Hand& hand : t.hands) {
        for (const Tile& held : hand) {
            if (!held.empty() && held.canonical() == tile) return true;
        }
    }
    return false;
}

// The tiles not yet anywhere, in the set's order, seven to each seat from
// `first` on, skipping `skipped`.
inline void dealTheRest(Position& t, int first, int skipped) {
    int seat = first;
    int slot = 1;
    for (const Tile& tile : wholeSet()) {
        if (anywhere(t, tile)) continue;
        t.hands[seat][slot] = tile;
        if (++slot > kTilesPerHand) {
            slot = 1;
            if (++seat == skipped) ++seat;
        }
    }
}

}  // namespace detail

// The first hand of a match just dealt, the human to open it with these
// seven tiles, the computer seats holding the rest of the set in its order.
inline SavedMatchState humanOpensFirstHand(const std::vector<const char*>& humanHand) {
    SavedMatchState saved = detail::savedMoment(SavedPhase::HumanToPlay);
    GameState& s = saved.table;
    detail::allDealt(s);
    Position& t = s.table;
    t.hands[kHuman] = handOf(humanHand);
    detail::dealTheRest(t, 1, kHuman);
    t.opener = kHuman;
    t.toMove = kHuman;
    t.firstHand = true;
    return saved;
}

// The human picking in the first hand of a match: the pile laid out with
// these tiles first, seat 3 picking first, each seat before the human
// holding the next seven tiles of the pile, then the human his picks.
inline SavedMatchState humanPicking(const std::vector<const char*>& pileFirst, int humanPicks) {
    SavedMatchState saved = detail::savedMoment(SavedPhase::HumanPicking);
    GameState& s = saved.table;
    s.humanPicks = humanPicks;
    const std::vector<Tile> pile = pileStartingWith(pileFirst);
    for (int p = 1; p <= kTilesInSet; ++p) s.pile[p] = pile[static_cast<std::size_t>(p - 1)];
    int taken = 0;
    int seat = 3;
    bool humanDone = false;
    for (int k = 0; k < kSeats; ++k) {
        s.pickingOrder[static_cast<std::size_t>(k)] = seat;
        const int count = humanDone ? 0 : seat == kHuman ? humanPicks : kTilesPerHand;
        for (int slot = 1; slot <= count; ++slot) {
            s.table.hands[seat][slot] = s.pile[++taken];
            s.pileTaken.set(static_cast<std::size_t>(taken));
        }
        humanDone = humanDone || seat == kHuman;
        seat = nextSeat(seat, saved.settings.SentidoHorario);
    }
    return saved;
}

// Between the first two hands of a match: `seat` has gone out, so it opens
// the next hand, which goOn deals. The chain 66 65 54 43 32 21 10 runs from
// the opening tile at end A; the other seats hold the rest of the set in its
// order.
inline SavedMatchState handWonBy(int seat) {
    SavedMatchState saved = detail::savedMoment(SavedPhase::BetweenHands);
    GameState& s = saved.table;
    detail::allDealt(s);
    s.handsPlayed = 1;
    Position& t = s.table;
    const char* const chain[] = {"66", "65", "54", "43", "32", "21", "10"};
    for (int i = 1; i <= 7; ++i) {
        const Tile tile = Tile::fromCode(chain[i - 1]);
        const double left = layout::kOpeningLeft - 600.0 * (i - 1);
        s.tableTiles[i] = tile;
        s.placements[i] = TablePlacement{i, left, double(layout::kOpeningTop), false, tile};
        t.laidBy[static_cast<std::size_t>(canonicalIndex(tile))] = static_cast<std::int8_t>(seat);
    }
    t.tilesOnTable = 7;
    t.tilesAtA = 6;
    t.endA = 0;
    t.endB = 6;
    s.chain.endA = EndState{roundTwips(s.placements[7].left), layout::kOpeningTop, false, kLeft};
    s.chain.endB = EndState{layout::kOpeningLeft, layout::kOpeningTop, true, kRight};
    detail::dealTheRest(t, seat == 0 ? 1 : 0, seat);
    t.opener = seat;
    t.toMove = seat;
    t.firstHand = false;
    return saved;
}

}  // namespace lajota::testing
