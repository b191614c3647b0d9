#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/layout.h"
#include "engine/random_source.h"
#include "engine/rules/position.h"
#include "engine/run_table.h"
#include "engine/saved_match_state.h"
#include "tests/support/position_builder.h"
#include "tests/support/recording_board.h"
#include "tests/support/scripted_random.h"

namespace lajota::testing {

// A game on a recording board, which also listens to the table, with helpers
// that put the table in a given position. Every helper that edits the hands or
// the table recounts the per-value counts the rules read; a test that edits
// them itself calls recountTable().
//
// The positions are small on purpose (a few tiles a hand, the same tile in two
// hands, a chain no play reaches), so the saved-state check would refuse them:
// they are written into the game through its test hooks. A test whose position
// is a moment a match can reach builds it as a saved state and restores a
// fresh game from it instead (restoreGame).
class TableFixture : public ::testing::Test {
protected:
    RecordingBoard board;
    ScriptedRandom random{7};
    std::optional<Game> game;

    TableFixture() { makeGame({}); }

    GameState& state() { return game->stateForTest(); }
    Position& table() { return game->stateForTest().table; }

    // The game runs with other settings: changeSettings([](auto& s) { ... }).
    // A new game is made with them, at the position the old one was set to.
    template <typename Edit>
    void changeSettings(Edit edit) {
        SettingsValues values = game->settings();
        edit(values);
        const GameState position = game->state();
        const Phase phase = game->phase();
        const bool passOffered = game->passCommandOffered();
        makeGame(values);
        state() = position;
        game->setPhaseForTest(phase);
        game->setPassOfferedForTest(passOffered);
    }

    // The first hand of a match just dealt, the human to open it with these
    // seven tiles, the computer seats holding the rest of the set in its order.
    SavedMatchState humanOpensFirstHand(const std::vector<const char*>& humanHand) {
        SavedMatchState saved;
        saved.version = 1;
        saved.settings = game->settings();
        saved.phase = SavedPhase::HumanToPlay;
        saved.random = SeededRandom(7).saveState();
        GameState& s = saved.table;
        s.names = {"Jogador", "Oraldo", "Lirena", "Ceniro"};
        s.pickingOrder = {0, 1, 2, 3};
        const std::vector<Tile> set = wholeSet();
        for (int p = 1; p <= kTilesInSet; ++p) {
            s.pile[p] = set[static_cast<std::size_t>(p - 1)];
            s.pileTaken.set(static_cast<std::size_t>(p));
        }
        Position& t = s.table;
        t.laidBy.fill(-1);
        t.hands[kHuman] = handOf(humanHand);
        int seat = 1;
        int slot = 1;
        for (const Tile& tile : set) {
            bool his = false;
            for (const Tile& held : t.hands[kHuman])
                his = his || (!held.empty() && held.canonical() == tile);
            if (his) continue;
            t.hands[seat][slot] = tile;
            if (++slot > kTilesPerHand) {
                ++seat;
                slot = 1;
            }
        }
        t.opener = kHuman;
        t.toMove = kHuman;
        t.firstHand = true;
        return saved;
    }

