// Going out, the closed game, and the texts that announce them, over small positions.

#include "engine/rules/hand_outcome.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "tests/support/position_builder.h"
#include "texts/outcome_texts.h"

namespace lajota::testing {
namespace {

const SeatNames kNames{"Jogador", "Oraldo", "Lirena", "Ceniro"};

constexpr std::array<bool, kSeats> kSeat1{false, true, false, false};
constexpr std::array<bool, kSeats> kPair13{false, true, false, true};
constexpr std::array<bool, kSeats> kPair02{true, false, true, false};
constexpr std::array<bool, kSeats> kNobody{};

LastPlay lastPlay(int endA, int endB, const char* tile) {
    return LastPlay{true, endA, endB, Tile::fromCode(tile)};
}

TEST(GoingOutPoints, KindsOfGoingOut) {
    struct Case {
        int endA, endB;  // the ends before the play
        const char* tile;
        int points;
    };
    const Case cases[] = {
        {3, 3, "33", 4},                   // a double fitting both ends: Cruzada
        {3, 5, "33", 2},                   // a double on one of two different ends: Carroção
        {3, 5, "35", 2},                   // the tile joining two different ends: Lá e Lô
        {3, 5, "53", 2}, {3, 3, "34", 1},  // non-double with both ends equal: simple
        {3, 5, "46", 1}, {3, 5, "45", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(goingOutPoints(lastPlay(c.endA, c.endB, c.tile)), c.points)
            << c.endA << c.endB << " " << c.tile;
    }
    // No tile laid at an end yet.
    EXPECT_EQ(goingOutPoints(LastPlay{}), 1);
}

TEST(PipsHeld, TheWholePipsOfAHand) {
    const Position position =
        PositionBuilder().hand(0, {"66", "55"}).hand(1, {"12"}).hand(2, {"00"}).build();
    EXPECT_EQ(pipsHeld(position, 0), 22);
    EXPECT_EQ(pipsHeld(position, 1), 3);
    EXPECT_EQ(pipsHeld(position, 2), 0);
    EXPECT_EQ(pipsHeld(position, 3), 0);
}

TEST(PairName, TheSeatAndItsPartner) {
    EXPECT_EQ(pairName(kNames, 0), "Jogador e Lirena");
    EXPECT_EQ(pairName(kNames, 2), "Jogador e Lirena");
    EXPECT_EQ(pairName(kNames, 1), "Oraldo e Ceniro");
    EXPECT_EQ(pairName(kNames, 3), "Oraldo e Ceniro");
}

// Seat `seat` has just laid its last tile, the others still holding
// 66 + 55 = 22 (seat 0), 12 = 3 (seat 1), 44 + 01 = 9 (seat 2) and 06 = 6 (seat 3).
Position wentOut(int seat, const LastPlay& last) {
    PositionBuilder builder;
    builder.table({"33", "35"}, 5, 3)
        .hand(0, {"66", "55"})
        .hand(1, {"12"})
        .hand(2, {"44", "01"})
        .hand(3, {"06"})
        .hand(seat, {});
    Position position = builder.build();
    position.lastPlay = last;
    return position;
}

TEST(GoingOut, KindsAndPointsUnderRuleOne) {
    struct Case {
        bool pairs;
        LastPlay last;
        HandEnd kind;
        int points;
        std::array<bool, kSeats> winners;
        const char* box;
    };
    const Case cases[] = {
        {false, lastPlay(3, 5, "33"), HandEnd::Carrocao, 2, kSeat1,
         "Oraldo bateu.\r\rBatida Carroção   |   vai ganhar 2 pts"},
        {false, lastPlay(3, 5, "35"), HandEnd::LaELo, 2, kSeat1,
         "Oraldo bateu.\r\rBatida Lá e Lô   |   vai ganhar 2 pts"},
        {false, lastPlay(3, 3, "33"), HandEnd::Cruzada, 4, kSeat1,
         "Oraldo bateu.\r\rBatida Cruzada   |   vai ganhar 4 pts"},
        {false, lastPlay(3, 5, "46"), HandEnd::Simples, 1, kSeat1,
         "Oraldo bateu.\r\rVai ganhar 1 pts"},
        {true, lastPlay(3, 3, "33"), HandEnd::Cruzada, 4, kPair13,
         "Oraldo bateu.  (Batida Cruzada)\r\rA dupla 'Oraldo e Ceniro'  vai ganhar 4 pts"},
        {true, lastPlay(3, 5, "35"), HandEnd::LaELo, 2, kPair13,
         "Oraldo bateu.  (Batida Lá e Lô)\r\rA dupla 'Oraldo e Ceniro'  vai ganhar 2 pts"},
        {true, lastPlay(3, 5, "46"), HandEnd::Simples, 1, kPair13,
         "Oraldo bateu.\r\rA dupla 'Oraldo e Ceniro'  vai ganhar 1 pts"},
    };
    for (const auto& c : cases) {
        const RuleSet rules{.pairs = c.pairs, .scoring = 1};
        const HandOutcome outcome = goingOutOutcome(wentOut(1, c.last), rules, 1);
        EXPECT_EQ(outcome.kind, c.kind) << c.box;
        EXPECT_EQ(outcome.points, c.points) << c.box;
        EXPECT_EQ(outcome.winners, c.winners) << c.box;
        EXPECT_EQ(outcome.seat, 1) << c.box;
        EXPECT_EQ(outcome.nextOpener, 1) << c.box;
        EXPECT_EQ(outcomeMessage(outcome, rules, kNames), c.box);
    }
}

TEST(GoingOut, PipCountRuleCountsTheLosersHands) {
    struct Case {
        bool pairs;
        int seat;
        int points;
        std::array<bool, kSeats> winners;
        const char* box;
    };
    const Case cases[] = {
        // Individual: every other hand counts. 22 + 9 + 6.
        {false, 1, 37, kSeat1, "Oraldo bateu.\r\rVai ganhar 37 pts"},
        // Pairs: only the two opponents count (22 + 9), and both winners score.
        {true, 1, 31, kPair13, "Oraldo bateu.\r\rA dupla 'Oraldo e Ceniro'  vai ganhar 31 pts"},
        // The partner's own pips do not count: 3 + 6.
        {true, 2, 9, kPair02, "Lirena bateu.\r\rA dupla 'Jogador e Lirena'  vai ganhar 9 pts"},
    };
    for (const auto& c : cases) {
        const RuleSet rules{.pairs = c.pairs, .scoring = 2};
        // The kind is still told, but a Carroção earns no more under this rule.
        const HandOutcome outcome =
            goingOutOutcome(wentOut(c.seat, lastPlay(3, 5, "33")), rules, c.seat);
        EXPECT_EQ(outcome.kind, HandEnd::Carrocao) << c.box;
        EXPECT_EQ(outcome.points, c.points) << c.box;
        EXPECT_EQ(outcome.winners, c.winners) << c.box;
        EXPECT_EQ(outcome.nextOpener, c.seat) << c.box;
        EXPECT_EQ(outcomeMessage(outcome, rules, kNames), c.box);
    }
}

// A closed game on a lone 11 with these hands.
Position closedWith(const std::vector<const char*>& h0, const std::vector<const char*>& h1,
                    const std::vector<const char*>& h2, const std::vector<const char*>& h3) {
    return PositionBuilder()
        .table({"11"}, 1, 1)
        .hand(0, h0)
        .hand(1, h1)
        .hand(2, h2)
        .hand(3, h3)
        .build();
}

TEST(ClosedGame, TheLowestCountWins) {
    struct Case {
        const char* name;
        RuleSet rules;
        Position position;
        HandEnd kind;
        std::optional<int> seat;
        std::array<bool, kSeats> winners;
        int points;
        std::optional<int> nextOpener;
        const char* box;
    };
    // Counts 12, 2, 9, 6.
    const Position lowOne = closedWith({"66"}, {"02"}, {"45"}, {"33"});
    // Counts 12, 3, 9, 3.
    const Position tiedOneThree = closedWith({"66"}, {"03"}, {"45"}, {"12"});
    // Counts 12, 15, 4, 2: pair 0 holds 16, pair 1 holds 17; seat 3 holds the least.
    const Position pairZero = closedWith({"66"}, {"55", "05"}, {"04"}, {"11"});
    // Counts 2, 2, 9, 12: pair 0 holds 11, pair 1 holds 14; seats 0 and 1 hold the least.
    const Position lowestTied = closedWith({"02"}, {"11"}, {"45"}, {"66"});
    // Counts 12, 10, 2, 4: both pairs hold 14.
    const Position pairsTied = closedWith({"66"}, {"55"}, {"11"}, {"13"});
    const Case cases[] = {
        {"individual", RuleSet{.scoring = 1}, lowOne, HandEnd::ClosedWon, 1, kSeat1, 1, 1,
         "Oraldo ganhou esta mão na contagem de pontos\r\n\r\nVai ganhar 1(um) ponto"},
        // The three other hands' whole pips: 12 + 9 + 6.
        {"individual, pip count", RuleSet{.scoring = 2}, lowOne, HandEnd::ClosedWon, 1, kSeat1, 27,
         1, "Oraldo ganhou esta mão na contagem de pontos\r\n\r\nVai ganhar 27 pontos"},
        {"individual tie", RuleSet{.scoring = 1}, tiedOneThree, HandEnd::ClosedTied, std::nullopt,
         kNobody, 0, std::nullopt, "Houve empate na contegem de pontos"},
        {"individual tie, pip count", RuleSet{.scoring = 2}, tiedOneThree, HandEnd::ClosedTied,
         std::nullopt, kNobody, 0, std::nullopt, "Houve empate na contegem de pontos"},
        {"pairs", RuleSet{.pairs = true, .scoring = 1}, pairZero, HandEnd::ClosedWon, 0, kPair02, 1,
         3,
         "A dupla 'Jogador e Lirena' ganhou esta mão na contagem de pontos\r\n\r\n"
         "A dupla ganhará 1 pontos"},
        // The losing pair's pips.
        {"pairs, pip count", RuleSet{.pairs = true, .scoring = 2}, pairZero, HandEnd::ClosedWon, 0,
         kPair02, 17, 3,
         "A dupla 'Jogador e Lirena' ganhou esta mão na contagem de pontos\r\n\r\n"
         "A dupla ganhará 17 pontos"},
        // The lowest count tied between seats 0 and 1: the highest-numbered opens.
        {"pairs, lowest seats tied", RuleSet{.pairs = true, .scoring = 1}, lowestTied,
         HandEnd::ClosedWon, 0, kPair02, 1, 1,
         "A dupla 'Jogador e Lirena' ganhou esta mão na contagem de pontos\r\n\r\n"
         "A dupla ganhará 1 pontos"},
        {"pairs tie", RuleSet{.pairs = true, .scoring = 1}, pairsTied, HandEnd::ClosedTied,
         std::nullopt, kNobody, 0, std::nullopt, "Houve empate na contegem de pontos"},
        {"pairs tie, pip count", RuleSet{.pairs = true, .scoring = 2}, pairsTied,
         HandEnd::ClosedTied, std::nullopt, kNobody, 0, std::nullopt,
         "Houve empate na contegem de pontos"},
    };
    for (const auto& c : cases) {
        const HandOutcome outcome = closedOutcome(c.position, c.rules);
        EXPECT_EQ(outcome.kind, c.kind) << c.name;
        EXPECT_EQ(outcome.seat, c.seat) << c.name;
        EXPECT_EQ(outcome.winners, c.winners) << c.name;
        EXPECT_EQ(outcome.points, c.points) << c.name;
        EXPECT_EQ(outcome.nextOpener, c.nextOpener) << c.name;
        EXPECT_EQ(outcomeMessage(outcome, c.rules, kNames), c.box) << c.name;
    }
}

TEST(ClosedGame, PairsWonBySeatsOneAndThree) {
    // Counts 12, 2, 9, 4: pair 1 holds 6 against 21.
    const Position position = closedWith({"66"}, {"02"}, {"45"}, {"13"});
    const RuleSet rules{.pairs = true, .scoring = 2};
    const HandOutcome outcome = closedOutcome(position, rules);
    EXPECT_EQ(outcome.seat, 1);
    EXPECT_EQ(outcome.winners, kPair13);
    EXPECT_EQ(outcome.points, 21);
    EXPECT_EQ(outcome.nextOpener, 1);
    EXPECT_EQ(outcomeMessage(outcome, rules, kNames),
              "A dupla 'Oraldo e Ceniro' ganhou esta mão na contagem de pontos\r\n\r\n"
              "A dupla ganhará 21 pontos");
}

}  // namespace
}  // namespace lajota::testing
