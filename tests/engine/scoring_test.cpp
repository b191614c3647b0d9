// The end of a hand and of a match as the conductor runs them: the hands
// revealed, the box, the scores, who opens next, and the next deal or match.
// What each outcome is worth and says is tested on the rules themselves.

#include "engine/rules/hand_outcome.h"
#include "engine/run_table.h"
#include "tests/support/table_fixture.h"
#include "texts/match_texts.h"

namespace lajota::testing {
namespace {

class GoingOut : public TableFixture {
protected:
    // Seat `seat` has just laid its last tile: the 33 on ends 3 and 5, a Carroção.
    void wentOut(int seat) {
        handEndsOut(seat);
        nameSeats();
        setTable({"35", "33"}, 3, 5);
        setHand(0, {"66", "55"});
        setHand(1, {"12"});
        setHand(2, {"44", "01"});
        setHand(3, {"06"});
        setHand(seat, {});
        table().lastPlay = LastPlay{true, 3, 5, Tile::fromCode("33")};
    }
};

TEST_F(GoingOut, ASeatStillHoldingATileIsNotOut) {
    for (const int scoring : {1, 2}) {
        // A limit in the range of each scoring rule.
        changeSettings([&](SettingsValues& s) {
            s.TipoRegra = scoring;
            s.PontosLimit = scoring == 2 ? 100 : 10;
        });
        handEndsOut(1);
        nameSeats();
        setHand(1, {"12"});
        table().lastPlay = LastPlay{true, 3, 5, Tile::fromCode("35")};
        ASSERT_TRUE(driven(*game, game->advance())) << scoring;
        EXPECT_TRUE(board.calls.empty()) << scoring;
        EXPECT_TRUE(board.hands.empty()) << scoring;
        EXPECT_EQ(table().hands[1], handOf({"12"})) << scoring;
    }
}

TEST_F(GoingOut, TheHandEndsInOrderAndTheNextIsDealt) {
    struct Case {
        int tipoJogo;
        const char* box;
        Scores scores;
        const char* scoreLine;
    };
    const Case cases[] = {
        {1,
         "Oraldo bateu.\r\rBatida Carroção   |   vai ganhar 2 pts",
         {0, 2, 0, 0},
         "scores:0,2,0,0"},
        {2,
         "Oraldo bateu.  (Batida Carroção)\r\rA dupla 'Oraldo e Ceniro'  vai ganhar 2 pts",
         {0, 2, 0, 2},
         "scores:0,2,0,2"},
    };
    for (const auto& c : cases) {
        board.clear();
        changeSettings([&](SettingsValues& s) {
            s.TipoJogo = c.tipoJogo;
            s.PontosLimit = 10;
        });
        state().scores = {0, 0, 0, 0};
        wentOut(1);
        ASSERT_TRUE(driven(*game, game->advance())) << c.box;
        EXPECT_EQ(board.boxes, std::vector<std::string>{c.box});
        EXPECT_EQ(state().scores, c.scores) << c.box;
        ASSERT_EQ(board.hands.size(), 1u);
        EXPECT_EQ(board.hands[0].kind, HandEnd::Carrocao);
        EXPECT_EQ(board.hands[0].seat, 1);
        EXPECT_EQ(board.hands[0].points, 2);
        // The hands are revealed before the box; the scores follow it; the table
        // is cleared, and the next hand is dealt, seat 1 picking first.
        EXPECT_TRUE(board.inOrder({"revealHands", "event:box:", std::string("box:") + c.box,
                                   "event:handEnded:", "event:scored:", c.scoreLine, "clearTable",
                                   "hideHands", "createPile:1", "createPile:28", "pick:"}))
            << c.box;
        EXPECT_EQ(table().opener, 1);
        EXPECT_EQ(state().pickingOrder[0], 1);
        EXPECT_FALSE(board.called("newGameWindow"));
    }
}

class ClosedGame : public TableFixture {
protected:
    void closeWith(const std::vector<const char*>& h0, const std::vector<const char*>& h1,
                   const std::vector<const char*>& h2, const std::vector<const char*>& h3) {
        board.clear();
        handEndsClosed();
        nameSeats();
        setTable({"11"}, 1, 1);
        setHand(0, h0);
        setHand(1, h1);
        setHand(2, h2);
        setHand(3, h3);
        state().scores = {0, 0, 0, 0};
        table().passesInRow = 4;
    }
};

TEST_F(ClosedGame, FewerThanFourPassesChangeNothing) {
    for (const int tipoJogo : {1, 2}) {
        changeSettings([&](SettingsValues& s) { s.TipoJogo = tipoJogo; });
        handEndsClosed();
        nameSeats();
        table().passesInRow = 3;
        ASSERT_TRUE(driven(*game, game->advance())) << tipoJogo;
        EXPECT_TRUE(board.calls.empty()) << tipoJogo;
        EXPECT_TRUE(board.hands.empty()) << tipoJogo;
        EXPECT_EQ(table().passesInRow, 3) << tipoJogo;
    }
}

TEST_F(ClosedGame, TheWinnerScoresAndOpensTheNextHand) {
    struct Case {
        const char* name;
        int tipoJogo, tipoRegra;
        Scores scores;
        int opener;
    };
    const Case cases[] = {
        // Counts 12, 2, 9, 6: seat 1.
        {"individual", 1, 1, {0, 1, 0, 0}, 1},
        {"individual, pip count", 1, 2, {0, 27, 0, 0}, 1},
        // Pair 0 holds 12 + 9 against 2 + 6: pair 1; seat 1 holds the least.
        {"pairs", 2, 1, {0, 1, 0, 1}, 1},
        {"pairs, pip count", 2, 2, {0, 21, 0, 21}, 1},
    };
    for (const auto& c : cases) {
        changeSettings([&](SettingsValues& s) {
            s.TipoJogo = c.tipoJogo;
            s.TipoRegra = c.tipoRegra;
            s.PontosLimit = c.tipoRegra == 2 ? 250 : 10;  // no match ends
        });
        closeWith({"66"}, {"02"}, {"45"}, {"33"});
        ASSERT_TRUE(driven(*game, game->advance())) << c.name;
        EXPECT_EQ(state().scores, c.scores) << c.name;
        ASSERT_EQ(board.boxes.size(), 1u) << c.name;
        EXPECT_TRUE(board.inOrder(
            {"revealHands", "box:", "event:handEnded:", "scores:", "clearTable", "createPile:28"}))
            << c.name;
        EXPECT_EQ(table().opener, c.opener) << c.name;
        EXPECT_EQ(state().pickingOrder[0], c.opener) << c.name;
        EXPECT_EQ(table().passesInRow, 0) << c.name;
    }
    // In pairs the seat with the lowest count opens, also when its pair lost:
    // counts 12, 15, 4, 2, pair 0 wins and seat 3 opens.
    changeSettings([](SettingsValues& s) {
        s.TipoJogo = 2;
        s.TipoRegra = 1;
        s.PontosLimit = 10;
    });
    closeWith({"66"}, {"55", "05"}, {"04"}, {"11"});
    ASSERT_TRUE(driven(*game, game->advance()));
    EXPECT_EQ(state().scores, (Scores{1, 0, 1, 0}));
    EXPECT_EQ(state().pickingOrder[0], 3);
}

TEST_F(ClosedGame, ATieScoresNobodyAndTheHumanPicksFirst) {
    struct Case {
        const char* name;
        int tipoJogo;
        std::vector<const char*> h0, h1, h2, h3;
    };
    const std::vector<Case> cases = {
        {"individual", 1, {"66"}, {"03"}, {"45"}, {"12"}},
        {"pairs", 2, {"66"}, {"55"}, {"11"}, {"13"}},
    };
    for (const auto& c : cases) {
        changeSettings([&](SettingsValues& s) { s.TipoJogo = c.tipoJogo; });
        closeWith(c.h0, c.h1, c.h2, c.h3);
        ASSERT_TRUE(driven(*game, game->advance())) << c.name;
        EXPECT_EQ(board.boxes, std::vector<std::string>{"Houve empate na contegem de pontos"});
        EXPECT_EQ(state().scores, (Scores{0, 0, 0, 0})) << c.name;
        ASSERT_EQ(board.hands.size(), 1u);
        EXPECT_EQ(board.hands[0].kind, HandEnd::ClosedTied) << c.name;
        // The scoreboard is left as it is.
        EXPECT_FALSE(board.called("scores:")) << c.name;
        EXPECT_FALSE(board.called("event:scored:")) << c.name;
        // The next hand starts with no opener chosen: the human picks first.
        EXPECT_FALSE(table().opener.has_value()) << c.name;
        EXPECT_EQ(state().pickingOrder[0], kHuman) << c.name;
        EXPECT_EQ(game->phase(), Phase::HumanPicking) << c.name;
    }
}

class MatchEnd : public TableFixture {};

TEST_F(MatchEnd, ReachingTheLimitStartsANewMatchWithSair) {
    changeSettings([](SettingsValues& s) { s.PontosLimit = 4; });
    // Seat 1, one point short of the limit, goes out with a simple play.
    handEndsOut(1);
    nameSeats();
    setTable({"33", "35", "36"}, 5, 6);
    state().scores = {0, 3, 0, 0};
    setHand(0, {"66"});
    setHand(1, {});
    setHand(2, {"44"});
    setHand(3, {"06"});
    table().lastPlay = LastPlay{true, 5, 3, Tile::fromCode("36")};
    ASSERT_TRUE(driven(*game, game->advance()));
    ASSERT_EQ(board.matches.size(), 1u);
    EXPECT_EQ(matchWinnerLine(board.matches[0]), "O vencedor foi Oraldo com 4 pts");
    EXPECT_EQ(board.matches[0].winner, 1);
    ASSERT_EQ(board.endOfMatchWindows.size(), 1u);
    EXPECT_EQ(board.endOfMatchWindows[0].ranking, board.matches[0].ranking);
    EXPECT_EQ(board.newGameCancelQuits, std::vector<bool>{true});
    EXPECT_TRUE(board.inOrder({"scores:0,4,0,0", "clearTable", "event:matchEnded:",
                               "endOfMatch:O vencedor foi Oraldo com 4 pts", "newGameWindow:Sair",
                               "event:matchStarted:", "scores:0,0,0,0", "createPile:28"}));
    // A new match: scores back to zero, nobody opens yet, and the 6:6 must open.
    EXPECT_EQ(state().scores, (Scores{0, 0, 0, 0}));
    EXPECT_FALSE(table().opener.has_value());
    EXPECT_TRUE(table().firstHand);
    EXPECT_EQ(game->phase(), Phase::HumanPicking);
}

TEST_F(MatchEnd, BelowTheLimitTheMatchGoesOn) {
    changeSettings([](SettingsValues& s) { s.PontosLimit = 4; });
    state().scores = {3, 0, 3, 3};
    dealNextHandOpenedBy(1);
    EXPECT_EQ(state().scores, (Scores{3, 1, 3, 3}));
    EXPECT_TRUE(board.matches.empty());
    EXPECT_FALSE(board.called("newGameWindow"));
    EXPECT_FALSE(board.called("endOfMatch"));
}

TEST_F(MatchEnd, TheScoreboardShowsAllFourScores) {
    ASSERT_TRUE(driven(*game, game->start()));
    EXPECT_TRUE(board.inOrder({"event:matchStarted:Jogador,Oraldo,Lirena,Ceniro", "name:0:Jogador",
                               "name:3:Ceniro", "event:scored:0,0,0,0", "scores:0,0,0,0"}));
}

}  // namespace
}  // namespace lajota::testing
