// The records the listeners hear carry their data: a hand's end its number,
// the scores after it, the names and the rules; a match's end its final
// scores; a restore point the saved state of that moment.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/run_table.h"
#include "tests/support/played_match.h"

namespace lajota::testing {
namespace {

class RecordKeeper final : public TableEvents {
public:
    std::vector<SeatNames> started;
    std::vector<HandEndRecord> hands;
    std::vector<MatchEndRecord> matches;
    std::vector<SavedMatchState> points;

    bool savesMatch() const override { return true; }

    void matchStarted(const SettingsValues&, const SeatNames& names) override {
        started.push_back(names);
    }
    void handEnded(const HandEndRecord& hand) override { hands.push_back(hand); }
    void matchEnded(const MatchEndRecord& match) override { matches.push_back(match); }
    void restorePoint(const RestorePointRecord& point) override {
        ASSERT_TRUE(point.state().has_value());
        points.push_back(*point.state());
    }
};

TEST(Records, HandAndMatchEndsCarryNumbersScoresNamesAndRules) {
    SettingsValues settings;
    settings.TipoJogo = 2;
    settings.PontosLimit = 6;
    settings.names = {"Ana", "Oraldo", "Lirena", "Ceniro"};
    MatchesBoard board(2);
    SeededRandom random(17);
    Game game(board, random, settings);
    RecordKeeper keeper;
    game.addListener(keeper);
    game.addListener(board);
    SeededHuman human(3);
    ASSERT_TRUE(driven(game, game.start()));
    ASSERT_TRUE(playToTheEnd(game, human));

    ASSERT_EQ(keeper.matches.size(), 2u);
    Scores scores{};
    int number = 0;
    std::size_t match = 0;
    for (const HandEndRecord& hand : keeper.hands) {
        ++number;
        for (int seat = 0; seat < kSeats; ++seat) {
            if (hand.outcome.winners[seat]) scores[seat] += hand.outcome.points;
        }
        EXPECT_EQ(hand.handNumber, number);
        EXPECT_EQ(hand.scores, scores);
        EXPECT_EQ(hand.names, keeper.started[match]);
        EXPECT_EQ(hand.settings, settings);
        if (limitReached(scores, ruleSetOf(settings))) {
            ASSERT_LT(match, keeper.matches.size());
            EXPECT_EQ(keeper.matches[match].scores, scores);
            EXPECT_EQ(keeper.matches[match].names, keeper.started[match]);
            EXPECT_EQ(keeper.matches[match].settings, settings);
            ++match;
            scores = {};
            number = 0;
        }
    }
    EXPECT_EQ(match, 2u);

    // Each restore point carries the state of that moment: its names and scores.
    ASSERT_GT(keeper.points.size(), 10u);
    for (const SavedMatchState& point : keeper.points) {
        EXPECT_EQ(point.settings, settings);
        EXPECT_TRUE(point.table.names == keeper.started[0] ||
                    point.table.names == keeper.started[1]);
    }
}

// A restored match's listeners hear first what was restored, then the game.
TEST(Records, ARestoredMatchTellsItsStateFirst) {
    MatchesBoard board(1);
    SeededRandom random(23);
    Game game(board, random);
    RestorePointProbe probe(board);
    game.addListener(board);
    game.addListener(probe);
    SeededHuman human(4);
    ASSERT_TRUE(driven(game, game.start()));
    ASSERT_TRUE(playToTheEnd(game, human));
    ASSERT_GT(probe.points.size(), 40u);
    const SavedMatchState& saved = probe.points[40].state;

    struct Listener final : TableEvents {
        std::vector<std::string> heard;
        std::optional<SavedMatchState> restoredState;
        bool savesMatch() const override { return true; }
        void restored(const SavedMatchState& state) override {
            heard.push_back("restored");
            restoredState = state;
        }
        void played(const PlayRecord&) override { heard.push_back("played"); }
        void dealt(const DealRecord&) override { heard.push_back("dealt"); }
    } listener;
    MatchesBoard other(1);
    SeededRandom otherRandom(1);
    Game restored(other, otherRandom);
    restored.addListener(other);
    restored.addListener(listener);
    std::string error;
    ASSERT_TRUE(restored.restore(saved, error)) << error;
    EXPECT_TRUE(listener.heard.empty());
    restored.showRestoredTable();
    ASSERT_EQ(listener.heard, std::vector<std::string>{"restored"});
    EXPECT_EQ(listener.restoredState, saved);
    SeededHuman otherHuman(4);
    ASSERT_TRUE(playToTheEnd(restored, otherHuman));
    EXPECT_EQ(std::count(listener.heard.begin(), listener.heard.end(), "restored"), 1);
    EXPECT_GT(listener.heard.size(), 2u);
}

}  // namespace
}  // namespace lajota::testing
