// Whose turn it is: the mark follows every seat that is to pick or play, and
// the human's turn opens with its prompt and the tiles he may play.

#include <algorithm>

#include "engine/rules/computer_choice.h"
#include "engine/rules/moves.h"
#include "engine/run_table.h"
#include "tests/support/table_fixture.h"

namespace lajota::testing {
namespace {

class TurnMarks : public TableFixture {
protected:
    // What the human's turn must show, checked each time it begins.
    void checkHumanTurn() {
        const Position& p = game->position();
        ASSERT_FALSE(board.turnMarks.empty());
        EXPECT_EQ(board.turnMarks.back(), kHuman);
        std::array<bool, kTilesInSet> expected{};
        for (const Move& move : legalMoves(p, game->rules(), kHuman)) {
            expected[canonicalIndex(p.hands[kHuman][move.slot])] = true;
        }
        EXPECT_EQ(board.playable, expected);
        if (p.chainEmpty()) {
            const bool mustLeadDoubleSix = p.firstHand || game->rules().startRule == 2;
            ASSERT_EQ(board.prompts.size(), 1u);
            EXPECT_EQ(board.prompts.back(),
                      mustLeadDoubleSix ? "Você deve jogar o 6:6" : "Sua vez");
            // An obligation is also told to the listeners (the event log), once.
            EXPECT_EQ(board.toldPrompts, mustLeadDoubleSix
                                             ? std::vector<std::string>{"Você deve jogar o 6:6"}
                                             : std::vector<std::string>{});
        } else if (hasFittingTile(p, kHuman)) {
            ASSERT_EQ(board.prompts.size(), 1u);
            EXPECT_EQ(board.prompts.back(), "Sua vez");
        } else {
            EXPECT_TRUE(board.prompts.empty());
            // Only the pass is left: its own prompt, and no "Sua vez".
            EXPECT_EQ(board.messages.back().first, "Clique em 'Passar a vez'");
            EXPECT_TRUE(game->passCommandOffered());
        }
    }

    int humanTurns = 0;

    // Plays whole hands through the entry points, as the ladder would.
    void playHands(int hands) {
        driven(*game, game->start());
        while (static_cast<int>(board.hands.size()) < hands) {
            if (game->phase() == Phase::HumanPicking) {
                humanPicksAll();
                continue;
            }
            ASSERT_EQ(game->phase(), Phase::HumanToPlay);
            checkHumanTurn();
            if (HasFatalFailure()) return;
            ++humanTurns;
            // Each turn brings its own prompt.
            board.prompts.clear();
            board.toldPrompts.clear();
            if (game->humanMayPass()) {
                ASSERT_TRUE(driven(*game, game->humanPasses()));
                continue;
            }
            const Position& p = game->position();
            const Move move = chooseMove(p, game->rules(), kHuman);
            const EndState& end = state().chain.end(move.side);
            const int left = p.chainEmpty() ? layout::kOpeningLeft : end.left;
            const int top = p.chainEmpty() ? layout::kOpeningTop : end.top;
            ASSERT_TRUE(driven(*game, game->humanDrops(move.slot, left, top, false)));
        }
    }
};

TEST_F(TurnMarks, TheHumansTurnOpensWithItsPromptAndPlayableTiles) {
    changeSettings([](SettingsValues& s) { s.PontosLimit = 10; });
    // checkHumanTurn runs at every turn of the human over several hands.
    playHands(6);
    EXPECT_GT(humanTurns, 20);
}

TEST_F(TurnMarks, TheMarkFollowsEverySeatAndIsClearedWhenNobodyActs) {
    playHands(3);
    // Before each tile a seat lays or each pass, the mark is on that seat.
    std::optional<int> marked;
    int checked = 0;
    for (const std::string& call : board.calls) {
        if (call.rfind("turn:", 0) == 0) {
            const std::string seat = call.substr(5);
            marked = seat == "none" ? std::nullopt : std::optional<int>(std::stoi(seat));
        } else if (call.rfind("event:played:", 0) == 0 || call.rfind("event:passed:", 0) == 0) {
            const int seat = call[call.find(':', 7) + 1] - '0';
            if (seat != kHuman) {
                EXPECT_EQ(marked, seat) << call;
                ++checked;
            }
        } else if (call.rfind("box:", 0) == 0) {
            // A hand's result: nobody is to act.
            EXPECT_EQ(marked, std::nullopt) << call;
        }
    }
    EXPECT_GT(checked, 10);
}

}  // namespace
}  // namespace lajota::testing