    // The human picking in the first hand of a match: the pile laid out with
    // these tiles first, seat 3 picking first, each seat before the human
    // holding the next seven tiles of the pile, then the human his picks.
    SavedMatchState humanPicking(const std::vector<const char*>& pileFirst, int humanPicks) {
        SavedMatchState saved;
        saved.version = 1;
        saved.settings = game->settings();
        saved.phase = SavedPhase::HumanPicking;
        saved.random = SeededRandom(7).saveState();
        GameState& s = saved.table;
        s.names = {"Jogador", "Oraldo", "Lirena", "Ceniro"};
        s.humanPicks = humanPicks;
        s.table.laidBy.fill(-1);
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
    // the opening tile at end A; the other seats hold the rest of the set in
    // its order.
    SavedMatchState handWonBy(int seat) {
        SavedMatchState saved;
        saved.version = 1;
        saved.settings = game->settings();
        saved.phase = SavedPhase::BetweenHands;
        saved.random = SeededRandom(7).saveState();
        GameState& s = saved.table;
        s.names = {"Jogador", "Oraldo", "Lirena", "Ceniro"};
        s.pickingOrder = {0, 1, 2, 3};
        s.handsPlayed = 1;
        const std::vector<Tile> set = wholeSet();
        for (int p = 1; p <= kTilesInSet; ++p) {
            s.pile[p] = set[static_cast<std::size_t>(p - 1)];
            s.pileTaken.set(static_cast<std::size_t>(p));
        }
        Position& t = s.table;
        t.laidBy.fill(-1);
        const char* const chain[] = {"66", "65", "54", "43", "32", "21", "10"};
        for (int i = 1; i <= 7; ++i) {
            const Tile tile = Tile::fromCode(chain[i - 1]);
            const double left =
                i == 1 ? layout::kOpeningLeft : layout::kOpeningLeft - 600.0 * (i - 1);
            s.tableTiles[i] = tile;
            s.placements[i] = TablePlacement{i, left, double(layout::kOpeningTop), false, tile};
            t.laidBy[static_cast<std::size_t>(canonicalIndex(tile))] =
                static_cast<std::int8_t>(seat);
        }
        t.tilesOnTable = 7;
        t.tilesAtA = 6;
        t.endA = 0;
        t.endB = 6;
        s.chain.endA =
            EndState{roundTwips(s.placements[7].left), layout::kOpeningTop, false, kLeft};
        s.chain.endB = EndState{layout::kOpeningLeft, layout::kOpeningTop, true, kRight};
        int holder = seat == 0 ? 1 : 0;
        int slot = 1;
        for (const Tile& tile : set) {
            if (t.laidBy[static_cast<std::size_t>(canonicalIndex(tile))] >= 0) continue;
            t.hands[holder][slot] = tile;
            if (++slot > kTilesPerHand) {
                slot = 1;
                if (++holder == seat) ++holder;
            }
        }
        t.opener = seat;
        t.toMove = seat;
        t.firstHand = false;
        return saved;
    }

    // A fresh game, restored at the saved moment.
    void restoreGame(const SavedMatchState& saved) {
        makeGame(saved.settings);
        std::string error;
        ASSERT_TRUE(game->restore(saved, error)) << error;
    }

    void recountTable() { recount(table(), state().tableTiles.data() + 1, table().tilesOnTable); }

    // Fills slots 1..n of a seat's hand and empties the rest.
    void setHand(int seat, const std::vector<const char*>& codes) {
        table().hands[seat] = handOf(codes);
        recountTable();
    }
    void setHand(int seat, std::initializer_list<const char*> codes) {
        setHand(seat, std::vector<const char*>(codes));
    }

    // Puts these tiles on the table (the opening tile first) with the given open
    // ends, both ends still at the opening tile's place, and no tile counted at
    // either end yet.
    void setTable(std::initializer_list<const char*> tiles, int endA, int endB) {
        auto& s = state();
        s.tableTiles.fill(Tile());
        int count = 0;
        for (const char* code : tiles) s.tableTiles[++count] = Tile::fromCode(code);
        Position& t = table();
        t.tilesOnTable = count;
        t.endA = endA;
        t.endB = endB;
        t.tilesAtA = 0;
        t.tilesAtB = 0;
        t.firstHand = false;
        s.chain = ChainLayout{};
        placeEnds(layout::kOpeningLeft, layout::kOpeningTop, layout::kOpeningLeft,
                  layout::kOpeningTop);
        recountTable();
    }

    // Where the last tiles at ends A and B lie; A runs left, B right.
    void placeEnds(int leftA, int topA, int leftB, int topB) {
        state().chain.endA = EndState{leftA, topA, false, kLeft};
        state().chain.endB = EndState{leftB, topB, false, kRight};
    }

    // Names and a match in progress with the human to play.
    void humanToPlay() {
        auto& s = state();
        s.names = {"Jogador", "Oraldo", "Lirena", "Ceniro"};
        s.table.opener = 1;
        game->setPhaseForTest(Phase::HumanToPlay);
    }

    // The seat has just gone out with a simple play (the 36 on the open 3 of
    // ends 5 and 3) while the others still hold a tile each, and the conductor
    // ends the hand: the seat opens the next one, which is dealt at once.
    void dealNextHandOpenedBy(int seat) {
        humanToPlay();
        setTable({"33", "35", "36"}, 5, 6);
        for (int other = 0; other < kSeats; ++other) setHand(other, {"00"});
        setHand(seat, {});
        table().lastPlay = LastPlay{true, 5, 3, Tile::fromCode("36")};
        ASSERT_TRUE(driven(*game, game->endHandIfOutForTest(seat)));
    }

    // The human clicks the lowest free pile positions until his turn to pick ends.
    void humanPicksAll() {
        while (game->phase() == Phase::HumanPicking) {
            int p = 1;
            while (!game->pileTileAvailable(p)) ++p;
            ASSERT_TRUE(driven(*game, game->humanPicks(p)));
        }
    }

private:
    void makeGame(const SettingsValues& settings) {
        game.reset();
        game.emplace(board, random, settings);
        game->addListener(board);
    }
};

}  // namespace lajota::testing
