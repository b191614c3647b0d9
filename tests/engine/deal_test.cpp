// The deal as the conductor runs it: the picking order, the human's picks and
// the automatic ones, the doubles redeal, and who opens under each start rule.

#include <algorithm>
#include <functional>
#include <set>

#include "engine/rules/moves.h"
#include "engine/run_table.h"
#include "tests/support/table_fixture.h"

namespace lajota::testing {
namespace {

class Deal : public TableFixture {
protected:
    // The seats in the order their picks were shown.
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

    // The match restored between two hands that `seat` won, with `edit` made
    // to the saved moment; then the scripted draws, and the next hand is dealt.
    template <typename Edit>
    void nextHandOpenedBy(int seat, Edit edit, const std::function<void()>& script) {
        SavedMatchState saved = handWonBy(seat);
        edit(saved);
        restoreGame(saved);
        script();
        ASSERT_TRUE(driven(*game, game->goOn()));
    }
    void nextHandOpenedBy(
        int seat, const std::function<void()>& script = [] {}) {
        nextHandOpenedBy(
            seat, [](SavedMatchState&) {}, script);
    }

    // Seven pile positions, 1..7 from `first`, drawn for a seat's picks.
    void scriptPicks(int first) {
        for (int r = first; r < first + kTilesPerHand; ++r) random.pushPosition(r);
    }
};

TEST_F(Deal, EveryDealCoversTheWholeSetSevenTilesEach) {
    ASSERT_TRUE(driven(*game, game->start()));
    for (int hand = 0; hand < 20; ++hand) {
        if (hand > 0) {
            board.clear();
            ASSERT_TRUE(driven(*game, game->newGameCommand())) << "hand " << hand;
        }
        humanPicksAll();
        std::set<std::string> pile;
        for (int p = 1; p <= kTilesInSet; ++p) pile.insert(state().pile[p].code());
        EXPECT_EQ(pile.size(), 28u);
        // The deal told (the last one, after a redeal): every tile in one hand, seven each.
        ASSERT_FALSE(board.deals.empty()) << "hand " << hand;
        std::set<std::string> dealt;
        for (const Hand& dealtHand : board.deals.back().hands) {
            for (int slot = 1; slot <= kTilesPerHand; ++slot) {
                EXPECT_FALSE(dealtHand[slot].empty());
                dealt.insert(dealtHand[slot].canonical().code());
            }
            EXPECT_TRUE(dealtHand[8].empty());
        }
        EXPECT_EQ(dealt, pile);
        // And now every tile is in one hand or on the table.
        std::multiset<std::string> placed;
        for (const Hand& held : table().hands) {
            for (int slot = 1; slot <= kTilesPerHand; ++slot) {
                if (!held[slot].empty()) placed.insert(held[slot].canonical().code());
            }
        }
        for (int i = 1; i <= table().tilesOnTable; ++i)
            placed.insert(state().tableTiles[i].canonical().code());
        EXPECT_EQ(placed.size(), 28u);
        EXPECT_EQ(std::set<std::string>(placed.begin(), placed.end()), pile);
        for (int seat = 0; seat < kSeats; ++seat) {
            const auto laid =
                std::count_if(board.plays.begin(), board.plays.end(),
                              [&](const PlayRecord& play) { return play.seat == seat; });
            EXPECT_EQ(table().handSize[seat] + laid, 7) << "seat " << seat;
        }
    }
}

TEST_F(Deal, HumanPicksFirstAtTheStartOfAMatch) {
    ASSERT_TRUE(driven(*game, game->start()));
    EXPECT_EQ(game->phase(), Phase::HumanPicking);
    EXPECT_TRUE(board.called("caption:Escolha as suas peças:1"));
    EXPECT_EQ(state().pickingOrder, (std::array<int, 4>{0, 1, 2, 3}));
    // The pile is laid out row by row, a shuffle sound at the start of each row.
    EXPECT_EQ(board.count("createPile:"), 28);
    EXPECT_EQ(board.count("sound:mistura.wav"), 4);
    EXPECT_TRUE(board.inOrder({"createPile:1", "sound:mistura.wav", "pause:25", "showPile:1",
                               "pause:25", "createPile:2", "showPile:2", "createPile:8",
                               "sound:mistura.wav", "showPile:8"}));
    humanPicksAll();
    EXPECT_EQ(pickOrder(), (std::vector<int>{0, 1, 2, 3}));
    ASSERT_EQ(board.deals.size(), 1u);
    EXPECT_EQ(board.deals[0].pickingOrder, (std::array<int, 4>{0, 1, 2, 3}));

    RecordingBoard other;
    SettingsValues anticlockwise;
    anticlockwise.SentidoHorario = false;
    Game turning(other, random, anticlockwise);
    ASSERT_TRUE(driven(turning, turning.start()));
    EXPECT_EQ(turning.state().pickingOrder, (std::array<int, 4>{0, 3, 2, 1}));
}

TEST_F(Deal, EachHumanPickIsShownAndCaptioned) {
    ASSERT_TRUE(driven(*game, game->start()));
    board.clear();
    ASSERT_TRUE(driven(*game, game->humanPicks(9)));
    const Tile picked = state().pile[9];
    EXPECT_EQ(table().hands[kHuman][1], picked);
    EXPECT_TRUE(board.inOrder({"pick:9:0:1", "sound:clic5.wav", "caption:Escolha a sua 2ª peça:1",
                               "showHumanTile:1:" + picked.code()}));
    // He is first to pick: no automatic pick follows, he picks again.
    EXPECT_EQ(board.count("pick:"), 1);
    EXPECT_EQ(game->phase(), Phase::HumanPicking);
    EXPECT_EQ(state().humanPicks, 1);
}

TEST_F(Deal, PickingStartsWithThePreviousWinner) {
    nextHandOpenedBy(2);
    EXPECT_EQ(state().pickingOrder, (std::array<int, 4>{2, 3, 0, 1}));
    // Seats 2 and 3 picked, then it is the human's turn to pick.
    EXPECT_EQ(pickOrder(), (std::vector<int>{2, 3}));
    EXPECT_EQ(game->phase(), Phase::HumanPicking);
    EXPECT_EQ(table().hands[2][7].empty(), false);
    EXPECT_EQ(table().hands[3][7].empty(), false);
    EXPECT_TRUE(table().hands[1][1].empty());
    EXPECT_TRUE(board.inOrder({"pileEnabled:0", "pick:", "showComputerTile:2:1", "sound:clic5.wav",
                               "pause:50", "showComputerTile:3:7",
                               "caption:Escolha as suas peças:1", "pileEnabled:1"}));
}

TEST_F(Deal, HumanLastPicksOnceAndTheRestIsPickedForHim) {
    nextHandOpenedBy(1);
    ASSERT_EQ(game->phase(), Phase::HumanPicking);
    board.clear();
    int p = 1;
    while (!game->pileTileAvailable(p)) ++p;
    ASSERT_TRUE(driven(*game, game->humanPicks(p)));
    // His click and six automatic picks, each after a 100 ms pause, then the deal is told.
    EXPECT_EQ(board.count("pick:"), 7);
    EXPECT_EQ(board.count("pause:100"), 6);
    EXPECT_TRUE(board.inOrder({"pick:", "pileEnabled:0", "pause:100", "pick:", "caption::0",
                               "pileEnabled:0", "event:dealt"}));
    for (int slot = 1; slot <= kTilesPerHand; ++slot) {
        EXPECT_FALSE(board.deals.at(0).hands[kHuman][slot].empty()) << slot;
    }
    EXPECT_EQ(state().pileTaken.count(), 28u);
}

TEST_F(Deal, FiveDoublesForceANewDeal) {
    // Seat 1 won the last hand, so it picks first, and takes positions 1..7 of a
    // pile that starts with five doubles.
    nextHandOpenedBy(1, [this] {
        random.pushPile(pileStartingWith({"00", "11", "22", "33", "44", "01", "02"}));
        scriptPicks(1);
    });
    board.clear();
    // Seats 1, 2, 3 picked; the human picks last and the deal completes.
    int p = 1;
    while (!game->pileTileAvailable(p)) ++p;
    ASSERT_TRUE(driven(*game, game->humanPicks(p)));
    ASSERT_EQ(board.redeals.size(), 1u);
    EXPECT_EQ(board.redeals[0], (std::pair<int, int>{1, 5}));
    ASSERT_EQ(board.deals.size(), 1u);
    EXPECT_EQ(doublesIn(board.deals[0].hands[1]), 5);
    ASSERT_FALSE(board.boxes.empty());
    EXPECT_EQ(board.boxes[0], "Oraldo pegou 5 buchas\r\n\r\nSerá feita uma nova distribuição");
    // The hands are shown before the box, the table is cleared, and the new deal
    // is laid out.
    EXPECT_TRUE(board.inOrder({"event:dealt", "revealHands", "event:redealt:1:5", "box:Oraldo",
                               "removePile", "clearTable", "hideHands", "createPile:1"}));
    EXPECT_FALSE(board.called("event:played"));
    // The new deal: no opener yet, the human picks first, and the first tile
    // must be the 6:6 again.
    EXPECT_EQ(state().pickingOrder[0], kHuman);
    EXPECT_TRUE(table().firstHand);
    EXPECT_FALSE(table().opener.has_value());
    EXPECT_EQ(game->phase(), Phase::HumanPicking);
    EXPECT_EQ(state().pileTaken.count(), 0u);
}

TEST_F(Deal, FourDoublesDoNot) {
    nextHandOpenedBy(1, [this] {
        random.pushPile(pileStartingWith({"00", "11", "22", "33", "03", "01", "02"}));
        scriptPicks(1);
    });
    int p = 1;
    while (!game->pileTileAvailable(p)) ++p;
    ASSERT_TRUE(driven(*game, game->humanPicks(p)));
    EXPECT_TRUE(board.redeals.empty());
    ASSERT_EQ(board.deals.size(), 1u);
    EXPECT_EQ(doublesIn(board.deals[0].hands[1]), 4);
    // Seat 1 opens the hand it won.
    ASSERT_FALSE(board.plays.empty());
    EXPECT_EQ(board.plays[0].seat, 1);
    EXPECT_EQ(board.plays[0].side, Side::Opening);
}

// Plays hands with the human passing or laying his first legal tile, and
// records who opened each hand and with what.
class Openers : public Deal {
protected:
    struct Opening {
        int seat;
        Tile tile;
    };
    std::vector<Opening> openings;

