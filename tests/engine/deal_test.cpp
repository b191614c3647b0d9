// The shuffle, the picking order, the doubles redeal and who opens.

#include <algorithm>
#include <set>

#include "tests/support/table_fixture.h"

namespace lajota::testing {
namespace {

std::vector<Tile> allTiles();

// The whole set, these tiles first.
std::vector<Tile> pileStartingWith(std::initializer_list<const char*> first) {
    std::vector<Tile> pile;
    for (const char* code : first) pile.push_back(Tile::fromCode(code));
    for (const Tile& tile : allTiles()) {
        if (std::find(pile.begin(), pile.end(), tile) == pile.end()) pile.push_back(tile);
    }
    return pile;
}

std::vector<Tile> allTiles() {
    std::vector<Tile> tiles;
    for (int a = 0; a <= 6; ++a) {
        for (int b = a; b <= 6; ++b) tiles.push_back(Tile::fromPips(a, b));
    }
    return tiles;
}

class Deal : public TableFixture {
protected:
    // Starts a match (the new-game window answers "Jogar") and deals its first hand.
    void startMatch() { ASSERT_TRUE(game.start()); }

    // The human clicks the lowest free pile positions until his turn to pick ends.
    void humanPicksAll() {
        while (game.phase() == Phase::HumanPicking) {
            int p = 1;
            while (!game.pileTileAvailable(p)) ++p;
            ASSERT_TRUE(game.humanPicks(p));
        }
    }

