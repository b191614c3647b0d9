// The shuffle of the pile, and the doubles that force a new deal.

#include "engine/rules/deal_rules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/random_source.h"
#include "tests/support/position_builder.h"
#include "tests/support/scripted_random.h"

namespace lajota::testing {
namespace {

std::vector<Tile> pileTiles(const Pile& pile) {
    return std::vector<Tile>(pile.begin() + 1, pile.end());
}

std::vector<Tile> reversed(std::vector<Tile> tiles) {
    return std::vector<Tile>(tiles.rbegin(), tiles.rend());
}

TEST(Shuffle, EachPositionDrawsOneOfTheRemainingTiles) {
    struct Case {
        const char* name;
        std::vector<Tile> pile;
    };
    const std::vector<Case> cases = {
        {"the set in order", wholeSet()},
        {"the set backwards", reversed(wholeSet())},
        {"five doubles first", pileStartingWith({"00", "11", "22", "33", "44", "01", "02"})},
        {"the 6:6 first", pileStartingWith({"66"})},
    };
    for (const auto& c : cases) {
        ScriptedRandom random;
        random.pushPile(c.pile);
        EXPECT_EQ(pileTiles(shufflePile(random)), c.pile) << c.name;
        EXPECT_TRUE(random.scriptDone()) << c.name << ": one draw per position";
    }
    // Always the first remaining tile gives the set in order; always the last, backwards.
    ScriptedRandom first;
    ScriptedRandom last;
    for (int n = kTilesInSet; n >= 1; --n) {
        first.pushPosition(1, n);
        last.pushPosition(n, n);
    }
    EXPECT_EQ(pileTiles(shufflePile(first)), wholeSet());
    EXPECT_EQ(pileTiles(shufflePile(last)), reversed(wholeSet()));
}

TEST(Shuffle, EverySeedLaysTheWholeSet) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SeededRandom random(seed);
        const Pile pile = shufflePile(random);
        EXPECT_TRUE(pile[0].empty());
        std::set<std::string> codes;
        for (int p = 1; p <= kTilesInSet; ++p) {
            EXPECT_EQ(pile[p], pile[p].canonical()) << "seed " << seed;
            codes.insert(pile[p].code());
        }
        EXPECT_EQ(codes.size(), 28u) << "seed " << seed;
    }
}

// The pile of one seed, written out: a change to the shuffle or to the random
// source shows here first.
TEST(Shuffle, SeedTwentyTwentyFourLaysThisPile) {
    const std::vector<std::string> expected = {
        "25", "34", "04", "01", "06", "03", "36",  // positions 1..7
        "35", "22", "16", "00", "45", "26", "66",  // 8..14
        "33", "23", "14", "11", "44", "46", "12",  // 15..21
        "02", "56", "13", "15", "55", "24", "05",  // 22..28
    };
    SeededRandom random(2024);
    std::vector<std::string> laid;
    for (const Tile& tile : pileTiles(shufflePile(random))) laid.push_back(tile.code());
    EXPECT_EQ(laid, expected);
}

TEST(Doubles, CountedInAHand) {
    struct Case {
        std::vector<const char*> hand;
        int doubles;
    };
    const std::vector<Case> cases = {
        {{}, 0},
        {{"01", "23", "45"}, 0},
        {{"00", "12", "66"}, 2},
        {{"00", "11", "22", "33", "44", "55", "66"}, 7},
    };
    for (const auto& c : cases) EXPECT_EQ(doublesIn(handOf(c.hand)), c.doubles);
}

TEST(Doubles, FiveOrMoreForceANewDeal) {
    struct Case {
        const char* name;
        std::array<Hand, kSeats> hands;
        std::optional<int> seat;
        int doubles;
    };
    const std::vector<Case> cases = {
        {"four doubles",
         {handOf({"00", "11", "22", "33", "03", "01", "02"}), handOf({"44"}), handOf({"55"}),
          handOf({"66"})},
         std::nullopt,
         0},
        {"five doubles",
         {handOf({"06"}), handOf({"00", "11", "22", "33", "44", "01", "02"}), handOf({"55"}),
          handOf({"66"})},
         1,
         5},
        {"seven doubles",
         {handOf({"06"}), handOf({"01"}), handOf({"02"}),
          handOf({"00", "11", "22", "33", "44", "55", "66"})},
         3,
         7},
        // Not a real deal, but the rule names the last seat with too many.
        {"two seats with five",
         {handOf({"00", "11", "22", "33", "44"}), handOf({"01"}),
          handOf({"00", "11", "22", "33", "55", "66"}), handOf({"02"})},
         2,
         6},
    };
    for (const auto& c : cases) {
        const std::optional<TooManyDoubles> found = tooManyDoubles(c.hands);
        ASSERT_EQ(found.has_value(), c.seat.has_value()) << c.name;
        if (!found) continue;
        EXPECT_EQ(found->seat, *c.seat) << c.name;
        EXPECT_EQ(found->doubles, c.doubles) << c.name;
    }
}

}  // namespace
}  // namespace lajota::testing
