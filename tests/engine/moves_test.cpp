// Legal moves, the opening obligation, and what laying a tile or passing changes.

#include "engine/rules/moves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/random_source.h"
#include "engine/rules/computer_choice.h"
#include "engine/rules/deal_rules.h"
#include "tests/support/position_builder.h"

namespace lajota::testing {
namespace {

std::vector<Move> movesOf(const MoveList& list) {
    return std::vector<Move>(list.begin(), list.end());
}

TEST(OpeningObligation, TheDoubleSixInTheFirstHandAndUnderRuleTwo) {
    struct Case {
        bool firstHand;
        int startRule;
        bool required;
    };
    const Case cases[] = {
        {true, 1, true},   {true, 2, true},  {true, 3, true},
        {false, 1, false}, {false, 2, true}, {false, 3, false},
    };
    for (const auto& c : cases) {
        const Position position = PositionBuilder().firstHand(c.firstHand).build();
        const std::optional<Tile> tile =
            requiredOpeningTile(position, RuleSet{.startRule = c.startRule});
        EXPECT_EQ(tile.has_value(), c.required) << c.firstHand << " rule " << c.startRule;
        if (tile) {
            EXPECT_EQ(*tile, Tile('6', '6'));
        }
    }
}

TEST(OpeningObligation, TheOpenersMovesOnAnEmptyChain) {
    struct Case {
        const char* name;
        bool firstHand;
        int startRule;
        std::vector<Move> moves;
    };
    const std::vector<Case> cases = {
        {"first hand", true, 1, {{2, Side::Opening}}},
        {"rule 1, a later hand: any tile",
         false,
         1,
         {{1, Side::Opening}, {2, Side::Opening}, {3, Side::Opening}}},
        {"rule 2, a later hand: the 6:6", false, 2, {{2, Side::Opening}}},
        {"rule 3, a later hand: any tile",
         false,
         3,
         {{1, Side::Opening}, {2, Side::Opening}, {3, Side::Opening}}},
        {"rule 3, first hand", true, 3, {{2, Side::Opening}}},
    };
    for (const auto& c : cases) {
        const Position position = PositionBuilder()
                                      .hand(1, {"25", "66", "01"})
                                      .hand(2, {"12"})
                                      .opener(1)
                                      .firstHand(c.firstHand)
                                      .build();
        const RuleSet rules{.startRule = c.startRule};
        EXPECT_EQ(movesOf(legalMoves(position, rules, 1)), c.moves) << c.name;
        // Only the opener lays the first tile.
        EXPECT_TRUE(legalMoves(position, rules, 2).empty()) << c.name;
    }
    // A 6:5, in either order, is no 6:6.
    const Position sixes =
        PositionBuilder().hand(0, {"56", "65", "66"}).opener(0).firstHand().build();
    EXPECT_EQ(movesOf(legalMoves(sixes, RuleSet{}, 0)), (std::vector<Move>{{3, Side::Opening}}));
    // An opener without the required 6:6 has no opening move.
    const Position none = PositionBuilder().hand(0, {"56", "65"}).opener(0).firstHand().build();
    EXPECT_TRUE(legalMoves(none, RuleSet{}, 0).empty());
}

TEST(LegalMoves, EveryTileOnceForEachEndItFits) {
    struct Case {
        const char* name;
        std::vector<const char*> hand;
        int endA, endB;
        std::vector<Move> moves;
    };
    const std::vector<Case> cases = {
        {"fits A only", {"13", "00"}, 3, 5, {{1, Side::A}}},
        {"fits B only", {"00", "56"}, 3, 5, {{2, Side::B}}},
        {"joins both ends", {"35"}, 3, 5, {{1, Side::A}, {1, Side::B}}},
        {"equal ends", {"34", "44"}, 3, 3, {{1, Side::A}, {1, Side::B}}},
        {"a double", {"55", "35"}, 3, 5, {{1, Side::B}, {2, Side::A}, {2, Side::B}}},
        {"nothing fits", {"00", "11", "24"}, 3, 5, {}},
    };
    for (const auto& c : cases) {
        const Position position =
            PositionBuilder().table({"44", "34", "45"}, c.endA, c.endB).hand(0, c.hand).build();
        EXPECT_EQ(movesOf(legalMoves(position, RuleSet{}, 0)), c.moves) << c.name;
        EXPECT_EQ(hasFittingTile(position, 0), !c.moves.empty()) << c.name;
    }
}

TEST(ApplyMove, TheOpeningTileSetsBothEnds) {
    const RuleSet rules;
    Position position = PositionBuilder().hand(2, {"01", "25", "33"}).opener(2).firstHand().build();
    position.passesInRow = 2;
    const Tile laid = applyMove(position, rules, 2, Move{2, Side::Opening});
    EXPECT_EQ(laid, Tile::fromCode("25"));
    EXPECT_EQ(position.endA, 2);
    EXPECT_EQ(position.endB, 5);
    EXPECT_EQ(position.tilesOnTable, 1);
    EXPECT_EQ(position.tilesAtA, 0);
    EXPECT_EQ(position.tilesAtB, 0);
    EXPECT_FALSE(position.lastPlay.valid);  // the opening is no play at an end
    EXPECT_FALSE(position.firstHand);
    EXPECT_EQ(position.passesInRow, 0);
    EXPECT_EQ(position.toMove, 3);
    // The hand closed its gap.
    EXPECT_EQ(position.hands[2], handOf({"01", "33"}));
    EXPECT_EQ(position.handSize[2], 2);
    EXPECT_EQ(position.held[2][2], 0);
    EXPECT_EQ(position.held[2][5], 0);
    EXPECT_EQ(position.held[2][3], 1);
    EXPECT_EQ(position.onTable[2], 1);
    EXPECT_EQ(position.onTable[5], 1);
    EXPECT_EQ(position.laidBy[canonicalIndex(laid)], 2);
}

TEST(ApplyMove, ATileAtAnEndMovesThatEndOn) {
    struct Case {
        const char* tile;
        Side side;
        int endA, endB;
        int atA, atB;
    };
    // Ends 3 (A) and 5 (B), the tile in slot 1.
    const Case cases[] = {
        {"13", Side::A, 1, 5, 1, 0},
        {"31", Side::A, 1, 5, 1, 0},  // turned over in the human's
                                      // hand
        {"56", Side::B, 3, 6, 0, 1},
        {"35", Side::A, 5, 5, 1, 0},
        {"35", Side::B, 3, 3, 0, 1},
        {"55", Side::B, 3, 5, 0, 1},
    };
    for (const auto& c : cases) {
        Position position =
            PositionBuilder().table({"44", "34", "45"}, 3, 5).hand(0, {c.tile, "00"}).build();
        applyMove(position, RuleSet{}, 0, Move{1, c.side});
        EXPECT_EQ(position.endA, c.endA) << c.tile;
        EXPECT_EQ(position.endB, c.endB) << c.tile;
        EXPECT_EQ(position.tilesAtA, c.atA) << c.tile;
        EXPECT_EQ(position.tilesAtB, c.atB) << c.tile;
        EXPECT_EQ(position.tilesOnTable, 4) << c.tile;
        // The ends before the play and the tile decide a going out.
        EXPECT_TRUE(position.lastPlay.valid);
        EXPECT_EQ(position.lastPlay.endA, 3);
        EXPECT_EQ(position.lastPlay.endB, 5);
        EXPECT_EQ(position.lastPlay.tile, Tile::fromCode(c.tile));
        EXPECT_EQ(position.hands[0], handOf({"00"}));
        EXPECT_EQ(position.toMove, 1);
    }
}

TEST(ApplyMove, TheTurnFollowsTheDirectionOfPlay) {
    struct Case {
        int seat;
        bool clockwise;
        int next;
    };
    const Case cases[] = {
        {0, true, 1},  {1, true, 2},  {2, true, 3},  {3, true, 0},
        {0, false, 3}, {3, false, 2}, {2, false, 1}, {1, false, 0},
    };
    for (const auto& c : cases) {
        const RuleSet rules{.clockwise = c.clockwise};
        Position position = PositionBuilder().table({"33"}, 3, 3).hand(c.seat, {"34"}).build();
        applyMove(position, rules, c.seat, Move{1, Side::A});
        EXPECT_EQ(position.toMove, c.next) << c.seat << " " << c.clockwise;
        Position passing = PositionBuilder().table({"33"}, 3, 3).build();
        applyPass(passing, rules, c.seat);
        EXPECT_EQ(passing.toMove, c.next) << c.seat << " " << c.clockwise;
    }
}

TEST(ApplyPass, TheSeatLacksBothOpenValues) {
    const RuleSet rules;
    Position position = PositionBuilder().table({"35"}, 3, 5).hand(0, {"11", "66"}).build();
    applyPass(position, rules, 0);
    EXPECT_EQ(position.passesInRow, 1);
    EXPECT_EQ(position.lacks[0], PipSet::fromBits(0b0101000));
    EXPECT_TRUE(position.lacks[1].empty());
    // A later pass at other ends adds to what it lacks.
    position.endA = 2;
    position.endB = 3;
    applyPass(position, rules, 0);
    EXPECT_EQ(position.passesInRow, 2);
    EXPECT_EQ(position.lacks[0], PipSet::fromBits(0b0101100));
    // Nothing else changes.
    EXPECT_EQ(position.hands[0], handOf({"11", "66"}));
    EXPECT_EQ(position.tilesOnTable, 1);
}

TEST(HandEnd, OutWithTheLastTileClosedAfterFourPasses) {
    const RuleSet rules;
    Position position =
        PositionBuilder().table({"33"}, 3, 3).hand(1, {"34"}).hand(2, {"00"}).build();
    EXPECT_FALSE(wentOut(position, 1));
    applyMove(position, rules, 1, Move{1, Side::A});
    EXPECT_TRUE(wentOut(position, 1));
    EXPECT_FALSE(wentOut(position, 2));

    for (int seat = 0; seat < kSeats; ++seat) {
        EXPECT_FALSE(handClosed(position)) << "after " << seat << " passes";
        applyPass(position, rules, seat);
    }
    EXPECT_TRUE(handClosed(position));
    // A tile laid starts the count again.
    Position again = PositionBuilder().table({"33"}, 3, 3).hand(1, {"34", "00"}).build();
    for (int i = 0; i < 3; ++i) applyPass(again, rules, 0);
    applyMove(again, rules, 1, Move{1, Side::A});
    applyPass(again, rules, 2);
    EXPECT_EQ(again.passesInRow, 1);
}

TEST(Hand, ClosingTheGapMovesTheLaterTilesDown) {
    struct Case {
        int slot;
        Hand after;
    };
    const Case cases[] = {
        {1, handOf({"02", "03", "04"})},
        {2, handOf({"01", "03", "04"})},
        {4, handOf({"01", "02", "03"})},
    };
    for (const auto& c : cases) {
        Hand hand = handOf({"01", "02", "03", "04"});
        closeGapInHand(hand, c.slot);
        EXPECT_EQ(hand, c.after) << c.slot;
    }
    Hand full = handOf({"00", "01", "02", "03", "04", "05", "06"});
    closeGapInHand(full, 7);
    EXPECT_EQ(full, handOf({"00", "01", "02", "03", "04", "05"}));
}

// Whole hands played by the ladder from seeded deals: after every move the
// counts the rules keep up to date agree with a count made from scratch.
TEST(ApplyMove, CountsStayInStepWithTheHandsAndTheTable) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SeededRandom random(seed);
        const Pile pile = shufflePile(random);
        std::array<Hand, kSeats> hands{};
        for (int p = 1; p <= kTilesInSet; ++p) hands[(p - 1) / 7][(p - 1) % 7 + 1] = pile[p];
        Position position = positionWithHands(hands);
        const RuleSet rules{.clockwise = seed % 2 == 0, .closeOnlyNatural = seed % 3 == 0};
        for (int seat = 0; seat < kSeats; ++seat) {
            if (std::find(hands[seat].begin(), hands[seat].end(), Tile('6', '6')) !=
                hands[seat].end()) {
                position.opener = seat;
                position.toMove = seat;
            }
        }
        position.firstHand = true;
        std::vector<Tile> laid;
        int turns = 0;
        while (turns++ < 200) {
            const int seat = position.toMove;
            const Move move = chooseMove(position, rules, seat);
            if (move.isPass()) {
                ASSERT_FALSE(hasFittingTile(position, seat)) << "seed " << seed;
                applyPass(position, rules, seat);
                if (handClosed(position)) break;
                continue;
            }
            const MoveList legal = legalMoves(position, rules, seat);
            ASSERT_TRUE(std::find(legal.begin(), legal.end(), move) != legal.end())
                << "seed " << seed << ": the ladder chose a move that is not legal";
            laid.push_back(applyMove(position, rules, seat, move));
            Position counted = position;
            recount(counted, laid.data(), static_cast<int>(laid.size()));
            ASSERT_EQ(counted.held, position.held) << "seed " << seed;
            ASSERT_EQ(counted.handSize, position.handSize) << "seed " << seed;
            ASSERT_EQ(counted.onTable, position.onTable) << "seed " << seed;
            ASSERT_EQ(position.tilesOnTable, static_cast<int>(laid.size()));
            ASSERT_EQ(position.tilesAtA + position.tilesAtB + 1, position.tilesOnTable);
            if (wentOut(position, seat)) break;
        }
        EXPECT_LT(turns, 200) << "seed " << seed << ": the hand never ended";
        EXPECT_EQ(laid.front(), Tile('6', '6')) << "seed " << seed;
    }
}

}  // namespace
}  // namespace lajota::testing