    std::vector<int> pickOrder() const {
        std::vector<int> seats;
        for (const auto& call : board.calls) {
            if (call.rfind("pick:", 0) == 0) {
                const int seat = call[call.find(':', 5) + 1] - '0';
                if (seats.empty() || seats.back() != seat) seats.push_back(seat);
            }
        }
        return seats;
    }
};

TEST_F(Deal, EveryDealCoversTheWholeSetSevenTilesEach) {
    startMatch();
    for (int hand = 0; hand < 20; ++hand) {
        if (hand > 0) {
            board.clear();
            game.NovoJogo();
        }
        humanPicksAll();
        std::set<std::string> pile;
        for (int p = 1; p <= 28; ++p) pile.insert(state().Montao[p].code());
        EXPECT_EQ(pile.size(), 28u);
        // Every tile is in one hand or on the table, and each seat took seven.
        std::multiset<std::string> placed;
        for (int seat = 0; seat < 4; ++seat) {
            for (int slot = 1; slot <= 7; ++slot) {
                if (!state().Pedras[seat][slot].empty())
                    placed.insert(state().Pedras[seat][slot].canonical().code());
            }
        }
        for (int i = 1; i <= state().NaMesa; ++i)
            placed.insert(state().PedrasMesa[i].canonical().code());
        EXPECT_EQ(placed.size(), 28u);
        EXPECT_EQ(std::set<std::string>(placed.begin(), placed.end()), pile);
        for (int seat = 0; seat < 4; ++seat) {
            const auto laid =
                std::count_if(board.plays.begin(), board.plays.end(),
                              [&](const PlayRecord& play) { return play.seat == seat; });
            EXPECT_EQ(game.QuantasTem(seat) + laid, 7) << "seat " << seat;
        }
    }
}

TEST_F(Deal, HumanPicksFirstAtTheStartOfAMatch) {
    startMatch();
    EXPECT_EQ(game.phase(), Phase::HumanPicking);
    EXPECT_TRUE(board.called("caption:Escolha as suas peças:1"));
    EXPECT_EQ(state().OrdemPega, (std::array<int, 5>{0, 0, 1, 2, 3}));
    humanPicksAll();
    EXPECT_EQ(pickOrder(), (std::vector<int>{0, 1, 2, 3}));

    board.clear();
    Game anticlockwise(board, random);
    anticlockwise.settings().SentidoHorario = false;
    ASSERT_TRUE(anticlockwise.start());
    EXPECT_EQ(anticlockwise.state().OrdemPega, (std::array<int, 5>{0, 0, 3, 2, 1}));
}

TEST_F(Deal, PickingStartsWithThePreviousWinner) {
    humanToPlay();
    state().Inicia = 2;
    game.NovoJogo();
    EXPECT_EQ(state().OrdemPega, (std::array<int, 5>{0, 2, 3, 0, 1}));
    // Seats 2 and 3 picked, then it is the human's turn to pick.
    EXPECT_EQ(pickOrder(), (std::vector<int>{2, 3}));
    EXPECT_EQ(game.phase(), Phase::HumanPicking);
    EXPECT_EQ(game.QuantasTem(2), 7);
    EXPECT_EQ(game.QuantasTem(3), 7);
}

TEST_F(Deal, HumanLastPicksOnceAndTheRestIsPickedForHim) {
    humanToPlay();
    state().Inicia = 1;
    game.NovoJogo();
    ASSERT_EQ(game.phase(), Phase::HumanPicking);
    board.clear();
    int p = 1;
    while (!game.pileTileAvailable(p)) ++p;
    ASSERT_TRUE(game.humanPicks(p));
    // His click and six automatic picks, each after a 100 ms pause, then the doubles check.
    EXPECT_EQ(board.count("pick:"), 7);
    EXPECT_EQ(board.count("pause:100"), 6);
    EXPECT_TRUE(board.called("dealt"));
}

TEST_F(Deal, FiveDoublesForceANewDealFourDoNot) {
    // Seat 1 picks positions 1..7 of a pile that starts with five doubles.
    humanToPlay();
    state().Inicia = 1;
    state().PrimeiraMao = false;
    random.pushPile(pileStartingWith({"00", "11", "22", "33", "44", "01", "02"}));
    for (int r = 1; r <= 7; ++r) random.pushPosition(r);
    game.NovoJogo();
    // Seats 1, 2, 3 picked; the human picks last and the deal completes.
    int p = 1;
    while (!game.pileTileAvailable(p)) ++p;
    ASSERT_TRUE(game.humanPicks(p));
    ASSERT_EQ(board.redeals.size(), 1u);
    EXPECT_EQ(board.redeals[0], (std::pair<int, int>{1, 5}));
    ASSERT_FALSE(board.boxes.empty());
    EXPECT_EQ(board.boxes[0], "Oraldo pegou 5 buchas\r\n\r\nSerá feita uma nova distribuição");
    // The new deal: no opener yet, the human picks first, and the first tile
    // must be the 6:6 again.
    EXPECT_EQ(state().OrdemPega[1], 0);
    EXPECT_TRUE(state().PrimeiraMao);
    EXPECT_EQ(game.phase(), Phase::HumanPicking);

    // With four doubles there is no redeal.
    board.clear();
    humanToPlay();
    state().Inicia = 1;
    random.pushPile(pileStartingWith({"00", "11", "22", "33", "03", "01", "02"}));
    for (int r = 1; r <= 7; ++r) random.pushPosition(r);
    game.NovoJogo();
    p = 1;
    while (!game.pileTileAvailable(p)) ++p;
    ASSERT_TRUE(game.humanPicks(p));
    EXPECT_TRUE(board.redeals.empty());
    // Seat 1 may already have led one of its doubles.
    const auto ledDoubles =
        std::count_if(board.plays.begin(), board.plays.end(),
                      [](const PlayRecord& p) { return p.seat == 1 && p.tile.isDouble(); });
    EXPECT_EQ(game.QuantasBuchas("Mac1") + ledDoubles, 4);
    EXPECT_EQ(game.QuantasBuchas("mac1"), 0);  // count ids are capitalised
}

// Plays hands with the human passing or laying his first fitting tile, and
// records who opened each hand and with what.
class Openers : public Deal {
protected:
    struct Opening {
        int seat;
        Tile tile;
    };
    std::vector<Opening> openings;
    std::vector<int> handWinners;

    void playHands(int count) {
        startMatch();
        std::size_t seenPlays = 0;
        int guard = 0;
        while (static_cast<int>(openings.size()) < count && guard++ < 5000) {
            for (; seenPlays < board.plays.size(); ++seenPlays) {
                const auto& play = board.plays[seenPlays];
                if (play.side == Side::Opening) openings.push_back({play.seat, play.tile});
            }
            if (game.phase() == Phase::HumanPicking) {
                humanPicksAll();
            } else if (game.phase() == Phase::HumanToPlay) {
                playHumanTurn();
            }
        }
    }

