// The computer seats' ladder of rules and their opening lead.

#include "tests/support/table_fixture.h"

namespace lajota::testing {
namespace {

class ComputerPlayer : public TableFixture {
protected:
    // Seat 1 to move: 44 opening, 14 and 13 on side A, 46 and 56 on side B.
    void workedExample() {
        humanToPlay();
        game.settings().SentidoHorario = true;
        game.settings().FecharSoNoNatural = false;
        setTable({"44", "14", "46", "13", "56"}, 3, 5);
        state().PedrasLadoA = 2;
        state().PedrasLadoB = 2;
        setHand(1, {"35", "36", "55", "01"});
        setHand(2, {"22"});
        setHand(3, {"00"});
        setHand(0, {"11"});
        state().NaoTem[2] = "16";
    }
};

TEST_F(ComputerPlayer, WorkedExampleScoresEveryPair) {
    workedExample();
    EXPECT_EQ(game.Retorno(1, 1, Side::B), 1);   // 35 joins both ends
    EXPECT_EQ(game.Retorno(1, 3, Side::B), 10);  // 55, a double
    EXPECT_EQ(game.Retorno(1, 2, Side::B), 0);
    EXPECT_EQ(game.Retorno(1, 4, Side::B), 0);
    EXPECT_EQ(game.Retorno(1, 1, Side::A), 1);
    EXPECT_EQ(game.Retorno(1, 2, Side::A), 12);  // 36 leaves a 6, which seat 2 lacks
    EXPECT_EQ(game.Retorno(1, 3, Side::A), 0);
}

TEST_F(ComputerPlayer, WorkedExampleLays36OnSideA) {
    workedExample();
    game.MacJoga(1);
    ASSERT_FALSE(board.plays.empty());
    const PlayRecord& play = board.plays.front();
    EXPECT_EQ(play.seat, 1);
    EXPECT_EQ(play.tile.code(), "36");
    EXPECT_EQ(play.side, Side::A);
    EXPECT_EQ(play.requerA, 6);
    EXPECT_EQ(play.requerB, 5);
    // The hand closed its gap: 35, 55, 01.
    EXPECT_EQ(state().Pedras[1][2].code(), "55");
    EXPECT_EQ(state().Pedras[1][4].code(), "");
}

TEST_F(ComputerPlayer, LadderRules) {
    humanToPlay();
    game.settings().SentidoHorario = true;
    game.settings().FecharSoNoNatural = false;
    setTable({"33"}, 3, 3);
    setHand(1, {"34", "35", "00", "11"});
    // Next seat (2) lacks 3 and 4: 34 on A leaves 4 and 3 open, both lacked.
    state().NaoTem[2] = "34";
    EXPECT_EQ(game.Retorno(1, 1, Side::A), 15);
    // Lacking only 3 gives 12 for 35 (leaves 5 and 3).
    state().NaoTem[2] = "33";
    EXPECT_EQ(game.Retorno(1, 2, Side::A), 12);
    // Nobody known to lack anything: distinct numbers kept + 2. 35 keeps 3,4,0,1.
    state().NaoTem[2].clear();
    EXPECT_EQ(game.Retorno(1, 2, Side::A), 4 + 2);
    // With the next seat's record empty, rules 15 and 12 never apply: 34 keeps 3,5,0,1.
    EXPECT_EQ(game.Retorno(1, 1, Side::A), 4 + 2);
}

TEST_F(ComputerPlayer, LockingAnEndScoresFourteen) {
    humanToPlay();
    game.settings().FecharSoNoNatural = false;
    // Five tiles with a 2 on the table and seat 3 holds the other two, 25 and 26.
    // Laying 25 on the open 5 leaves a 2 showing that only seat 3 can serve.
    setTable({"22", "02", "12", "23", "24", "55"}, 5, 5);
    setHand(3, {"25", "26"});
    EXPECT_TRUE(game.VaideixarPonta(3, Tile::fromCode("25"), Side::A));
    EXPECT_EQ(game.Retorno(3, 1, Side::A), 14);
    // Seat 1 holds the same tile in its hand view: its own count decides.
    setHand(1, {"25"});
    EXPECT_FALSE(game.VaideixarPonta(1, Tile::fromCode("25"), Side::A));
}

TEST_F(ComputerPlayer, TiesGoToTheSideWithFewerTilesThenBThenLowestSlot) {
    humanToPlay();
    game.settings().FecharSoNoNatural = false;
    setTable({"34", "44", "33"}, 3, 4);
    setHand(1, {"01", "23", "24", "56"});
    setHand(2, {"00"});
    setHand(3, {"00"});
    setHand(0, {"00"});
    // Equal side counts: B first. 23 (A) and 24 (B) both score TereiPintas + 2.
    state().PedrasLadoA = 1;
    state().PedrasLadoB = 1;
    game.MacJoga(1);
    ASSERT_FALSE(board.plays.empty());
    EXPECT_EQ(board.plays.front().tile.code(), "24");
    EXPECT_EQ(board.plays.front().side, Side::B);

    board.clear();
    setTable({"34", "44", "33"}, 3, 4);
    setHand(1, {"01", "23", "24", "56"});
    for (auto& lacks : state().NaoTem) lacks.clear();
    state().PedrasLadoA = 0;
    state().PedrasLadoB = 1;
    game.MacJoga(1);
    ASSERT_FALSE(board.plays.empty());
    EXPECT_EQ(board.plays.front().tile.code(), "23");
    EXPECT_EQ(board.plays.front().side, Side::A);
}

TEST_F(ComputerPlayer, JoiningTileAvoidsClosingOutsideTheNatural) {
    humanToPlay();
    game.settings().FecharSoNoNatural = true;
    // Six tiles carrying 5 on the table, ends 3 (A) and 5 (B). Laying 35 at A
    // covers the 3 and leaves 5 at both ends: all seven 5s out while 3s remain.
    setTable({"05", "15", "25", "45", "55", "56"}, 3, 5);
    setHand(1, {"35", "00"});
    EXPECT_TRUE(game.VaiFecharNaoNatural(Tile::fromCode("35"), Side::A));
    EXPECT_FALSE(game.VaiFecharNaoNatural(Tile::fromCode("35"), Side::B));
    EXPECT_EQ(game.Retorno(1, 1, Side::A), 0);
    EXPECT_EQ(game.Retorno(1, 1, Side::B), 1);
    // The last tile is always playable.
    setHand(1, {"35"});
    EXPECT_EQ(game.Retorno(1, 1, Side::A), 1);
    // Without the rule it may close anywhere.
    setHand(1, {"35", "00"});
    game.settings().FecharSoNoNatural = false;
    EXPECT_EQ(game.Retorno(1, 1, Side::A), 1);
}

TEST_F(ComputerPlayer, OpeningLeadIsTheDoubleSixOrTheTileKeepingMostNumbers) {
    humanToPlay();
    setTable({}, 6, 6);
    state().NaMesa = 0;
    setHand(2, {"01", "12", "66", "34", "35", "36", "45"});
    setHand(3, {"00"});
    setHand(0, {"00"});
    state().Inicia = 2;
    state().PrimeiraMao = true;
    game.MacJoga(2);
    ASSERT_FALSE(board.plays.empty());
    EXPECT_EQ(board.plays.front().tile.code(), "66");
    EXPECT_EQ(board.plays.front().side, Side::Opening);

    // A later hand under start rule 1: TereiPintas, a double counting one more.
    board.clear();
    setTable({}, 6, 6);
    state().NaMesa = 0;
    state().PrimeiraMao = false;
    game.settings().TipoInicio = 1;
    // Leading 11 keeps all seven numbers in hand, plus one for the double.
    setHand(2, {"01", "02", "03", "04", "11", "05", "06"});
    game.MacJoga(2);
    ASSERT_FALSE(board.plays.empty());
    EXPECT_EQ(board.plays.front().tile.code(), "11");
}

TEST_F(ComputerPlayer, PassIsRecordedAndTheTurnGoesOn) {
    humanToPlay();
    game.settings().SentidoHorario = false;
    setTable({"25"}, 2, 5);
    setHand(3, {"00", "11"});
    setHand(2, {"22", "44"});
    setHand(1, {"00"});
    setHand(0, {"00"});
    game.MacJoga(3);
    EXPECT_EQ(state().NaoTem[3], "25");
    EXPECT_TRUE(board.called("message:Ceniro passou!:900"));
    // Seats 3 and 1 pass, each hop blinking twice.
    EXPECT_EQ(board.count("sound:passou.wav"), 4);
    // Anticlockwise: seat 3 hands to 2, who plays 22; then 1 passes and hands to the human.
    ASSERT_EQ(board.plays.size(), 1u);
    EXPECT_EQ(board.plays[0].seat, 2);
    EXPECT_EQ(state().NaoTem[1], "25");
    EXPECT_EQ(game.phase(), Phase::HumanToPlay);
    EXPECT_EQ(state().passa, 1);
    EXPECT_TRUE(game.passCommandOffered());
    EXPECT_TRUE(board.called("message:Clique em 'Passar a vez':0"));
}

}  // namespace
}  // namespace lajota::testing
