// Going out, the closed game, the scoreboard and the end of a match.

#include "tests/support/table_fixture.h"

namespace lajota::testing {
namespace {

TEST(CalculaPontos, KindsOfGoingOut) {
    struct Case {
        const char* record;  // ends before the play, then the tile
        int points;
    };
    const Case cases[] = {
        {"3333", 4},               // a double fitting both ends: Cruzada
        {"3533", 2},               // a double on one of two different ends: Carroção
        {"3535", 2},               // the tile joining two different ends: Lá e Lô
        {"3553", 2}, {"3334", 1},  // non-double with both ends equal: simple
        {"3546", 1}, {"3545", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(Game::CalculaPontos(c.record), c.points) << c.record;
}

class Scoring : public TableFixture {
protected:
    // Seat `seat` has just laid its last tile as `record` describes.
    void wentOut(int seat, const char* record) {
        humanToPlay();
        setTable({"33", "35"}, 5, 3);
        state().UltimaJogada = record;
        setHand(0, {"66", "55"});
        setHand(1, {"12"});
        setHand(2, {"44", "01"});
        setHand(3, {"06"});
        setHand(seat, {});
    }
};

TEST_F(Scoring, SeatStillHoldingATileIsNotOut) {
    humanToPlay();
    setHand(1, {"12"});
    state().UltimaJogada = "3535";
    EXPECT_FALSE(game.Finaliza(1));
    EXPECT_TRUE(board.calls.empty());
    game.settings().TipoRegra = 2;
    EXPECT_FALSE(game.Finaliza(1));
    EXPECT_TRUE(board.calls.empty());
}

TEST_F(Scoring, GoingOutMessagesAndPointsUnderRuleOne) {
    struct Case {
        int tipoJogo;
        const char* record;
        const char* box;
        std::array<int, 4> placar;
    };
    const Case cases[] = {
        {1, "3533", "Oraldo bateu.\r\rBatida Carroção   |   vai ganhar 2 pts", {0, 2, 0, 0}},
        {1, "3535", "Oraldo bateu.\r\rBatida Lá e Lô   |   vai ganhar 2 pts", {0, 2, 0, 0}},
        {1, "3333", "Oraldo bateu.\r\rBatida Cruzada   |   vai ganhar 4 pts", {0, 4, 0, 0}},
        {1, "3546", "Oraldo bateu.\r\rVai ganhar 1 pts", {0, 1, 0, 0}},
        {2,
         "3333",
         "Oraldo bateu.  (Batida Cruzada)\r\rA dupla 'Oraldo e Ceniro'  vai ganhar 4 pts",
         {0, 4, 0, 4}},
        {2, "3546", "Oraldo bateu.\r\rA dupla 'Oraldo e Ceniro'  vai ganhar 1 pts", {0, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        board.clear();
        game.settings().TipoJogo = c.tipoJogo;
        game.settings().PontosLimit = 10;
        wentOut(1, c.record);
        state().Placar = {0, 0, 0, 0};
        ASSERT_TRUE(game.Finaliza(1)) << c.record;
        ASSERT_FALSE(board.boxes.empty());
        EXPECT_EQ(board.boxes.front(), c.box);
        EXPECT_EQ(state().Placar, c.placar) << c.record;
        // The hand is over: hands revealed before the box, table cleared, seat 1
        // opens the next hand, which is being dealt.
        EXPECT_TRUE(board.called("MostraPedrasMac"));
        EXPECT_TRUE(board.called("clearTable"));
        EXPECT_EQ(state().Inicia, 1);
        EXPECT_TRUE(board.called("createPile:28"));
    }
}

TEST_F(Scoring, PipCountRuleCountsTheLosersHands) {
    game.settings().TipoRegra = 2;
    game.settings().PontosLimit = 250;
    // Individual: every other hand counts. 66+55 = 22, 12 = 3, 44+01 = 9, 06 = 6.
    wentOut(1, "3546");
    ASSERT_TRUE(game.Finaliza(1));
    EXPECT_EQ(board.boxes.front(), "Oraldo bateu.\r\rVai ganhar 37 pts");
    EXPECT_EQ(state().Placar, (std::array<int, 4>{0, 37, 0, 0}));

    // Pairs: only the two opponents count (22 + 9), and both winners score.
    board.clear();
    game.settings().TipoJogo = 2;
    wentOut(1, "3546");
    state().Placar = {0, 0, 0, 0};
    ASSERT_TRUE(game.Finaliza(1));
    EXPECT_EQ(board.boxes.front(), "Oraldo bateu.\r\rA dupla 'Oraldo e Ceniro'  vai ganhar 31 pts");
    EXPECT_EQ(state().Placar, (std::array<int, 4>{0, 31, 0, 31}));
}

class ClosedGame : public TableFixture {
protected:
    void closeWith(std::initializer_list<const char*> h0, std::initializer_list<const char*> h1,
                   std::initializer_list<const char*> h2, std::initializer_list<const char*> h3) {
        board.clear();
        humanToPlay();
        setTable({"11"}, 1, 1);
        setHand(0, h0);
        setHand(1, h1);
        setHand(2, h2);
        setHand(3, h3);
        state().Placar = {0, 0, 0, 0};
        state().passa = 4;
        game.settings().PontosLimit = 250;
    }
};

TEST_F(ClosedGame, FewerThanFourPassesChangeNothing) {
    humanToPlay();
    state().passa = 3;
    EXPECT_FALSE(game.VerificaFinal());
    game.settings().TipoJogo = 2;
    EXPECT_FALSE(game.VerificaFinal());
    EXPECT_TRUE(board.calls.empty());
    EXPECT_EQ(state().passa, 3);
}

TEST_F(ClosedGame, IndividualLowestCountWins) {
    closeWith({"66"}, {"02"}, {"45"}, {"33"});
    ASSERT_TRUE(game.VerificaFinal());
    EXPECT_EQ(board.boxes.front(),
              "Oraldo ganhou esta mão na contagem de pontos\r\n\r\nVai ganhar 1(um) ponto");
    EXPECT_EQ(state().Placar, (std::array<int, 4>{0, 1, 0, 0}));
    EXPECT_EQ(state().Inicia, 1);
    EXPECT_EQ(state().passa, 0);

    game.settings().TipoRegra = 2;
    closeWith({"66"}, {"02"}, {"45"}, {"33"});
    ASSERT_TRUE(game.VerificaFinal());
    // The three other hands' whole pips: 12 + 9 + 6.
    EXPECT_EQ(board.boxes.front(),
              "Oraldo ganhou esta mão na contagem de pontos\r\n\r\nVai ganhar 27 pontos");
    EXPECT_EQ(state().Placar, (std::array<int, 4>{0, 27, 0, 0}));
}

TEST_F(ClosedGame, IndividualTieScoresNobody) {
    closeWith({"66"}, {"03"}, {"45"}, {"12"});
    ASSERT_TRUE(game.VerificaFinal());
    EXPECT_EQ(board.boxes.front(), "Houve empate na contegem de pontos");
    EXPECT_EQ(state().Placar, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(state().Inicia, kNoOpener);
    EXPECT_FALSE(board.called("scores:"));
    // The next hand starts with no opener chosen: the human picks first.
    EXPECT_EQ(state().OrdemPega[1], 0);
}

TEST_F(ClosedGame, PairsLowestPairWinsAndTheLowestSeatOpens) {
    game.settings().TipoJogo = 2;
    // Pair 0: 12 + 4 = 16; pair 1: 15 + 2 = 17. Seat 3 holds the lowest count.
    closeWith({"66"}, {"55", "05"}, {"04"}, {"11"});
    ASSERT_TRUE(game.VerificaFinal());
    EXPECT_EQ(board.boxes.front(),
              "A dupla 'Jogador e Lirena' ganhou esta mão na contagem de pontos\r\n\r\n"
              "A dupla ganhará 1 pontos");
    EXPECT_EQ(state().Placar, (std::array<int, 4>{1, 0, 1, 0}));
    EXPECT_EQ(state().Inicia, 3);

    game.settings().TipoRegra = 2;
    closeWith({"66"}, {"55", "05"}, {"04"}, {"11"});
    ASSERT_TRUE(game.VerificaFinal());
    EXPECT_EQ(state().Placar, (std::array<int, 4>{17, 0, 17, 0}));
}

TEST_F(ClosedGame, PairsLowestSeatTieGoesToTheHighestNumberedSeat) {
    game.settings().TipoJogo = 2;
    // Pair 0: 2 + 9 = 11; pair 1: 2 + 12 = 14. Seats 0 and 1 both count 2.
    closeWith({"02"}, {"11"}, {"45"}, {"66"});
    ASSERT_TRUE(game.VerificaFinal());
    EXPECT_EQ(state().Inicia, 1);
}

TEST_F(ClosedGame, PairsTieScoresNobodyAndLeavesTheScoreboard) {
    game.settings().TipoJogo = 2;
    closeWith({"66"}, {"55"}, {"11"}, {"13"});
    ASSERT_TRUE(game.VerificaFinal());
    EXPECT_EQ(board.boxes.front(), "Houve empate na contegem de pontos");
    EXPECT_EQ(state().Placar, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(state().Inicia, kNoOpener);
    EXPECT_FALSE(board.called("scores:"));
}

class MatchEnd : public TableFixture {
protected:
    // Seat 1, one point short of the limit, goes out with a simple play.
    void wentOutAtLimit() {
        humanToPlay();
        setTable({"33", "35"}, 5, 3);
        state().UltimaJogada = "3546";
        state().Placar = {0, 3, 0, 0};
        setHand(0, {"66"});
        setHand(1, {});
        setHand(2, {"44"});
        setHand(3, {"06"});
    }
};

TEST_F(MatchEnd, NoSeatAtTheLimitShowsNothing) {
    humanToPlay();
    game.settings().PontosLimit = 4;
    state().Placar = {3, 3, 3, 3};
    EXPECT_FALSE(game.EndGame());
    EXPECT_TRUE(board.matches.empty());
}

TEST_F(MatchEnd, WinnerLineAndRanking) {
    struct Case {
        int tipoJogo;
        std::array<int, 4> placar;
        const char* line;
        std::vector<std::pair<std::string, int>> ranking;
    };
    const std::vector<Case> cases = {
        {1,
         {1, 2, 4, 2},
         "O vencedor foi Lirena com 4 pts",
         {{"Lirena", 4}, {"Oraldo", 2}, {"Ceniro", 2}, {"Jogador", 1}}},
        {2,
         {2, 4, 2, 4},
         "Vitória de Oraldo e Ceniro com 4 pts",
         {{"Oraldo", 4}, {"Ceniro", 4}, {"Jogador", 2}, {"Lirena", 2}}},
        // A limit lowered during the match: seat 0 meets it, seat 3 is ahead.
        {1,
         {3, 0, 1, 5},
         "O vencedor foi Ceniro com 5 pts",
         {{"Ceniro", 5}, {"Jogador", 3}, {"Lirena", 1}, {"Oraldo", 0}}},
    };
    for (const auto& c : cases) {
        board.clear();
        humanToPlay();
        game.settings().TipoJogo = c.tipoJogo;
        game.settings().PontosLimit = c.placar == cases[2].placar ? 3 : 4;
        state().Placar = c.placar;
        ASSERT_TRUE(game.EndGame());
        ASSERT_EQ(board.matches.size(), 1u);
        EXPECT_EQ(board.matches[0].line, c.line);
        EXPECT_EQ(board.matches[0].ranking, c.ranking);
        EXPECT_EQ(state().Placar, c.placar);  // EndGame changes no score
    }
}

TEST_F(MatchEnd, ReachingTheLimitStartsANewMatchWithSair) {
    game.settings().PontosLimit = 4;
    wentOutAtLimit();
    ASSERT_TRUE(game.Finaliza(1));
    ASSERT_EQ(board.matches.size(), 1u);
    EXPECT_EQ(board.matches[0].line, "O vencedor foi Oraldo com 4 pts");
    ASSERT_FALSE(board.newGameCancelQuits.empty());
    EXPECT_TRUE(board.newGameCancelQuits.back());
    EXPECT_EQ(state().Placar, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(state().Inicia, kNoOpener);
    EXPECT_TRUE(state().PrimeiraMao);
}

TEST_F(MatchEnd, ScoreboardShowsAllFourScores) {
    humanToPlay();
    state().Placar = {0, 0, 0, 0};
    game.ExibePlacar();
    EXPECT_TRUE(board.called("scores:0,0,0,0"));
}

}  // namespace
}  // namespace lajota::testing
