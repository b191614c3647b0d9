// The human's entry points refuse what is not allowed at that moment, also when
// a click slips through a pause of a flight, a deal or a computer chain.

#include <functional>

#include "tests/support/table_fixture.h"

namespace lajota::testing {
namespace {

// A board that runs a callback at every pause, as a window lets pending clicks
// run during its animations.
class ClickingBoard : public RecordingBoard {
public:
    std::function<void()> onPause;
    void pause(int ms) override {
        RecordingBoard::pause(ms);
        if (onPause) onPause();
    }
    void flyPileTileToHand(int p, int seat, int slot) override {
        RecordingBoard::flyPileTileToHand(p, seat, slot);
        if (onPause) onPause();
    }
};

class EntryPoints : public ::testing::Test {
protected:
    ClickingBoard board;
    ScriptedRandom random{11};
    Game game{board, random};

    void pickAll() {
        while (game.phase() == Phase::HumanPicking) {
            int p = 1;
            while (!game.pileTileAvailable(p)) ++p;
            ASSERT_TRUE(game.humanPicks(p));
        }
    }
};

TEST_F(EntryPoints, NothingIsAllowedBeforeTheMatchStarts) {
    EXPECT_FALSE(game.humanPicks(1));
    EXPECT_FALSE(game.humanDrops(1, 5000, 4000, false));
    EXPECT_FALSE(game.humanPasses());
    EXPECT_FALSE(game.newGameCommand());
    EXPECT_FALSE(game.humanTurnsOver(1));
    EXPECT_TRUE(board.calls.empty());
    EXPECT_TRUE(game.start());
    EXPECT_FALSE(game.start());
}

TEST_F(EntryPoints, PicksAreRefusedOutsideHisTurnToPick) {
    ASSERT_TRUE(game.start());
    ASSERT_EQ(game.phase(), Phase::HumanPicking);
    EXPECT_FALSE(game.humanPicks(0));
    EXPECT_FALSE(game.humanPicks(29));
    EXPECT_FALSE(game.humanDrops(1, 5000, 4000, false));  // not his turn to play
    ASSERT_TRUE(game.humanPicks(5));
    EXPECT_FALSE(game.humanPicks(5));  // already taken
    EXPECT_EQ(game.state().NP, 1);
    EXPECT_EQ(game.state().MontaoPegas, ",5,");
}

TEST_F(EntryPoints, ClicksDuringAFlightOrAChainChangeNothing) {
    int refused = 0;
    int attempts = 0;
    board.onPause = [&] {
        ++attempts;
        refused += !game.humanPicks(27);
        refused += !game.humanPicks(28);
        refused += !game.humanDrops(1, 5000, 4000, false);
        refused += !game.humanPasses();
        refused += !game.newGameCommand();
        refused += !game.humanTurnsOver(1);
        refused += !game.humanMovesInHand(1, 2);
    };
    ASSERT_TRUE(game.start());
    ASSERT_TRUE(game.humanPicks(1));
    EXPECT_EQ(game.state().NP, 1);
    EXPECT_EQ(game.state().MontaoPegas, ",1,");
    pickAll();
    // Play on for a while: every click that arrives during engine work is refused.
    for (int turn = 0; turn < 30 && game.phase() != Phase::Working; ++turn) {
        if (game.phase() == Phase::HumanPicking) {
            pickAll();
            continue;
        }
        const auto& s = game.state();
        if (game.humanMayPass()) {
            ASSERT_TRUE(game.humanPasses());
            continue;
        }
        bool dropped = false;
        for (int i = 1; i <= 7 && !dropped; ++i) {
            const Tile& t = s.Pedras[0][i];
            if (s.NaMesa == 0 ? t == Tile('6', '6') || !s.PrimeiraMao
                              : t.fits(s.RequerA) || t.fits(s.RequerB)) {
                dropped = game.humanDrops(i, t.fits(s.RequerA) ? s.LadoALeft : s.LadoBLeft,
                                          t.fits(s.RequerA) ? s.LadoATop : s.LadoBTop, false);
            }
        }
        ASSERT_TRUE(dropped);
    }
    EXPECT_GT(attempts, 50);
    EXPECT_EQ(refused, attempts * 7);
}

TEST_F(EntryPoints, CancelledNewGameKeepsTheRunningMatch) {
    ASSERT_TRUE(game.start());
    pickAll();
    ASSERT_EQ(game.phase(), Phase::HumanToPlay);
    game.stateForTest().Placar = {1, 2, 0, 3};
    const EstadoJogo before = game.state();
    board.clear();
    board.newGameAnswers.push_back(NewGameAnswer::Cancel);
    ASSERT_TRUE(game.newGameCommand());
    ASSERT_EQ(board.newGameCancelQuits, std::vector<bool>{false});
    const EstadoJogo& after = game.state();
    EXPECT_EQ(after.Placar, before.Placar);
    EXPECT_EQ(after.Pedras, before.Pedras);
    EXPECT_EQ(after.PedrasMesa, before.PedrasMesa);
    EXPECT_EQ(after.NaMesa, before.NaMesa);
    EXPECT_EQ(after.NomesJogadores, before.NomesJogadores);
    EXPECT_EQ(game.phase(), Phase::HumanToPlay);
    EXPECT_FALSE(board.called("createPile"));

    // Confirmed, it starts a new match: scores back to zero and a fresh deal.
    board.clear();
    ASSERT_TRUE(game.newGameCommand());
    EXPECT_EQ(game.state().Placar, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(board.called("createPile:28"));
    EXPECT_EQ(game.phase(), Phase::HumanPicking);
}

TEST_F(EntryPoints, ClosingUnwindsTheEngineAndLeavesItIdle) {
    ASSERT_TRUE(game.start());
    board.onPause = [] { throw ProgramClosing{}; };
    EXPECT_THROW(game.humanPicks(1), ProgramClosing);
    EXPECT_FALSE(game.busy());
}

}  // namespace
}  // namespace lajota::testing
