// The computer seats' ladder of rules and their opening lead, over small positions.

#include "engine/rules/computer_choice.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/position_builder.h"

namespace lajota::testing {
namespace {

constexpr RuleSet kAnywhere{.closeOnlyNatural = false};
constexpr RuleSet kOnlyNatural{.closeOnlyNatural = true};

// Seat 1 to move: 44 opening, 14 and 13 on side A, 46 and 56 on side B; seat 2
// is known to lack 1 and 6.
Position workedExample() {
    return PositionBuilder()
        .table({"44", "14", "46", "13", "56"}, 3, 5)
        .tilesAtEnds(2, 2)
        .hand(1, {"35", "36", "55", "01"})
        .hand(2, {"22"})
        .hand(3, {"00"})
        .hand(0, {"11"})
        .lacks(2, {1, 6})
        .build();
}

TEST(Ladder, WorkedExampleScoresEveryPair) {
    const Position position = workedExample();
    struct Case {
        int slot;
        Side side;
        int score;
    };
    const Case cases[] = {
        {1, Side::B, 1},   // 35 joins both ends
        {2, Side::B, 0},   // 36 does not fit the 5
        {3, Side::B, 10},  // 55, a double
        {4, Side::B, 0},       {1, Side::A, 1},
        {2, Side::A, 12},  // 36 leaves a 6, which seat 2 lacks
        {3, Side::A, 0},       {4, Side::A, 0},
        {5, Side::A, 0},  // an empty slot
        {0, Side::A, 0},  // slot 0 is no tile
        {2, Side::Opening, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scoreMove(position, kAnywhere, 1, c.slot, c.side), c.score)
            << "slot " << c.slot << " side " << static_cast<int>(c.side);
    }
    EXPECT_EQ(scoreMove(position, kAnywhere, 4, 1, Side::A), 0);  // no such seat
}

TEST(Ladder, WorkedExampleLays36OnSideA) {
    const Position position = workedExample();
    EXPECT_EQ(bestScoredMove(position, kAnywhere, 1), (Move{2, Side::A}));
    EXPECT_EQ(chooseMove(position, kAnywhere, 1), (Move{2, Side::A}));
}

TEST(Ladder, ValuesKeptInHandWithoutATile) {
    const Position position = workedExample();
    struct Case {
        int slot;
        int kept;
    };
    const Case cases[] = {
        {1, 5},  // without 35: 3, 6, 5, 0, 1
        {2, 4},  // without 36: 3, 5, 0, 1
        {3, 6},  // without 55: 3, 5, 6, 0, 1, and one more for the double
        {4, 3},  // without 01: 3, 5, 6
    };
    for (const auto& c : cases) {
        EXPECT_EQ(valuesKeptWithout(position, 1, c.slot), c.kept) << "slot " << c.slot;
    }
    // A double that is the last tile keeps nothing, and earns nothing for being a double.
    const Position last = PositionBuilder().hand(2, {"55"}).build();
    EXPECT_EQ(valuesKeptWithout(last, 2, 1), 0);
}

TEST(Ladder, RulesByWhatTheNextSeatLacks) {
    struct Case {
        const char* name;
        std::vector<int> nextLacks;  // what seat 2 is known to lack
        int slot;
        int lacked;  // ends left open that seat 2 lacks
        int score;
    };
    // Seat 1 holds 34, 35, 00, 11 on a lone 33.
    const std::vector<Case> cases = {
        {"34 leaves 4 and 3, both lacked", {3, 4}, 1, 2, 15},
        {"35 leaves 5 and 3, the 3 lacked", {3}, 2, 1, 12},
        {"nothing lacked: 35 keeps 3, 4, 0, 1", {}, 2, 0, 4 + 2},
        {"nothing lacked: 34 keeps 3, 5, 0, 1", {}, 1, 0, 4 + 2},
        {"a value lacked that stays closed", {6}, 1, 0, 4 + 2},
    };
    for (const auto& c : cases) {
        PositionBuilder builder;
        builder.table({"33"}, 3, 3).hand(1, {"34", "35", "00", "11"});
        for (const int value : c.nextLacks) builder.lacks(2, {value});
        const Position position = builder.build();
        const Tile tile = position.hands[1][c.slot];
        EXPECT_EQ(endsNextSeatLacks(position, kAnywhere, 1, tile, Side::A), c.lacked) << c.name;
        EXPECT_EQ(scoreMove(position, kAnywhere, 1, c.slot, Side::A), c.score) << c.name;
    }
}

TEST(Ladder, TheNextSeatFollowsTheDirectionOfPlay) {
    // Seat 0 is known to lack 4, and plays after seat 1 only anticlockwise.
    const Position position =
        PositionBuilder().table({"33"}, 3, 3).hand(1, {"34", "00"}).lacks(0, {4}).build();
    const Tile tile = position.hands[1][1];
    const RuleSet anticlockwise{.clockwise = false, .closeOnlyNatural = false};
    EXPECT_EQ(endsNextSeatLacks(position, kAnywhere, 1, tile, Side::A), 0);
    EXPECT_EQ(endsNextSeatLacks(position, anticlockwise, 1, tile, Side::A), 1);
    EXPECT_EQ(scoreMove(position, anticlockwise, 1, 1, Side::A), 12);
}

TEST(Ladder, LockingAnEndScoresFourteen) {
    // Five tiles with a 2 on the table and seat 3 holds the other two, 25 and 26.
    // Laying 25 on the open 5 leaves a 2 showing that only seat 3 can serve.
    const Position position = PositionBuilder()
                                  .table({"22", "02", "12", "23", "24", "55"}, 5, 5)
                                  .hand(3, {"25", "26"})
                                  .hand(1, {"25"})
                                  .build();
    const Tile t25 = Tile::fromCode("25");
    EXPECT_TRUE(locksAnEnd(position, 3, t25, Side::A));
    EXPECT_EQ(scoreMove(position, kAnywhere, 3, 1, Side::A), 14);
    // Seat 1 holds the same tile in its own hand: its own count decides.
    EXPECT_FALSE(locksAnEnd(position, 1, t25, Side::A));
}

TEST(Ladder, HigherRulesComeFirst) {
    // Seat 3 as above, with seat 0 (next clockwise) lacking some values.
    struct Case {
        const char* name;
        std::vector<int> nextLacks;
        int score;
    };
    const std::vector<Case> cases = {
        {"locking beats one lacked end", {2}, 14},
        {"two lacked ends beat locking", {2, 5}, 15},
        {"locking alone", {}, 14},
    };
    for (const auto& c : cases) {
        PositionBuilder builder;
        builder.table({"22", "02", "12", "23", "24", "55"}, 5, 5).hand(3, {"25", "26"});
        for (const int value : c.nextLacks) builder.lacks(0, {value});
        EXPECT_EQ(scoreMove(builder.build(), kAnywhere, 3, 1, Side::A), c.score) << c.name;
    }
    // One lacked end beats a double: 55 on a 5 leaves 5 and 3, and seat 2 lacks 3.
    const Position doubled =
        PositionBuilder().table({"35"}, 3, 5).hand(1, {"55", "00"}).lacks(2, {3}).build();
    EXPECT_EQ(scoreMove(doubled, kAnywhere, 1, 1, Side::B), 12);
}

TEST(Ladder, TiesGoToTheSideWithFewerTilesThenBThenLowestSlot) {
    // 23 (A) and 24 (B) both score the values kept + 2 = 8.
    struct Case {
        int atA, atB;
        Move choice;
    };
    const Case cases[] = {
        {1, 1, {3, Side::B}},  // as many at each end: B first, 24
        {0, 1, {2, Side::A}},  // fewer at A: A first, 23
        {2, 1, {3, Side::B}},
    };
    for (const auto& c : cases) {
        const Position position = PositionBuilder()
                                      .table({"34", "44", "33"}, 3, 4)
                                      .tilesAtEnds(c.atA, c.atB)
                                      .hand(1, {"01", "23", "24", "56"})
                                      .build();
        EXPECT_EQ(scoreMove(position, kAnywhere, 1, 2, Side::A), 8);
        EXPECT_EQ(scoreMove(position, kAnywhere, 1, 3, Side::B), 8);
        EXPECT_EQ(bestScoredMove(position, kAnywhere, 1), c.choice) << c.atA << "," << c.atB;
    }
    // Two tiles scoring alike at one end: the lower slot.
    const Position sameEnd =
        PositionBuilder().table({"33"}, 3, 3).tilesAtEnds(0, 1).hand(1, {"00", "13", "23"}).build();
    EXPECT_EQ(scoreMove(sameEnd, kAnywhere, 1, 2, Side::A),
              scoreMove(sameEnd, kAnywhere, 1, 3, Side::A));
    EXPECT_EQ(bestScoredMove(sameEnd, kAnywhere, 1), (Move{2, Side::A}));
}

TEST(Ladder, NothingThatFitsIsAPass) {
    const Position position = PositionBuilder().table({"25"}, 2, 5).hand(3, {"00", "11"}).build();
    EXPECT_TRUE(bestScoredMove(position, kAnywhere, 3).isPass());
    EXPECT_TRUE(chooseMove(position, kAnywhere, 3).isPass());
    EXPECT_TRUE(bestScoredMove(position, kAnywhere, -1).isPass());
}

TEST(Ladder, JoiningTileAvoidsClosingOutsideTheNatural) {
    // Six tiles carrying 5 on the table, ends 3 (A) and 5 (B). Laying 35 at A
    // covers the 3 and leaves 5 at both ends: all seven 5s out while 3s remain.
    const auto withHand = [](const std::vector<const char*>& hand) {
        return PositionBuilder()
            .table({"05", "15", "25", "45", "55", "56"}, 3, 5)
            .hand(1, hand)
            .build();
    };
    const Position position = withHand({"35", "00"});
    EXPECT_TRUE(closesUnnaturally(position, Side::A));
    EXPECT_FALSE(closesUnnaturally(position, Side::B));
    struct Case {
        const char* name;
        std::vector<const char*> hand;
        RuleSet rules;
        int atA, atB;
    };
    const std::vector<Case> cases = {
        {"only in the natural", {"35", "00"}, kOnlyNatural, 0, 1},
        {"the last tile is always playable", {"35"}, kOnlyNatural, 1, 1},
        {"without the rule it may close anywhere", {"35", "00"}, kAnywhere, 1, 1},
    };
    for (const auto& c : cases) {
        const Position p = withHand(c.hand);
        EXPECT_EQ(scoreMove(p, c.rules, 1, 1, Side::A), c.atA) << c.name;
        EXPECT_EQ(scoreMove(p, c.rules, 1, 1, Side::B), c.atB) << c.name;
    }
    // Only the natural end is left: the seat lays 35 at B.
    EXPECT_EQ(bestScoredMove(position, kOnlyNatural, 1), (Move{1, Side::B}));

    // With every other 3 and every other 5 on the table, 35 closes the game on
    // values played out: natural at either end.
    const Position bothOut =
        PositionBuilder()
            .table({"05", "15", "25", "45", "55", "56", "03", "13", "23", "33", "34", "36"}, 3, 5)
            .hand(1, {"35", "00"})
            .build();
    EXPECT_FALSE(closesUnnaturally(bothOut, Side::A));
    EXPECT_FALSE(closesUnnaturally(bothOut, Side::B));
    EXPECT_EQ(scoreMove(bothOut, kOnlyNatural, 1, 1, Side::A), 1);
}

TEST(OpeningLead, TheDoubleSixOrTheTileKeepingMostValues) {
    struct Case {
        const char* name;
        std::vector<const char*> hand;
        bool firstHand;
        int startRule;
        int slot;
    };
    const std::vector<Case> cases = {
        {"first hand: the 6:6", {"01", "12", "66", "34", "35", "36", "45"}, true, 1, 3},
        {"the holder of the 6:6 always opens with it",
         {"01", "12", "66", "34", "35", "36", "45"},
         false,
         2,
         3},
        // Leading 11 keeps all seven values in hand, plus one for the double.
        {"a later hand: the most values kept",
         {"01", "02", "03", "04", "11", "05", "06"},
         false,
         1,
         5},
        {"rotation, a later hand", {"01", "02", "03", "04", "11", "05", "06"}, false, 3, 5},
        // Should hold the 6:6 and does not: it still opens, with its best tile.
        {"no 6:6 where one is required", {"01", "02", "03", "04", "11", "05", "06"}, true, 1, 5},
        // Equal values kept: the first such slot.
        {"equal values: the first slot", {"01", "23", "45"}, false, 1, 1},
    };
    for (const auto& c : cases) {
        const Position position =
            PositionBuilder().hand(2, c.hand).opener(2).firstHand(c.firstHand).build();
        const RuleSet rules{.startRule = c.startRule};
        EXPECT_EQ(openingLead(position, rules, 2), (Move{c.slot, Side::Opening})) << c.name;
        EXPECT_EQ(chooseMove(position, rules, 2), (Move{c.slot, Side::Opening})) << c.name;
    }
    // A single tile: it is the lead, although it keeps nothing.
    const Position single = PositionBuilder().hand(3, {"12"}).opener(3).build();
    EXPECT_EQ(openingLead(single, RuleSet{}, 3), (Move{1, Side::Opening}));
}

}  // namespace
}  // namespace lajota::testing
