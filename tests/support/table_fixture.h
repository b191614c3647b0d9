#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/layout.h"
#include "engine/rules/position.h"
#include "engine/run_table.h"
#include "engine/saved_match_state.h"
#include "tests/support/position_builder.h"
#include "tests/support/recording_board.h"
#include "tests/support/saved_moments.h"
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
// is a moment a match can reach builds it as a saved state (saved_moments.h)
// and restores a fresh game from it instead (restoreGame).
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
