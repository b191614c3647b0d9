// lajota-sim --review: the human seat's decisions rated as the review of a
// hand rates them, without changing the games.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "tests/sim/sim_process.h"

namespace lajota {
namespace {

using testing::runSim;

// The lines of the output that start with "review".
std::string reviewLines(const std::string& out) {
    std::istringstream in(out);
    std::string lines;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("review", 0) == 0) lines += line + '\n';
    }
    return lines;
}

struct ReviewFigures {
    long decisions = 0, counted = 0, forced = 0, good = 0, inaccurate = 0, mistakes = 0;
    double precision = 0, precisionLow = 0, precisionHigh = 0;
    double cost = 0, costLow = 0, costHigh = 0;
};

ReviewFigures figuresOf(const std::string& lines) {
    ReviewFigures f;
    EXPECT_EQ(std::sscanf(lines.c_str(),
                          "review of seat 0: %ld decisions, %ld counted, %ld forced\n"
                          "review ratings: Boa jogada %ld, Imprecisa %ld, Erro %ld\n"
                          "review precision (95 %% interval): %lf %% [%lf, %lf]\n"
                          "review mean cost per counted decision (95 %% interval): %lf points "
                          "[%lf, %lf]",
                          &f.decisions, &f.counted, &f.forced, &f.good, &f.inaccurate, &f.mistakes,
                          &f.precision, &f.precisionLow, &f.precisionHigh, &f.cost, &f.costLow,
                          &f.costHigh),
              12)
        << lines;
    return f;
}

TEST(SimReview, RatesTheHumansDecisionsTheSameOnAnyNumberOfThreads) {
    const std::string args = "--seed 21 --matches 3 --human random --review --review-deals 300";
    const testing::SimRun one = runSim(args);
    ASSERT_EQ(one.status, 0);
    const std::string lines = reviewLines(one.out);
    EXPECT_EQ(reviewLines(runSim(args + " --review-threads 3").out), lines);

    const ReviewFigures f = figuresOf(lines);
    EXPECT_EQ(f.counted + f.forced, f.decisions);
    EXPECT_EQ(f.good + f.inaccurate + f.mistakes, f.counted);
    EXPECT_GT(f.counted, 30);
    EXPECT_NEAR(f.precision, 100.0 * (f.good + 0.5 * f.inaccurate) / f.counted, 0.06);
    EXPECT_LT(f.precisionLow, f.precision);
    EXPECT_LT(f.precision, f.precisionHigh);
    EXPECT_LT(f.costLow, f.cost);
    EXPECT_LT(f.cost, f.costHigh);
    // Without --review the summary has none of it.
    EXPECT_EQ(reviewLines(runSim("--seed 21 --matches 3 --human random").out), "");
}

TEST(SimReview, DificilOnTheHumansSeatIsRatedFarAboveARandomPlayer) {
    const std::string args = "--seed 8 --matches 3 --samples 500 --review --review-deals 300";
    const ReviewFigures dificil = figuresOf(reviewLines(runSim(args + " --human dificil").out));
    const ReviewFigures random = figuresOf(reviewLines(runSim(args + " --human random").out));
    EXPECT_GT(dificil.precisionLow, random.precisionHigh);
    EXPECT_LT(dificil.cost, 2.0);
    EXPECT_GT(random.cost, 4.0);
}

TEST(SimReview, TheGamesAreTheSameWithTheReview) {
    const std::string args = "--log --seed 13 --matches 2 TipoJogo=2";
    const testing::SimRun plain = runSim(args);
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(runSim(args + " --review --review-deals 100").out, plain.out);
}

}  // namespace
}  // namespace lajota
