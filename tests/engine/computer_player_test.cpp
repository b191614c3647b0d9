// A computer seat's turn as the conductor runs it: the tile the ladder chose
// is laid, shown and told, or the pass is shown, and the turn goes on.

#include "engine/layout.h"
#include "engine/run_table.h"
#include "tests/support/table_fixture.h"

namespace lajota::testing {
namespace {

class ComputerTurn : public TableFixture {
protected:
    // Seat 1 to move: 44 opening, 14 and 13 on side A, 46 and 56 on side B. The
    // ladder lays 36 at A (see the ladder's tests).
    void workedExample() {
        changeSettings([](SettingsValues& s) { s.FecharSoNoNatural = false; });
        computerToAct(1);
        nameSeats();
        setTable({"44", "14", "46", "13", "56"}, 3, 5);
        table().tilesAtA = 2;
        table().tilesAtB = 2;
        placeEnds(4155, 4575, 7515, 4575);
        setHand(1, {"35", "36", "55", "01"});
        setHand(2, {"22"});
        setHand(3, {"00"});
        setHand(0, {"11"});
        table().lacks[2].add(1);
        table().lacks[2].add(6);
    }
};

TEST_F(ComputerTurn, LaysTheLaddersChoiceAndTellsIt) {
    workedExample();
    driven(*game, game->advance());
    ASSERT_FALSE(board.plays.empty());
    const PlayRecord& play = board.plays.front();
    EXPECT_EQ(play.seat, 1);
    EXPECT_EQ(play.slot, 2);
    EXPECT_EQ(play.tile.code(), "36");
    EXPECT_EQ(play.side, Side::A);
    EXPECT_EQ(play.endA, 6);
    EXPECT_EQ(play.endB, 5);
    // End A runs left: the 36 lies left of the last tile with its 3 towards the chain.
    EXPECT_EQ(play.drawn.code(), "63");
    EXPECT_EQ(play.left, 4155 - layout::kTileLong);
    EXPECT_EQ(play.top, 4575);
    EXPECT_EQ(play.width, layout::kTileLong);
    EXPECT_EQ(play.height, layout::kTileShort);
    EXPECT_EQ(state().tableTiles[6].code(), "63");
    EXPECT_EQ(table().tilesOnTable, 6);
    EXPECT_EQ(table().tilesAtA, 3);
    // The hand closed its gap: 35, 55, 01, and the counts followed.
    EXPECT_EQ(table().hands[1], handOf({"35", "55", "01"}));
    EXPECT_EQ(table().handSize[1], 3);
    EXPECT_EQ(table().held[1][6], 0);
    EXPECT_EQ(table().onTable[6], 3);
    // The flight, in order: a pause, the flying tile readied over its slot, a
    // pause, the flight to the end's new place, a landing sound, the table tile
    // shown, the hand closing up, and then the play is told.
    EXPECT_TRUE(
        board.inOrder({"humanEnabled:0", "pause:300", "placeTableTile:6:63", "prepareFlight:1:2",
                       "pause:300", "flyToTable:1:2:3315:4575", "sound:clic", "showTableTile:6",
                       "slideHandTiles:1:2", "event:played:1:36:A"}));
}

TEST_F(ComputerTurn, TheChainGoesOnUntilTheHumansTurn) {
    workedExample();
    driven(*game, game->advance());
    // Seats 2 and 3 cannot follow the 6 and 5 and pass; the human cannot either.
    EXPECT_EQ(board.plays.size(), 1u);
    EXPECT_TRUE(board.inOrder({"event:played:1:36:A", "pause:200", "event:message:Lirena passou!",
                               "event:passed:2", "pause:200", "event:message:Ceniro passou!",
                               "event:passed:3", "humanEnabled:1", "passCommand:1",
                               "event:message:Clique em 'Passar a vez':0"}));
    EXPECT_EQ(game->phase(), Phase::HumanToPlay);
    EXPECT_EQ(table().toMove, kHuman);
    EXPECT_EQ(table().passesInRow, 2);
    EXPECT_TRUE(game->passCommandOffered());
}

TEST_F(ComputerTurn, PassIsShownRecordedAndTheTurnGoesOn) {
    changeSettings([](SettingsValues& s) { s.SentidoHorario = false; });
    computerToAct(3);
    nameSeats();
    setTable({"25"}, 2, 5);
    setHand(3, {"00", "11"});
    setHand(2, {"22", "44"});
    setHand(1, {"00"});
    setHand(0, {"00"});
    driven(*game, game->advance());
    EXPECT_TRUE(table().lacks[3].contains(2));
    EXPECT_TRUE(table().lacks[3].contains(5));
    EXPECT_FALSE(table().lacks[3].contains(0));
    EXPECT_TRUE(board.called("message:Ceniro passou!:900"));
    // The passing seat's first tile hops out, blinks twice with a sound, and hops back.
    EXPECT_TRUE(board.inOrder({"message:Ceniro passou!:900", "hopOut:3:1", "hopBlink:3:1",
                               "sound:passou.wav", "pause:170", "hopBlink:3:0", "pause:170",
                               "hopBlink:3:1", "sound:passou.wav", "pause:170", "hopBlink:3:0",
                               "pause:170", "hopBack:3", "event:passed:3"}));
    // Seats 3 and 1 pass, each hop blinking twice.
    EXPECT_EQ(board.count("sound:passou.wav"), 4);
    // Anticlockwise: seat 3 hands to 2, who plays 22; then 1 passes and hands to the human.
    ASSERT_EQ(board.plays.size(), 1u);
    EXPECT_EQ(board.plays[0].seat, 2);
    EXPECT_EQ(board.plays[0].tile.code(), "22");
    ASSERT_EQ(board.passes.size(), 2u);
    EXPECT_EQ(board.passes[0].seat, 3);
    EXPECT_EQ(board.passes[0].endA, 2);
    EXPECT_EQ(board.passes[0].endB, 5);
    EXPECT_EQ(board.passes[1].seat, 1);
    EXPECT_EQ(board.passes[1].endA, 2);
    EXPECT_TRUE(table().lacks[1].contains(2));
    EXPECT_TRUE(table().lacks[1].contains(5));
    EXPECT_EQ(game->phase(), Phase::HumanToPlay);
    EXPECT_EQ(table().passesInRow, 1);
    EXPECT_TRUE(game->passCommandOffered());
    EXPECT_TRUE(board.called("message:Clique em 'Passar a vez':0"));
}

TEST_F(ComputerTurn, TheOpenerLeadsTheDoubleSixAtTheMiddle) {
    computerToAct(2);
    nameSeats();
    setTable({}, 6, 6);
    table().firstHand = true;
    table().opener = 2;
    setHand(2, {"01", "12", "66", "34", "35", "36", "45"});
    setHand(3, {"00"});
    setHand(0, {"00"});
    setHand(1, {"00"});
    driven(*game, game->advance());
    ASSERT_FALSE(board.plays.empty());
    const PlayRecord& play = board.plays.front();
    EXPECT_EQ(play.tile.code(), "66");
    EXPECT_EQ(play.side, Side::Opening);
    EXPECT_EQ(play.left, layout::kOpeningLeft);
    EXPECT_EQ(play.top, layout::kOpeningTop);
    EXPECT_EQ(play.width, layout::kTileShort);  // a double stands
    EXPECT_EQ(play.height, layout::kTileLong);
    EXPECT_TRUE(board.inOrder({"pause:300", "openingTile:66", "prepareFlight:2:3", "pause:300",
                               "flyToTable:2:3:5835:4575", "sound:clic", "showTableTile:0",
                               "slideHandTiles:2:3", "event:played:2:66:O"}));
    EXPECT_FALSE(board.called("placeTableTile"));
    EXPECT_EQ(state().tableTiles[1].code(), "66");
    EXPECT_TRUE(state().chain.endA.lastWasDouble);
    EXPECT_EQ(state().chain.endB.left, layout::kOpeningLeft);
    EXPECT_FALSE(table().firstHand);
    EXPECT_EQ(table().endA, 6);
    EXPECT_EQ(table().endB, 6);
}

TEST_F(ComputerTurn, NoComputerTurnIsTakenForTheHuman) {
    // While the human is to play the table has nothing to carry out.
    humanToPlay();
    setTable({"33"}, 3, 3);
    setHand(0, {"34"});
    EXPECT_FALSE(game->needsAdvancing());
    EXPECT_FALSE(game->advance());
    EXPECT_TRUE(board.calls.empty());
    EXPECT_EQ(table().hands[0], handOf({"34"}));
    EXPECT_EQ(game->phase(), Phase::HumanToPlay);
}

}  // namespace
}  // namespace lajota::testing
