// The human's drop, refused drops and their messages, and the pass.

#include "engine/run_table.h"
#include "tests/support/table_fixture.h"

namespace lajota::testing {
namespace {

constexpr int kInsideLeft = 5000;
constexpr int kInsideTop = 4000;
constexpr int kBelowArea = 7800;

class HumanMove : public TableFixture {
protected:
    void SetUp() override {
        humanToPlay();
        // Enough tiles everywhere that the chain after a play cannot end the hand.
        setHand(1, {"00", "01", "02"});
        setHand(2, {"11", "12", "13"});
        setHand(3, {"22", "23", "24"});
    }

    // Ends 3 (A, left of the opening tile) and 5 (B, right of it).
    void endsThreeAndFive(const std::vector<const char*>& hand) {
        setTable({"44", "34", "45"}, 3, 5);
        placeEnds(4995, 4575, 6675, 4575);
        setHand(0, hand);
    }
};

TEST_F(HumanMove, WrongOpeningTileSlidesBackWithTheRequiredTile) {
    // All the sixes but the 56 are his: only the seat holding it can follow.
    restoreGame(humanOpensFirstHand({"45", "66", "06", "16", "26", "36", "46"}));
    ASSERT_TRUE(driven(*game, game->humanDrops(1, kInsideLeft, kInsideTop, false)));
    EXPECT_TRUE(board.called("slideBack:4305:8010"));
    EXPECT_TRUE(board.called("sound:clic2.wav"));
    EXPECT_TRUE(board.called("message:Você deve jogar o 6:6:1200"));
    EXPECT_TRUE(board.plays.empty());
    EXPECT_EQ(game->phase(), Phase::HumanToPlay);
    EXPECT_TRUE(game->humanMayPlay());
    EXPECT_EQ(table().hands[0][1].code(), "45");
    EXPECT_TRUE(board.inOrder({"slideBack:4305:8010", "showHumanTile:1:45", "hideDraggedTile",
                               "sound:clic2.wav", "event:message:Você deve jogar o 6:6:1200"}));

    // The 6:6 anywhere inside the area opens the hand.
    ASSERT_TRUE(driven(*game, game->humanDrops(2, 2000, 7000, false)));
    ASSERT_FALSE(board.plays.empty());
    EXPECT_EQ(board.plays.front().tile.code(), "66");
    EXPECT_EQ(board.plays.front().side, Side::Opening);
    EXPECT_EQ(state().tableTiles[1].code(), "66");
    EXPECT_TRUE(state().chain.endA.lastWasDouble);
    // His flight needs no readying: the tile is already in the air.
    EXPECT_FALSE(board.called("prepareFlight:0"));
    EXPECT_TRUE(board.inOrder({"hideMessage", "openingTile:66", "flyToTable:0:2:5835:4575",
                               "showTableTile:0", "slideHandTiles:0:2", "event:played:0:66:O"}));
}

TEST_F(HumanMove, OpeningObligationByStartRule) {
    struct Case {
        int startRule;
        bool firstHand;
        bool opens;  // the 25 opens; otherwise the 6:6 is asked for
    };
    const Case cases[] = {
        {1, false, true},   // a later hand under rule 1: any tile opens
        {3, false, true},   // the rotation: any tile
        {2, false, false},  // under rule 2 the 6:6 is required in every hand
        {1, true, false},  {3, true, false},
    };
    for (const auto& c : cases) {
        board.clear();
        SavedMatchState saved = humanOpensFirstHand({"25", "66", "01", "02", "03", "04", "05"});
        saved.settings.TipoInicio = c.startRule;
        saved.table.table.firstHand = c.firstHand;  // false: a later hand he opens
        restoreGame(saved);
        ASSERT_TRUE(driven(*game, game->humanDrops(1, kInsideLeft, kInsideTop, false)));
        EXPECT_EQ(board.called("message:Você deve jogar o 6:6:1200"), !c.opens) << c.startRule;
        if (!c.opens) {
            EXPECT_TRUE(board.plays.empty()) << c.startRule;
            continue;
        }
        ASSERT_FALSE(board.plays.empty());
        EXPECT_EQ(board.plays.front().tile.code(), "25");
        EXPECT_EQ(board.plays.front().endA, 2);
        EXPECT_EQ(board.plays.front().endB, 5);
        EXPECT_EQ(state().tableTiles[1].code(), "25");
    }
}

TEST_F(HumanMove, TileFittingBothEndsGoesToTheNearerEnd) {
    changeSettings([](SettingsValues& s) { s.FecharSoNoNatural = false; });
    struct Case {
        int left, top;
        Side side;
    };
    // End A sits at (4995, 4575), end B at (6675, 4575).
    const Case cases[] = {
        {6600, 4575, Side::B},  // nearer B
        {5000, 4000, Side::A},  // nearer A
        {5835, 4575, Side::A},  // equally near: A
    };
    for (const auto& c : cases) {
        board.clear();
        SetUp();
        endsThreeAndFive({"35", "66"});
        ASSERT_TRUE(driven(*game, game->humanDrops(1, c.left, c.top, false)));
        ASSERT_FALSE(board.plays.empty());
        EXPECT_EQ(board.plays.front().side, c.side) << c.left << "," << c.top;
    }
}

TEST_F(HumanMove, EqualEndsTakeTheNearerEndAndRefuseWhatFitsNeither) {
    setTable({"33"}, 3, 3);
    placeEnds(5400, layout::kOpeningTop, 6270, layout::kOpeningTop);
    setHand(0, {"44", "34"});
    ASSERT_TRUE(driven(*game, game->humanDrops(1, 6270, kInsideTop, false)));
    EXPECT_TRUE(board.called("message:Jogada inválida:1200"));
    EXPECT_TRUE(board.called("slideBack:4335:8035"));
    EXPECT_TRUE(board.plays.empty());
    ASSERT_TRUE(driven(*game, game->humanDrops(2, 6270, 4575, false)));
    ASSERT_FALSE(board.plays.empty());
    EXPECT_EQ(board.plays.front().side, Side::B);
    EXPECT_EQ(board.plays.front().endB, 4);
}

TEST_F(HumanMove, ClosingRuleMovesTheTileToTheOtherEnd) {
    changeSettings([](SettingsValues& s) { s.FecharSoNoNatural = true; });
    // Six tiles carrying 5 on the table: laying 35 at A would show 5 at both ends.
    setTable({"05", "15", "25", "45", "55", "56"}, 3, 5);
    placeEnds(4995, 4575, 6675, 4575);
    setHand(0, {"35", "66"});
    ASSERT_TRUE(driven(*game, game->humanDrops(1, 5000, 4575, false)));
    ASSERT_EQ(board.boxes.size(), 1u);
    EXPECT_EQ(board.boxes[0], "Você só pode fechar o jogo no natural");
    ASSERT_FALSE(board.plays.empty());
    EXPECT_EQ(board.plays.front().side, Side::B);

    // With his last tile he may close the game anywhere: no box.
    board.clear();
    SetUp();
    changeSettings([](SettingsValues& s) { s.PontosLimit = 10; });  // no match ends
    setTable({"05", "15", "25", "45", "55", "56"}, 3, 5);
    placeEnds(4995, 4575, 6675, 4575);
    setHand(0, {"35"});
    ASSERT_TRUE(driven(*game, game->humanDrops(1, 5000, 4575, false)));
    ASSERT_FALSE(board.boxes.empty());
    EXPECT_EQ(board.boxes[0], "Jogador bateu.\r\rBatida Lá e Lô   |   vai ganhar 2 pts");
    ASSERT_FALSE(board.plays.empty());
    EXPECT_EQ(board.plays.front().side, Side::A);
    ASSERT_FALSE(board.hands.empty());
    EXPECT_EQ(board.hands[0].kind, HandEnd::LaELo);
}

TEST_F(HumanMove, RefusedDropsAndTheirHints) {
    struct Case {
        const char* name;
        std::vector<const char*> hand;
        int top;
        bool rearranged;
        const char* message;  // nullptr: no message
        bool blink;
    };
    const std::vector<Case> cases = {
        {"fitting tile below the area",
         {"35", "01"},
         kBelowArea,
         false,
         "message:Clique na pedra que quer jogar e arraste para a área verde, e então solte:0",
         false},
        {"below the area after rearranging", {"35", "01"}, kBelowArea, true, nullptr, false},
        {"fits neither, another fits",
         {"01", "35"},
         kInsideTop,
         false,
         "message:Jogada inválida:1200",
         false},
        {"fits neither, another fits, rearranged", {"01", "35"}, kInsideTop, true, nullptr, false},
        {"nothing fits",
         {"01", "02"},
         kInsideTop,
         false,
         "message:Clique em 'Passar a vez':0",
         true},
    };
    for (const auto& c : cases) {
        board.clear();
        SetUp();
        endsThreeAndFive(c.hand);
        ASSERT_TRUE(driven(*game, game->humanDrops(1, kInsideLeft, c.top, c.rearranged))) << c.name;
        EXPECT_TRUE(board.called("slideBack:4335:8035")) << c.name;
        EXPECT_TRUE(board.called("sound:clic2.wav")) << c.name;
        EXPECT_TRUE(board.plays.empty()) << c.name;
        EXPECT_EQ(board.messages.size(), c.message ? 1u : 0u) << c.name;
        if (c.message) {
            EXPECT_TRUE(board.called(c.message)) << c.name;
        }
        EXPECT_EQ(board.called("blink"), c.blink) << c.name;
        EXPECT_EQ(game->phase(), Phase::HumanToPlay) << c.name;
        EXPECT_FALSE(game->busy()) << c.name;
        EXPECT_EQ(table().passesInRow, 0) << c.name;
        EXPECT_EQ(table().hands[0], handOf(c.hand)) << c.name;
        EXPECT_TRUE(game->humanMayPlay()) << c.name;
    }
}

// A move the rules refuse leaves the tile in the hand and the human to play,
// tells its reason, and shows the same hint as the drop that would make it.
TEST_F(HumanMove, RefusedPlaysTellTheirReason) {
    struct Case {
        const char* name;
        bool opening;  // the human opens the first hand; otherwise ends 3 (A) and 5 (B)
        std::vector<const char*> hand;
        Side side;
        RefusalReason reason;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"not the 6:6 at the opening",
         true,
         {"45", "66"},
         Side::Opening,
         RefusalReason::NotTheOpeningTile,
         "message:Você deve jogar o 6:6:1200"},
        {"the 6:6 at an end of an empty chain",
         true,
         {"66", "45"},
         Side::A,
         RefusalReason::NotThatEnd,
         "message:Jogada inválida:1200"},
        {"fits neither end",
         false,
         {"01", "35"},
         Side::A,
         RefusalReason::FitsNeitherEnd,
         "message:Jogada inválida:1200"},
        {"nothing in the hand fits",
         false,
         {"01", "02"},
         Side::B,
         RefusalReason::FitsNeitherEnd,
         "message:Clique em 'Passar a vez':0"},
        {"fits only the other end",
         false,
         {"13", "01"},
         Side::B,
         RefusalReason::NotThatEnd,
         "message:Jogada inválida:1200"},
        {"an opening on a laid chain",
         false,
         {"35", "01"},
         Side::Opening,
         RefusalReason::NotThatEnd,
         "message:Jogada inválida:1200"},
    };
    for (const auto& c : cases) {
        board.clear();
        SetUp();
        if (c.opening) {
            restoreGame(humanOpensFirstHand({c.hand[0], c.hand[1], "06", "16", "26", "36", "46"}));
        } else {
            endsThreeAndFive(c.hand);
        }
        const GameState before = state();
        ASSERT_TRUE(driven(*game, game->humanPlays(1, c.side))) << c.name;
        ASSERT_EQ(board.refusals.size(), 1u) << c.name;
        EXPECT_EQ(board.refusals[0].reason, c.reason) << c.name;
        EXPECT_EQ(board.refusals[0].slot, 1) << c.name;
        EXPECT_EQ(board.refusals[0].tile.code(), c.hand[0]) << c.name;
        EXPECT_TRUE(board.inOrder({"event:refused:1:", "slideBack:", "sound:clic2.wav", c.message}))
            << c.name;
        EXPECT_TRUE(board.plays.empty()) << c.name;
        EXPECT_EQ(game->phase(), Phase::HumanToPlay) << c.name;
        EXPECT_TRUE(game->humanMayPlay()) << c.name;
        EXPECT_EQ(table().hands, before.table.hands) << c.name;
        EXPECT_EQ(table().tilesOnTable, before.table.tilesOnTable) << c.name;
    }