    void playHumanTurn() {
        const auto& s = game.state();
        if (s.NaMesa == 0) {
            // He opens: the 6:6 when it is required, else his first tile.
            int slot = 1;
            for (int i = 1; i <= 7; ++i) {
                if (s.Pedras[0][i] == Tile('6', '6')) slot = i;
            }
            ASSERT_TRUE(game.humanDrops(slot, 5000, 4000, false));
            return;
        }
        if (game.humanMayPass()) {
            ASSERT_TRUE(game.humanPasses());
            return;
        }
        for (int i = 1; i <= 7; ++i) {
            const Tile& t = s.Pedras[0][i];
            if (t.fits(s.RequerA)) {
                ASSERT_TRUE(game.humanDrops(i, s.LadoALeft, s.LadoATop, false));
                return;
            }
            if (t.fits(s.RequerB)) {
                ASSERT_TRUE(game.humanDrops(i, s.LadoBLeft, s.LadoBTop, false));
                return;
            }
        }
        FAIL() << "no move for the human";
    }
};

TEST_F(Openers, RuleTwoTheDoubleSixOpensEveryHand) {
    game.settings().TipoInicio = 2;
    game.settings().PontosLimit = 1000;  // no match ends in between
    playHands(8);
    ASSERT_GE(openings.size(), 8u);
    for (const auto& o : openings) EXPECT_EQ(o.tile, Tile('6', '6'));
}

TEST_F(Openers, RuleThreeRotatesFromTheFirstOpener) {
    game.settings().TipoInicio = 3;
    game.settings().PontosLimit = 1000;  // no match ends in between
    playHands(8);
    ASSERT_GE(openings.size(), 8u);
    EXPECT_EQ(openings[0].tile, Tile('6', '6'));
    for (std::size_t i = 1; i < openings.size(); ++i) {
        if (!board.redeals.empty()) break;  // a redeal restarts the rotation
        EXPECT_EQ(openings[i].seat, (openings[i - 1].seat + 1) % 4) << "hand " << i;
    }
}

TEST_F(Openers, RuleOneTheWinnerOpensWithAnyTile) {
    game.settings().TipoInicio = 1;
    game.settings().PontosLimit = 1000;  // no match ends in between
    playHands(8);
    ASSERT_GE(openings.size(), 8u);
    EXPECT_EQ(openings[0].tile, Tile('6', '6'));
    std::size_t hand = 0;
    bool someOtherLead = false;
    for (const auto& result : board.hands) {
        if (++hand >= openings.size()) break;
        if (result.seat >= 0 && result.kind != HandEnd::ClosedTied) {
            // Pairs are off: the winner of hand k opens hand k + 1.
            if (board.redeals.empty()) {
                EXPECT_EQ(openings[hand].seat, result.seat) << "hand " << hand;
            }
        }
        someOtherLead = someOtherLead || openings[hand].tile != Tile('6', '6');
    }
    EXPECT_TRUE(someOtherLead);
}

TEST_F(Deal, RedealInAMatchRestartsWithTheDoubleSix) {
    // A later hand under the rotation rule: seat 2 opens and picks first, and
    // takes five doubles.
    game.settings().TipoInicio = 3;
    humanToPlay();
    state().Inicia = 2;
    state().ProximoInicia = 3;
    random.pushPile(pileStartingWith({"00", "11", "22", "33", "44", "01", "02"}));
    for (int r = 1; r <= 14; ++r) random.pushPosition(r);   // seats 2 and 3
    for (int r = 22; r <= 28; ++r) random.pushPosition(r);  // seat 1, after the human
    // The new deal: the set in order, so the 6:6 lies at position 28, which seat 1 takes.
    random.pushPile(allTiles());
    for (int r = 22; r <= 28; ++r) random.pushPosition(r);  // seat 1
    for (int r = 8; r <= 21; ++r) random.pushPosition(r);   // seats 2 and 3

    game.NovoJogo();
    for (int p = 15; p <= 21; ++p) ASSERT_TRUE(game.humanPicks(p));
    ASSERT_EQ(board.redeals.size(), 1u);
    EXPECT_EQ(board.redeals[0].first, 2);
    ASSERT_EQ(game.phase(), Phase::HumanPicking);  // he picks first in the new deal
    for (int p = 1; p <= 7; ++p) ASSERT_TRUE(game.humanPicks(p));
    EXPECT_TRUE(random.scriptDone());
    ASSERT_FALSE(board.plays.empty());
    EXPECT_EQ(board.plays.front().seat, 1);
    EXPECT_EQ(board.plays.front().tile, Tile('6', '6'));
    EXPECT_EQ(board.plays.front().side, Side::Opening);
    // The rotation goes on from him.
    EXPECT_EQ(state().ProximoInicia, 2);
}

}  // namespace
}  // namespace lajota::testing
