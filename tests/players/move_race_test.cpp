// The race among a decision's moves: which ones fall out, and when.

#include "engine/players/move_race.h"

#include <gtest/gtest.h>

#include "engine/random_source.h"

namespace lajota {
namespace {

constexpr std::array<bool, MoveRace::kMostMoves> kKeepNone{};

// Feeds `deals` deals; move k's worth is a shared luck term plus offset[k].
void feed(MoveRace& race, const std::array<double, 4>& offset, double noise, int deals,
          SeededRandom& random) {
    std::array<double, MoveRace::kMostMoves> worth{};
    for (int n = 0; n < deals; ++n) {
        const double luck = random.uniform() * 6 - 3;
        for (int k = 0; k < 4; ++k) worth[k] = luck + offset[k] + noise * (random.uniform() - 0.5);
        race.record(worth);
    }
}

TEST(MoveRace, MeansFollowTheWorthRecorded) {
    MoveRace race(2);
    std::array<double, MoveRace::kMostMoves> worth{};
    for (const auto& [first, second] : {std::pair{1.0, -2.0}, {3.0, 0.0}, {-1.0, 5.0}}) {
        worth[0] = first;
        worth[1] = second;
        race.record(worth);
    }
    EXPECT_EQ(race.deals(), 3);
    EXPECT_DOUBLE_EQ(race.mean(0), 1.0);
    EXPECT_DOUBLE_EQ(race.mean(1), 1.0);
}

TEST(MoveRace, DropsWhatClearlyTrailsAndKeepsTheClose) {
    const struct {
        const char* what;
        std::array<double, 4> offset;
        double noise;
        std::array<bool, 4> stillRunning;
    } cases[] = {
        // The luck of the deal is shared, so even a small but steady lead shows.
        {"a steady lead over every deal", {0.0, -0.2, -0.2, 0.0}, 0.0, {true, false, false, true}},
        {"a lead lost in noise", {0.0, -0.01, 0.0, -0.02}, 2.0, {true, true, true, true}},
        {"a clear gap despite noise", {0.5, 0.0, -1.0, 0.5}, 1.0, {true, false, false, true}},
    };
    for (const auto& c : cases) {
        MoveRace race(4);
        SeededRandom random(5);
        feed(race, c.offset, c.noise, 400, random);
        race.dropTrailing(3.5, kKeepNone);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(race.running(k), c.stillRunning[k]) << c.what << k;
    }
}

TEST(MoveRace, AMoveKeptStaysAndADroppedMoveStopsCounting) {
    MoveRace race(4);
    SeededRandom random(6);
    feed(race, {0.0, -1.0, -1.0, -1.0}, 0.0, 300, random);
    std::array<bool, MoveRace::kMostMoves> keep{};
    keep[2] = true;
    EXPECT_EQ(race.dropTrailing(3.5, keep), 2);
    EXPECT_TRUE(race.running(0));
    EXPECT_FALSE(race.running(1));
    EXPECT_TRUE(race.running(2));
    EXPECT_FALSE(race.running(3));
    const double dropped = race.mean(1);
    feed(race, {0.0, 5.0, 5.0, 5.0}, 0.0, 100, random);
    EXPECT_DOUBLE_EQ(race.mean(1), dropped);
    EXPECT_EQ(race.deals(), 400);
    // The kept move's lead now shows over the deals it ran on.
    EXPECT_GT(race.mean(2), race.mean(0));
}

}  // namespace
}  // namespace lajota
