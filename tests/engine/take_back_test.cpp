// Taking back the human's last move: the table, the hands, the scores and the
// random source come back as they were just before it, the same move then
// brings the same replies, and repeated take-backs walk further back; it is
// refused, with nothing changed, when there is nothing of his to take back.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/run_table.h"
#include "eventlog/event_log.h"
#include "tests/support/played_match.h"

namespace lajota::testing {
namespace {

// A move of the human's and the table just before it.
struct Turn {
    GameState state;
    std::string random;
    std::size_t calls = 0;
    std::size_t logLength = 0;
    Move move;  // a pass has slot 0
};

class TakeBackHeard final : public TableEvents {
public:
    std::vector<int> hands;
    void tookBack(const TakeBackRecord& record) override { hands.push_back(record.handNumber); }
};

// A seeded match against three Difícil seats, whose thinking draws from the
// table's random source. The human picks the lowest pile positions and makes
// the first legal move, or passes.
class TakeBackTable {
public:
    MatchesBoard board{2};
    SeededRandom random;
    std::ostringstream log;
    EventLog eventLog{log};
    RestorePointProbe probe{board};
    TakeBackHeard heard;
    Game game;
    // The human's moves in the hand in play.
    std::vector<Turn> turns;

    TakeBackTable(std::uint32_t seed, bool allowed, bool history = true, int tipoJogo = 1)
        : random(seed), game(board, random, settingsOf(tipoJogo)) {
        probe.withHistory = history;
        game.addListener(board);
        game.addListener(eventLog);
        game.addListener(probe);
        game.addListener(heard);
        game.setSamplingOptions(SamplingOptions{20});
        game.allowTakeBack(allowed);
        EXPECT_TRUE(driven(game, game.start()));
    }

    static SettingsValues settingsOf(int tipoJogo) {
        SettingsValues settings;
        settings.TipoJogo = tipoJogo;
        settings.NivelComputador = 3;
        settings.PontosLimit = 6;
        return settings;
    }

    // Plays on until `wanted` holds at a moment the human is to act; false
    // when the match ends first.
    bool playUntil(const std::function<bool()>& wanted) {
        for (int action = 0; action < 10'000; ++action) {
            runUntilHumanOrEnd(game);
            if (game.phase() == Phase::Finished) return false;
            if (game.phase() == Phase::HumanPicking) turns.clear();
            if (wanted()) return true;
            if (game.phase() == Phase::HumanPicking) {
                int p = 1;
                while (!game.pileTileAvailable(p)) ++p;
                EXPECT_TRUE(game.humanPicks(p));
            } else if (game.phase() == Phase::HumanToPlay) {
                moveAndNote();
            } else {
                return false;
            }
        }
        return false;
    }
    // Until the human is to play with `moves` moves of his behind him in the hand.
    bool playUntilMoves(std::size_t moves) {
        return playUntil(
            [&] { return game.phase() == Phase::HumanToPlay && turns.size() >= moves; });
    }

    void moveAndNote() {
        Turn turn{game.state(), random.saveState(), board.calls.size(), log.str().size(), Move{}};
        if (!game.humanMayPass())
            turn.move = *legalMoves(game.position(), game.rules(), kHuman).begin();
        turns.push_back(turn);
        make(turn.move);
    }

    void make(const Move& move) {
        const bool taken =
            move.isPass() ? game.humanPasses() : game.humanPlays(move.slot, move.side);
        EXPECT_TRUE(taken);
        runUntilHumanOrEnd(game);
    }

