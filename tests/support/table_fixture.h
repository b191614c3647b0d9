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
#include "tests/support/match_moments.h"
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
// The game is always at a real moment of a match: restored at one found in
// seeded matches (match_moments.h), such as the human to play or a computer
// seat to act, which sets what the table does next and its commands. The
// positions are then written over it, small on purpose (a few tiles a hand,
// the same tile in two hands, a chain no play reaches), which no saved state
// can hold. A test whose position is a moment a match can reach builds it as a
// saved state (saved_moments.h) and restores a fresh game from it instead
// (restoreGame).
class TableFixture : public ::testing::Test {
protected:
    RecordingBoard board;
    ScriptedRandom random{7};
    std::optional<Game> game;

    TableFixture() { makeGame({}); }

    GameState& state() { return game->stateForTest(); }
    Position& table() { return game->stateForTest().table; }

    // The game runs with other settings: changeSettings([](auto& s) { ... }).
    // A new game is made with them, at the same kind of moment and position.
    template <typename Edit>
    void changeSettings(Edit edit) {
        SettingsValues values = game->settings();
        edit(values);
        if (!m_moment) {
            ASSERT_EQ(game->phase(), Phase::NotStarted) << "no moment to go back to";
            makeGame(values);
            return;
        }
        moveTo(*m_moment, values);
    }

    // The game goes to the first moment of seeded matches played with its
    // settings that `wanted` takes, and keeps the position and the random
    // source's draws it had.
    void moveTo(const MomentWanted& wanted) { moveTo(wanted, game->settings()); }

    // The kinds of moment, each keeping the position.
    // The human is to play (humanToPlay), with the "Passar a vez" command offered.
    void offerPass() { moveTo(humanToPlayMoment(true)); }
    // Computer seat `seat` is to act: advance() carries out its turn.
    void computerToAct(int seat) { moveTo(computerToActMoment(seat)); }
    // `seat` has gone out: advance() ends the hand.
    void handEndsOut(int seat) { moveTo(wentOutMoment(seat)); }
    // Four passes in a row: advance() ends the hand.
    void handEndsClosed() { moveTo(closedMoment()); }

    // A fresh game, restored at the saved moment.
    void restoreGame(const SavedMatchState& saved) {
        m_moment.reset();
        restoreAt(saved);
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
        moveTo(humanToPlayMoment(false));
        nameSeats();
    }

    // The names, and seat 1 the opener of the hand.
    void nameSeats() {
        state().names = {"Jogador", "Oraldo", "Lirena", "Ceniro"};
        table().opener = 1;
    }

    // The seat has just gone out with a simple play (the 36 on the open 3 of
    // ends 5 and 3) while the others still hold a tile each, and the conductor
    // ends the hand: the seat opens the next one, which is dealt at once.
    void dealNextHandOpenedBy(int seat) {
        handEndsOut(seat);
        nameSeats();
        setTable({"33", "35", "36"}, 5, 6);
        for (int other = 0; other < kSeats; ++other) setHand(other, {"00"});
        setHand(seat, {});
        table().lastPlay = LastPlay{true, 5, 3, Tile::fromCode("36")};
        ASSERT_TRUE(driven(*game, game->advance()));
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
    void moveTo(const MomentWanted& wanted, const SettingsValues& settings) {
        const std::optional<SavedMatchState> moment = firstMoment(settings, wanted);
        ASSERT_TRUE(moment.has_value()) << "no seeded match reaches the moment";
        const GameState position = game->state();
        const std::string draws = random.saveState();
        ASSERT_FALSE(draws.empty()) << "a scripted draw is pending";
        restoreAt(*moment);
        m_moment = wanted;
        state() = position;
        ASSERT_TRUE(random.restoreState(draws));
    }

    void restoreAt(const SavedMatchState& saved) {
        makeGame(saved.settings);
        std::string error;
        ASSERT_TRUE(game->restore(saved, error)) << error;
    }

    // The kind of moment the game was moved to, for changeSettings.
    std::optional<MomentWanted> m_moment;

    void makeGame(const SettingsValues& settings) {
        game.reset();
        game.emplace(board, random, settings);
        game->addListener(board);
    }
};

}  // namespace lajota::testing
