// lajota-sim --resume-check under every combination of the rules: the matches
// saved through the game database, ended and restored at every restore point
// go on exactly as the uninterrupted matches.

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "tests/sim/sim_process.h"

namespace lajota::testing {
namespace {

struct RuleCombination {
    int tipoJogo;
    int tipoRegra;
    int tipoInicio;
    bool clockwise;
    bool natural;

    std::string arguments() const {
        return "TipoJogo=" + std::to_string(tipoJogo) + " TipoRegra=" + std::to_string(tipoRegra) +
               " TipoInicio=" + std::to_string(tipoInicio) +
               " SentidoHorario=" + (clockwise ? "True" : "False") +
               " FecharSoNoNatural=" + (natural ? "True" : "False");
    }
};

void PrintTo(const RuleCombination& rules, std::ostream* out) {
    *out << rules.arguments();
}

std::vector<RuleCombination> everyCombination() {
    std::vector<RuleCombination> all;
    for (int tipoJogo : {1, 2})
        for (int tipoRegra : {1, 2})
            for (int tipoInicio : {1, 2, 3})
                for (bool clockwise : {true, false})
                    for (bool natural : {true, false})
                        all.push_back({tipoJogo, tipoRegra, tipoInicio, clockwise, natural});
    return all;
}

class ResumeCheck : public ::testing::TestWithParam<RuleCombination> {};

TEST_P(ResumeCheck, RestoredAtEveryPointTheMatchesGoOnAsUninterrupted) {
    const std::string seed = std::to_string(
        4000 + 2 * GetParam().tipoInicio + 10 * GetParam().tipoJogo + 30 * GetParam().tipoRegra +
        (GetParam().clockwise ? 1 : 0) + (GetParam().natural ? 100 : 0));
    for (const char* human : {"ladder", "random"}) {
        const std::string args = "--resume-check --matches 2 --seed " + seed + " --human " + human +
                                 " " + GetParam().arguments();
        const SimRun run = runSim(args);
        EXPECT_EQ(run.status, 0) << args;
        // The whole output is the one summary line.
        long restores = 0;
        long sameLines = 0;
        int read = 0;
        ASSERT_EQ(
            std::sscanf(run.out.c_str(), "resume check: %ld restores, %ld log lines the same\n%n",
                        &restores, &sameLines, &read),
            2)
            << args << "\n"
            << run.out;
        EXPECT_EQ(static_cast<std::size_t>(read), run.out.size()) << run.out;
        EXPECT_GT(restores, 20) << args;
        EXPECT_GT(sameLines, 100) << args;
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, ResumeCheck, ::testing::ValuesIn(everyCombination()),
                         [](const ::testing::TestParamInfo<RuleCombination>& info) {
                             const RuleCombination& c = info.param;
                             return "TipoJogo" + std::to_string(c.tipoJogo) + "_TipoRegra" +
                                    std::to_string(c.tipoRegra) + "_TipoInicio" +
                                    std::to_string(c.tipoInicio) +
                                    (c.clockwise ? "_Horario" : "_AntiHorario") +
                                    (c.natural ? "_SoNatural" : "_Livre");
                         });

TEST(ResumeCheckLog, TheRestoredRunWritesTheUninterruptedLog) {
    const SimRun straight = runSim("--log --seed 21 --matches 2 --human random TipoInicio=3");
    const SimRun restored =
        runSim("--log --resume-check --seed 21 --matches 2 --human random TipoInicio=3");
    ASSERT_EQ(straight.status, 0);
    ASSERT_EQ(restored.status, 0);
    EXPECT_GT(straight.out.size(), 1000u);
    // Each restore starts with a line of what it restored; the rest is the
    // uninterrupted log.
    std::string played;
    int restoredLines = 0;
    std::size_t at = 0;
    while (at < restored.out.size()) {
        const std::size_t end = restored.out.find('\n', at);
        const std::string line = restored.out.substr(at, end - at + 1);
        at = end == std::string::npos ? restored.out.size() : end + 1;
        if (line.rfind("{\"ev\":\"restored\",", 0) == 0) {
            ++restoredLines;
        } else {
            played += line;
        }
    }
    EXPECT_GT(restoredLines, 50);
    EXPECT_EQ(played, straight.out);
}

}  // namespace
}  // namespace lajota::testing