    std::vector<std::string> callsSince(std::size_t from) const {
        return {board.calls.begin() + static_cast<std::ptrdiff_t>(from), board.calls.end()};
    }
};

TEST(TakeBack, TheSameMoveBringsTheSameReplies) {
    for (const auto& [seed, tipoJogo] :
         {std::pair{3u, 1}, std::pair{11u, 1}, std::pair{29u, 2}, std::pair{8u, 2}}) {
        SCOPED_TRACE(seed);
        TakeBackTable t(seed, true, true, tipoJogo);
        ASSERT_TRUE(t.playUntilMoves(2));
        const Turn last = t.turns.back();
        const std::vector<std::string> replies = t.callsSince(last.calls);
        const std::string loggedReplies = t.log.str().substr(last.logLength);
        ASSERT_NE(t.board.plays.size(), 0u);

        ASSERT_TRUE(t.game.takeBack());
        EXPECT_EQ(t.game.phase(), Phase::HumanToPlay);
        EXPECT_EQ(t.game.state(), last.state);
        EXPECT_TRUE(t.random.saveState() == last.random) << "the random source is elsewhere";

        const std::size_t from = t.board.calls.size();
        const std::size_t logFrom = t.log.str().size();
        t.make(last.move);
        EXPECT_EQ(t.callsSince(from), replies);
        EXPECT_EQ(t.log.str().substr(logFrom), loggedReplies);
    }
}

TEST(TakeBack, EachTakeBackWalksOneMoveFurtherBackUntilTheHandsFirstTurn) {
    TakeBackTable t(5, true);
    ASSERT_TRUE(t.playUntilMoves(3));
    const int hand = t.game.state().handsPlayed + 1;
    const std::vector<Turn> turns = t.turns;
    for (std::size_t back = 1; back <= turns.size(); ++back) {
        SCOPED_TRACE(back);
        const Turn& before = turns[turns.size() - back];
        ASSERT_TRUE(t.game.takeBack());
        EXPECT_EQ(t.game.state(), before.state);
        EXPECT_EQ(t.game.state().scores, before.state.scores);
        EXPECT_TRUE(t.random.saveState() == before.random) << "the random source is elsewhere";
        // The match saved now is the table taken back to.
        ASSERT_FALSE(t.probe.points.empty());
        const SavedMatchState& saved = t.probe.points.back().state;
        EXPECT_EQ(saved, t.game.savedState());
        EXPECT_EQ(saved.phase, SavedPhase::HumanToPlay);
        EXPECT_EQ(saved.table.table.hands, before.state.table.hands);
    }
    EXPECT_EQ(t.heard.hands, std::vector<int>(turns.size(), hand));
    // The log has a line for each.
    const std::string logged = t.log.str();
    std::size_t lines = 0;
    for (std::size_t at = logged.find("\"take_back\""); at != std::string::npos;
         at = logged.find("\"take_back\"", at + 1)) {
        ++lines;
    }
    EXPECT_EQ(lines, turns.size());
    // Nothing of his is left in the hand to take back.
    const std::size_t calls = t.board.calls.size();
    EXPECT_FALSE(t.game.takeBack());
    EXPECT_EQ(t.board.calls.size(), calls);
}

// Two seeded matches in which every move of the human's is taken back once and
// made again log the same as the matches played straight, once the lines
// taken back (and the take-back's own) are left out.
TEST(TakeBack, MatchesWhoseEveryMoveIsTakenBackAndMadeAgainLogTheSame) {
    const auto logOf = [](bool takingBack, int& takenBack) {
        TakeBackTable t(31, true);
        bool madeAgain = false;
        for (int action = 0; action < 20'000 && t.game.phase() != Phase::Finished; ++action) {
            if (!t.playUntil([&] { return t.game.phase() == Phase::HumanToPlay; })) break;
            if (takingBack && !madeAgain && t.game.humanMayTakeBack()) {
                const std::string kept = t.log.str().substr(0, t.turns.back().logLength);
                EXPECT_TRUE(t.game.takeBack());
                ++takenBack;
                madeAgain = true;
                t.log.str(kept);
                t.log.seekp(0, std::ios::end);
            } else {
                madeAgain = false;
            }
            t.moveAndNote();
        }
        EXPECT_EQ(t.game.phase(), Phase::Finished);
        return t.log.str();
    };
    int none = 0;
    int takenBack = 0;
    const std::string straight = logOf(false, none);
    const std::string withTakeBacks = logOf(true, takenBack);
    EXPECT_EQ(none, 0);
    EXPECT_GT(takenBack, 20);
    EXPECT_GT(straight.size(), 0u);
    EXPECT_TRUE(withTakeBacks == straight) << "the logs part";
}

// Through a whole match of a human who also turns tiles over, rearranges his
// hand and drops tiles where they are refused: at each of his turns after a
// move of his, the take-back brings back the table just before that move; his
// move after a take-back is kept, so that the match goes on.
TEST(TakeBack, AtEveryTurnOfAMatchTheTableBeforeHisLastMoveComesBack) {
    TakeBackTable t(23, true);
    SeededHuman human(24);
    std::optional<Turn> last;
    int takenBack = 0;
    bool keep = false;
    for (int action = 0; action < 20'000 && t.game.phase() != Phase::Finished; ++action) {
        runUntilHumanOrEnd(t.game);
        if (t.game.phase() == Phase::HumanPicking) last.reset();
        if (t.game.phase() == Phase::HumanToPlay && last && t.game.humanMayTakeBack() && !keep) {
            ASSERT_TRUE(t.game.takeBack());
            ++takenBack;
            keep = true;
            ASSERT_EQ(t.game.state(), last->state);
            ASSERT_TRUE(t.random.saveState() == last->random);
            last.reset();
        }
        const GameState state = t.game.state();
        const std::string random = t.random.saveState();
        const bool toPlay = t.game.phase() == Phase::HumanToPlay;
        if (!human.take(t.game)) break;
        if (toPlay && t.game.phase() != Phase::HumanToPlay) {
            if (last) keep = false;
            last = Turn{state, random, 0, 0, Move{}};
        }
    }
    EXPECT_EQ(t.game.phase(), Phase::Finished);
    EXPECT_GT(takenBack, 5);
}

// What he chose in the preferences after his move stays chosen.
TEST(TakeBack, PreferencesChosenAfterTheMoveStay) {
    TakeBackTable t(13, true);
    ASSERT_TRUE(t.playUntilMoves(1));
    SettingsValues chosen = t.game.settings();
    chosen.names = {"Ana", "Um", "Dois", "Três"};
    t.game.applyPreferences(chosen);
    ASSERT_TRUE(t.game.takeBack());
    GameState expected = t.turns.back().state;
    expected.names = chosen.names;
    EXPECT_EQ(t.game.state(), expected);
    EXPECT_EQ(t.game.settings().names, chosen.names);
    // The saved match holds the choice too.
    const std::optional<SavedMatchState> saved = t.game.savedState();
    ASSERT_TRUE(saved.has_value());
    std::string error;
    const std::optional<SavedMatchState> replayed = replaySavedMatch(*saved, error);
    ASSERT_TRUE(replayed.has_value()) << error;
    EXPECT_EQ(replayed->table.names, chosen.names);
}

TEST(TakeBack, IsRefusedWithNothingChanged) {
    struct Case {
        const char* what;
        bool allowed;
        bool history;
        std::function<bool(TakeBackTable&)> reach;
    };
    const std::vector<Case> cases = {
        {"the option is off", false, true, [](TakeBackTable& t) { return t.playUntilMoves(1); }},
        {"allowed only in the middle of the deal", false, false,
         [](TakeBackTable& t) {
             const bool reached = t.playUntilMoves(1);
             t.game.allowTakeBack(true);
             return reached;
         }},
        {"his first turn of a later hand", true, true,
         [](TakeBackTable& t) {
             return t.playUntil([&] {
                 return t.game.phase() == Phase::HumanToPlay && t.game.state().handsPlayed == 1 &&
                        t.turns.empty();
             });
         }},
        {"while he picks a later hand's tiles", true, true,
         [](TakeBackTable& t) {
             return t.playUntil([&] {
                 return t.game.phase() == Phase::HumanPicking && t.game.state().handsPlayed == 1;
             });
         }},
        {"the table is to answer his move", true, true,
         [](TakeBackTable& t) {
             if (!t.playUntilMoves(1)) return false;
             const Move move = t.game.humanMayPass()
                                   ? Move{}
                                   : *legalMoves(t.game.position(), t.game.rules(), kHuman).begin();
             return move.isPass() ? t.game.humanPasses() : t.game.humanPlays(move.slot, move.side);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TakeBackTable t(17, c.allowed, c.history);
        ASSERT_TRUE(c.reach(t));
        const GameState state = t.game.state();
        const Phase phase = t.game.phase();
        const std::string random = t.random.saveState();
        const std::optional<SavedMatchState> saved = t.game.savedState();
        const std::size_t calls = t.board.calls.size();
        const std::size_t points = t.probe.points.size();

        EXPECT_FALSE(t.game.humanMayTakeBack());
        EXPECT_FALSE(t.game.takeBack());
        EXPECT_EQ(t.game.state(), state);
        EXPECT_EQ(t.game.phase(), phase);
        EXPECT_TRUE(t.random.saveState() == random) << "the random source moved";
        EXPECT_EQ(t.game.savedState(), saved);
        EXPECT_EQ(t.board.calls.size(), calls);
        EXPECT_EQ(t.probe.points.size(), points);
        EXPECT_TRUE(t.heard.hands.empty());
    }
}

}  // namespace
}  // namespace lajota::testing