    void playHands(int count) {
        ASSERT_TRUE(driven(*game, game->start()));
        std::size_t seenPlays = 0;
        int guard = 0;
        while (static_cast<int>(openings.size()) < count && guard++ < 5000) {
            for (; seenPlays < board.plays.size(); ++seenPlays) {
                const auto& play = board.plays[seenPlays];
                if (play.side == Side::Opening) openings.push_back({play.seat, play.tile});
            }
            if (game->phase() == Phase::HumanPicking) {
                humanPicksAll();
            } else if (game->phase() == Phase::HumanToPlay) {
                playHumanTurn();
            }
        }
    }

    void playHumanTurn() {
        if (game->humanMayPass()) {
            ASSERT_TRUE(driven(*game, game->humanPasses()));
            return;
        }
        const MoveList moves = legalMoves(game->position(), game->rules(), kHuman);
        ASSERT_FALSE(moves.empty()) << "no move for the human";
        const Move move = moves.moves[0];
        if (move.side == Side::Opening) {
            ASSERT_TRUE(driven(*game, game->humanDrops(move.slot, 5000, 4000, false)));
            return;
        }
        const EndState& end = state().chain.end(move.side);
        ASSERT_TRUE(driven(*game, game->humanDrops(move.slot, end.left, end.top, false)));
    }
};

TEST_F(Openers, RuleTwoTheDoubleSixOpensEveryHand) {
    changeSettings([](SettingsValues& s) {
        s.TipoInicio = 2;
        s.PontosLimit = 1000;  // no match ends in between
    });
    playHands(8);
    ASSERT_GE(openings.size(), 8u);
    for (const auto& o : openings) EXPECT_EQ(o.tile, Tile('6', '6'));
}

TEST_F(Openers, RuleThreeRotatesFromTheFirstOpener) {
    changeSettings([](SettingsValues& s) {
        s.TipoInicio = 3;
        s.PontosLimit = 1000;
    });
    playHands(8);
    ASSERT_GE(openings.size(), 8u);
    EXPECT_EQ(openings[0].tile, Tile('6', '6'));
    for (std::size_t i = 1; i < openings.size(); ++i) {
        if (!board.redeals.empty()) break;  // a redeal restarts the rotation
        EXPECT_EQ(openings[i].seat, (openings[i - 1].seat + 1) % 4) << "hand " << i;
    }
    EXPECT_TRUE(std::any_of(openings.begin() + 1, openings.end(),
                            [](const Opening& o) { return o.tile != Tile('6', '6'); }));
}

TEST_F(Openers, RuleOneTheWinnerOpensWithAnyTile) {
    changeSettings([](SettingsValues& s) {
        s.TipoInicio = 1;
        s.PontosLimit = 1000;
    });
    playHands(8);
    ASSERT_GE(openings.size(), 8u);
    EXPECT_EQ(openings[0].tile, Tile('6', '6'));
    std::size_t hand = 0;
    bool someOtherLead = false;
    for (const auto& outcome : board.hands) {
        if (++hand >= openings.size()) break;
        // Pairs are off: the winner of hand k opens hand k + 1.
        if (outcome.nextOpener && board.redeals.empty()) {
            EXPECT_EQ(openings[hand].seat, *outcome.nextOpener) << "hand " << hand;
        }
        someOtherLead = someOtherLead || openings[hand].tile != Tile('6', '6');
    }
    EXPECT_TRUE(someOtherLead);
}

TEST_F(Deal, ForcedRedealUnderRotationOpensWithTheDoubleSixAndTheRotationGoesOn) {
    // A later hand under the rotation rule: seat 2 won the last hand, so it picks
    // first, and takes five doubles; seat 3 would open next in the rotation.
    const auto rotationFromThree = [](SavedMatchState& saved) {
        saved.settings.TipoInicio = 3;
        saved.table.nextOpener = 3;
    };
    nextHandOpenedBy(2, rotationFromThree, [this] {
        random.pushPile(pileStartingWith({"00", "11", "22", "33", "44", "01", "02"}));
        scriptPicks(1);   // seat 2
        scriptPicks(8);   // seat 3
        scriptPicks(22);  // seat 1, after the human
        // The new deal: the set in order, so the 6:6 lies at position 28, which seat 1 takes.
        random.pushPile(wholeSet());
        scriptPicks(22);  // seat 1
        scriptPicks(8);   // seat 2
        scriptPicks(15);  // seat 3
    });
    ASSERT_EQ(game->phase(), Phase::HumanPicking);
    for (int p = 15; p <= 21; ++p) ASSERT_TRUE(driven(*game, game->humanPicks(p)));
    ASSERT_EQ(board.redeals.size(), 1u);
    EXPECT_EQ(board.redeals[0].first, 2);
    ASSERT_EQ(game->phase(), Phase::HumanPicking);  // he picks first in the new deal
    for (int p = 1; p <= 7; ++p) ASSERT_TRUE(driven(*game, game->humanPicks(p)));
    EXPECT_TRUE(random.scriptDone());
    ASSERT_EQ(board.deals.size(), 2u);
    EXPECT_EQ(board.deals[1].opener, 1);
    ASSERT_FALSE(board.plays.empty());
    EXPECT_EQ(board.plays.front().seat, 1);
    EXPECT_EQ(board.plays.front().tile, Tile('6', '6'));
    EXPECT_EQ(board.plays.front().side, Side::Opening);
    // The rotation goes on from him.
    EXPECT_EQ(state().nextOpener, 2);
}

}  // namespace
}  // namespace lajota::testing