    // Moves that are no moves at all are not taken.
    board.clear();
    SetUp();
    endsThreeAndFive({"35", "01"});
    for (const int slot : {0, 3, kTilesPerHand + 1}) EXPECT_FALSE(game->humanPlays(slot, Side::A));
    EXPECT_TRUE(board.calls.empty());

    // The same tile at an end it fits is laid there.
    ASSERT_TRUE(driven(*game, game->humanPlays(1, Side::B)));
    ASSERT_FALSE(board.plays.empty());
    EXPECT_EQ(board.plays.front().side, Side::B);
    EXPECT_TRUE(board.refusals.empty());

    // While he picks no move is taken, not even the 6:6 he has picked to open with.
    board.clear();
    restoreGame(humanPicking({"00", "01", "02", "03", "04", "05", "06", "66"}, 1));
    ASSERT_EQ(table().hands[kHuman][1], Tile('6', '6'));
    EXPECT_FALSE(game->humanPlays(1, Side::Opening));
    EXPECT_FALSE(game->humanPlays(1, Side::A));
    EXPECT_TRUE(board.calls.empty());
}

TEST_F(HumanMove, PassRecordsTheEndsAndHandsTheTurnOn) {
    setTable({"26"}, 2, 6);
    setHand(0, {"33", "35"});
    offerPass();
    ASSERT_TRUE(driven(*game, game->humanPasses()));
    EXPECT_EQ(table().lacks[0], PipSet::fromBits(1 << 2 | 1 << 6));
    // The command is put away and the message line cleared before the chain,
    // which starts with seat 1 laying its 02.
    EXPECT_TRUE(board.inOrder({"sound:clic3.wav", "passCommand:0", "message::0", "event:passed:0",
                               "humanEnabled:0", "event:played:1:02:A"}));
    ASSERT_FALSE(board.plays.empty());
    EXPECT_EQ(board.plays.front().seat, 1);
    EXPECT_EQ(board.plays.front().tile.code(), "02");
    // Seats 2 and 3 cannot follow 0 and 6, nor can he: the command is offered again.
    EXPECT_EQ(board.count("passCommand:1"), 1);
    EXPECT_TRUE(game->passCommandOffered());
    EXPECT_EQ(table().passesInRow, 2);
}

TEST_F(HumanMove, PassesAccumulateInHisRecord) {
    setTable({"35"}, 3, 5);
    setHand(0, {"11", "66"});
    setHand(1, {"00", "03"});
    offerPass();
    ASSERT_TRUE(driven(*game, game->humanPasses()));
    EXPECT_EQ(table().lacks[0], PipSet::fromBits(1 << 3 | 1 << 5));

    // A second pass at other ends adds to what he is known to lack.
    board.clear();
    SetUp();
    setTable({"23"}, 3, 2);
    setHand(0, {"11", "66"});
    table().passesInRow = 0;
    offerPass();
    ASSERT_TRUE(driven(*game, game->humanPasses()));
    EXPECT_EQ(table().lacks[0], PipSet::fromBits(1 << 2 | 1 << 3 | 1 << 5));
    ASSERT_FALSE(board.plays.empty());
    EXPECT_EQ(board.plays.front().seat, 1);
}

TEST_F(HumanMove, FourPassesInARowCloseTheHand) {
    setTable({"35"}, 3, 5);
    setHand(0, {"11", "66"});
    setHand(1, {"00", "04"});
    setHand(2, {"12", "14"});
    setHand(3, {"44", "24"});
    offerPass();
    ASSERT_TRUE(driven(*game, game->humanPasses()));
    EXPECT_EQ(board.count("event:passed:"), 4);
    ASSERT_EQ(board.hands.size(), 1u);
    EXPECT_EQ(board.hands[0].kind, HandEnd::ClosedWon);
    EXPECT_EQ(board.hands[0].seat, 1);  // 00 + 04 is the lowest count
    EXPECT_EQ(table().passesInRow, 0);
    EXPECT_TRUE(board.inOrder({"event:passed:3", "revealHands", "box:Oraldo ganhou"}));
}

TEST_F(HumanMove, PassIsRefusedWhileATileFitsOrWhenNotOffered) {
    setTable({"26"}, 2, 6);
    setHand(0, {"33", "26"});
    offerPass();
    EXPECT_FALSE(driven(*game, game->humanPasses()));
    setHand(0, {"33", "35"});
    humanToPlay();
    EXPECT_FALSE(driven(*game, game->humanPasses()));
    EXPECT_TRUE(board.calls.empty());
    EXPECT_EQ(table().passesInRow, 0);
    EXPECT_TRUE(table().lacks[0].empty());
}

TEST_F(HumanMove, TurningOverAndRearrangingTheHand) {
    setTable({"44"}, 4, 4);
    setHand(0, {"35", "01", "02", "03", "04"});
    ASSERT_TRUE(game->humanTurnsOver(1));
    EXPECT_EQ(table().hands[0][1].code(), "53");
    EXPECT_TRUE(board.inOrder({"showHumanTile:1:53", "hideDraggedTile", "sound:clic5.wav"}));
    ASSERT_TRUE(game->humanTurnsOver(1));
    EXPECT_EQ(table().hands[0][1].code(), "35");
    EXPECT_FALSE(game->humanTurnsOver(6));  // an empty slot

    // Slot 5 dragged left over slot 4, then slot 3.
    board.clear();
    ASSERT_TRUE(game->humanMovesInHand(5, 4));
    ASSERT_TRUE(game->humanMovesInHand(4, 3));
    EXPECT_EQ(board.count("sound:clic5.wav"), 2);
    EXPECT_EQ(table().hands[0], handOf({"35", "01", "04", "02", "03"}));
    EXPECT_TRUE(game->humanMayPlay());
    // Each move redraws the slots it passed over.
    EXPECT_TRUE(board.inOrder(
        {"showHumanTile:5:03", "sound:clic5.wav", "showHumanTile:4:02", "sound:clic5.wav"}));
    // A move onto the same slot or onto an empty one is refused.
    EXPECT_FALSE(game->humanMovesInHand(3, 3));
    EXPECT_FALSE(game->humanMovesInHand(3, 6));  // no tile there
    // The counts are those of the same tiles.
    EXPECT_EQ(table().held[0][0], 4);
    // Dropped below the area: it stays in slot 3 and nothing is said.
    board.clear();
    ASSERT_TRUE(driven(*game, game->humanDrops(3, kInsideLeft, kBelowArea, true)));
    EXPECT_TRUE(board.messages.empty());
    EXPECT_EQ(table().hands[0][3].code(), "04");
}

}  // namespace
}  // namespace lajota::testing
