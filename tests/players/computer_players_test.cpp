// Fácil, Normal and Difícil: the moves each level chooses.

#include <gtest/gtest.h>

#include <map>

#include "engine/players/ladder_player.h"
#include "engine/players/playable_moves.h"
#include "engine/players/random_fitting_player.h"
#include "engine/players/sampling_player.h"
#include "engine/rules/computer_choice.h"
#include "tests/players/played_positions.h"

namespace lajota {
namespace {

using testing::PlayedPosition;
using testing::playedPositions;

// A random source that counts its draws.
class CountingRandom final : public RandomSource {
public:
    explicit CountingRandom(std::uint32_t seed) : m_random(seed) {}
    double uniform() override {
        ++m_draws;
        return m_random.uniform();
    }
    int draws() const { return m_draws; }

private:
    SeededRandom m_random;
    int m_draws = 0;
};

bool contains(const MoveList& moves, Move move) {
    for (const Move m : moves) {
        if (m == move) return true;
    }
    return false;
}

// A hand of the given tiles in slots 1.., on a table where the other tiles
// are spread over the other seats as `others` says (by seat).
struct TableSetUp {
    std::array<std::vector<const char*>, kSeats> hands;
    std::vector<const char*> table;
    int endA = 6;
    int endB = 6;
    int tilesAtA = 0;
    int tilesAtB = 0;
    int toMove = 1;
};

Position positionOf(const TableSetUp& setUp) {
    std::array<Hand, kSeats> hands{};
    for (int seat = 0; seat < kSeats; ++seat) {
        int slot = 1;
        for (const char* code : setUp.hands[seat]) hands[seat][slot++] = Tile::fromCode(code);
    }
    Position position = positionWithHands(hands);
    for (const char* code : setUp.table) {
        const Tile tile = Tile::fromCode(code);
        position.laidBy[canonicalIndex(tile)] = 0;
        ++position.onTable[tile.first()];
        if (!tile.isDouble()) ++position.onTable[tile.second()];
    }
    position.tilesOnTable = static_cast<int>(setUp.table.size());
    position.endA = setUp.endA;
    position.endB = setUp.endB;
    position.tilesAtA = setUp.tilesAtA;
    position.tilesAtB = setUp.tilesAtB;
    position.opener = 0;
    position.toMove = setUp.toMove;
    return position;
}

// --- The moves a seat may make

TEST(PlayableMoves, LeaveOutOnlyTheClosingOffTheNatural) {
    // Ends 3 (A) and 5 (B); six 5s are on the table. 35 laid at A would leave
    // 5 at both ends with every 5 out while 3s are still in hands.
    TableSetUp setUp;
    setUp.hands = {{{"00", "01", "02", "03", "04", "06"},
                    {"35", "13"},
                    {"11", "12", "14", "16", "22", "23"},
                    {"24", "26", "33", "34", "36", "44"}}};
    setUp.table = {"05", "15", "25", "45", "55", "56", "46", "66"};
    setUp.endA = 3;
    setUp.endB = 5;
    const struct {
        const char* what;
        bool onlyNatural;
        bool lastTile;
        std::vector<Move> expected;
    } cases[] = {
        {"closing only no natural", true, false, {{1, Side::B}, {2, Side::A}}},
        {"closing anywhere", false, false, {{1, Side::A}, {1, Side::B}, {2, Side::A}}},
        {"the last tile always goes", true, true, {{1, Side::A}, {1, Side::B}}},
    };
    for (const auto& c : cases) {
        TableSetUp adjusted = setUp;
        if (c.lastTile) {
            adjusted.hands[1] = {"35"};
            adjusted.table.push_back("13");
        }
        const Position position = positionOf(adjusted);
        const RuleSet rules{false, 1, 1, 4, true, c.onlyNatural};
        const MoveList moves = playableMoves(position, rules, 1);
        EXPECT_EQ(std::vector<Move>(moves.begin(), moves.end()), c.expected) << c.what;
        // The ladder never lays what is left out.
        EXPECT_TRUE(contains(moves, chooseMove(position, rules, 1))) << c.what;
    }
}

// --- Normal

TEST(LadderPlayer, ChoosesAsTheLadderOnTheFullTableAndNeverDraws) {
    const LadderPlayer normal;
    int compared = 0;
    std::uint32_t seed = 300;
    for (const RuleSet& rules : testing::everyRuleSet()) {
        for (const PlayedPosition& played : playedPositions(rules, seed++, 3)) {
            CountingRandom table(1);
            EXPECT_EQ(normal.choose(played.view(), table),
                      chooseMove(played.position, rules, played.seat()));
            EXPECT_EQ(table.draws(), 0);
            ++compared;
        }
    }
    EXPECT_GT(compared, 2000);
}

// --- Fácil

TEST(RandomFittingPlayer, LaysAPlayableTileWheneverOneFitsAndOpensAsObliged) {
    const RandomFittingPlayer easy;
    SeededRandom table(8);
    int fitting = 0;
    int openings = 0;
    std::uint32_t seed = 500;
    for (const RuleSet& rules : testing::everyRuleSet()) {
        for (const PlayedPosition& played : playedPositions(rules, seed++, 3)) {
            const int seat = played.seat();
            const Position& position = played.position;
            const Move move = easy.choose(played.view(), table);
            const MoveList playable = playableMoves(position, rules, seat);
            if (position.chainEmpty()) {
                ++openings;
                ASSERT_FALSE(move.isPass());
                EXPECT_EQ(move.side, Side::Opening);
                const Tile lead = position.hands[seat][move.slot];
                if (position.firstHand || rules.startRule == 2) {
                    EXPECT_EQ(lead, Tile('6', '6'));
                }
            } else if (hasFittingTile(position, seat)) {
                ++fitting;
                EXPECT_FALSE(move.isPass()) << "passed while holding a fitting tile";
                EXPECT_TRUE(contains(playable, move));
            } else {
                EXPECT_TRUE(move.isPass());
            }
        }
    }
    EXPECT_GT(fitting, 1000);
    EXPECT_GT(openings, 100);
}

TEST(RandomFittingPlayer, EveryFittingTileIsAsLikelyAndDrawsOnlyWithAChoice) {
    // Ends 3 and 5; the seat holds 35 (both ends), 13, 55 and 24 (fits neither).
    TableSetUp setUp;
    setUp.hands = {{{"00", "01", "02", "03", "04", "05", "06"},
                    {"35", "13", "55", "24"},
                    {"11", "12", "14", "15", "16", "22"},
                    {"23", "25", "26", "33", "34", "36", "44"}}};
    setUp.table = {"45", "46", "56", "66"};
    setUp.endA = 3;
    setUp.endB = 5;
    const Position position = positionOf(setUp);
    const RuleSet rules{false, 1, 1, 4, true, false};
    const SeatView view(position, rules, Scores{}, 1);
    const RandomFittingPlayer easy;
    std::map<std::pair<int, Side>, int> times;
    CountingRandom table(4);
    constexpr int kTries = 3000;
    for (int n = 0; n < kTries; ++n) {
        const Move move = easy.choose(view, table);
        ++times[{move.slot, move.side}];
    }
    // 35 (slot 1) on either end, 13 (slot 2) at A, 55 (slot 3) at B: the tile
    // first, one in three each, then the end; never 24 (slot 4).
    const auto timesOf = [&](int slot, Side side) { return times[std::pair{slot, side}]; };
    EXPECT_NEAR(timesOf(1, Side::A) + timesOf(1, Side::B), kTries / 3, 120);
    EXPECT_NEAR(timesOf(1, Side::A), kTries / 6, 100);
    EXPECT_NEAR(timesOf(2, Side::A), kTries / 3, 120);
    EXPECT_NEAR(timesOf(3, Side::B), kTries / 3, 120);
    EXPECT_EQ(times.size(), 4u);

    // With 13 alone fitting there is nothing to draw for.
    setUp.hands[1] = {"13", "24"};
    setUp.table.push_back("35");
    setUp.table.push_back("55");
    const SeatView single(positionOf(setUp), rules, Scores{}, 1);
    CountingRandom quiet(4);
    EXPECT_EQ(easy.choose(single, quiet), (Move{1, Side::A}));
    EXPECT_EQ(quiet.draws(), 0);
}

// --- Difícil

TEST(SamplingPlayer, PlaysOnlyPlayableMovesAndPassesOnlyWithoutAFittingTile) {
    const SamplingPlayer hard(SamplingOptions{30});
    SeededRandom table(12);
    int thought = 0;
    std::uint32_t seed = 700;
    for (const RuleSet& rules : testing::everyRuleSet()) {
        const auto positions = playedPositions(rules, seed++, 1);
        for (const PlayedPosition& played : positions) {
            const int seat = played.seat();
            const Position& position = played.position;
            const MoveList playable = playableMoves(position, rules, seat);
            const Decision decision = hard.decide(played.view(), table);
            const Move move =
                decision.decided() ? decision.move : decision.thinking(std::stop_token());
            thought += decision.decided() ? 0 : 1;
            if (position.chainEmpty() || hasFittingTile(position, seat)) {
                ASSERT_FALSE(move.isPass());
                EXPECT_TRUE(contains(playable, move));
            } else {
                EXPECT_TRUE(move.isPass());
            }
        }
    }
    EXPECT_GT(thought, 200);
}

TEST(SamplingPlayer, DrawsOneSeedOnlyWhenItHasAChoiceAndRepeatsForTheSameSeed) {
    const SamplingPlayer hard(SamplingOptions{40});
    int choices = 0;
    for (const PlayedPosition& played : playedPositions(RuleSet{true, 1, 1, 4, true, true}, 9, 8)) {
        const SeatView view = played.view();
        const int moves = playableMoves(played.position, played.rules, played.seat()).count;
        CountingRandom first(21);
        CountingRandom second(21);
        const Decision a = hard.decide(view, first);
        const Decision b = hard.decide(view, second);
        const bool choice = moves > 1 && played.position.handSize[played.seat()] > 1;
        EXPECT_EQ(first.draws(), choice ? 1 : 0);
        EXPECT_EQ(a.decided(), !choice);
        if (!choice) continue;
        ++choices;
        EXPECT_EQ(a.thinking(std::stop_token()), b.thinking(std::stop_token()));
    }
    EXPECT_GT(choices, 50);
}

TEST(SamplingPlayer, GoesOutWithItsLastTileWithoutThinking) {
    // Seat 1 holds 35 alone; ends 3 and 5: laid at either end it goes out.
    TableSetUp setUp;
    setUp.hands = {{{"00", "01", "02", "03", "04", "05"},
                    {"35"},
                    {"06", "11", "12", "13", "14", "15"},
                    {"16", "22", "23", "24", "25", "26"}}};
    setUp.table = {"33", "34", "36", "44", "45", "46", "55", "56", "66"};
    setUp.endA = 3;
    setUp.endB = 5;
    const Position position = positionOf(setUp);
    for (const RuleSet& rules : {RuleSet{}, RuleSet{true, 2, 1, 100, true, true}}) {
        CountingRandom table(2);
        const Decision decision = SamplingPlayer().decide(SeatView(position, rules, {}, 1), table);
        ASSERT_TRUE(decision.decided());
        EXPECT_EQ(decision.move.slot, 1);
        EXPECT_NE(decision.move.side, Side::Opening);
        EXPECT_EQ(table.draws(), 0);
    }
}

TEST(SamplingPlayer, BlocksTheGameWhenItWinsTheCount) {
    // Ends 6 (A) and 2 (B); six of the seven 6s are on the table. Seat 1 holds
    // 26 and 00: 26 at B leaves both ends at 6 with all sevens 6s out, so no
    // seat can lay again and seat 1, left with 00, wins the count for sure.
    // At A the ends would be 2 and 2 and the hand would go on. The ladder
    // scores 26 alike at both ends and, with fewer tiles at A, lays it there.
    TableSetUp setUp;
    setUp.hands = {{{"01", "02", "03", "04", "05"},
                    {"26", "00"},
                    {"11", "12", "13", "14", "15"},
                    {"22", "23", "24", "25", "33"}}};
    setUp.table = {"06", "16", "36", "46", "56", "66", "34", "35", "44", "45", "55"};
    setUp.endA = 6;
    setUp.endB = 2;
    setUp.tilesAtA = 2;
    setUp.tilesAtB = 8;
    const Position position = positionOf(setUp);
    for (const RuleSet& rules :
         {RuleSet{false, 1, 1, 4, true, false}, RuleSet{false, 2, 1, 100, false, false},
          RuleSet{true, 1, 3, 4, true, false}}) {
        const SeatView view(position, rules, Scores{}, 1);
        EXPECT_EQ(chooseMove(position, rules, 1), (Move{1, Side::A}));
        SeededRandom table(5);
        EXPECT_EQ(SamplingPlayer(SamplingOptions{200}).choose(view, table), (Move{1, Side::B}));
        const SamplingPlayer::Estimates estimates = SamplingPlayer().estimate(view, 77);
        ASSERT_EQ(estimates.count, 2);
        EXPECT_TRUE(estimates.moves[1].blocks);
        EXPECT_TRUE(estimates.moves[1].winsEveryDeal);
        EXPECT_FALSE(estimates.moves[0].blocks);
    }
}

TEST(SamplingPlayer, StopsAtOnceWhenAskedAndFallsBackOnTheLadder) {
    const auto positions = playedPositions(RuleSet{}, 31, 2);
    std::stop_source stop;
    stop.request_stop();
    SamplingOptions everyDeal;
    everyDeal.samples = 50;
    everyDeal.dropTrailing = false;
    const SamplingPlayer hard(everyDeal);
    int stopped = 0;
    for (const PlayedPosition& played : positions) {
        if (playableMoves(played.position, played.rules, played.seat()).count < 2) continue;
        const SeatView view = played.view();
        EXPECT_EQ(hard.estimate(view, 3, stop.get_token()).deals, 0);
        EXPECT_EQ(hard.think(view, 3, stop.get_token()),
                  chooseMove(played.position, played.rules, played.seat()));
        EXPECT_EQ(hard.estimate(view, 3).deals, 50);
        ++stopped;
    }
    EXPECT_GT(stopped, 5);
}

}  // namespace
}  // namespace lajota
