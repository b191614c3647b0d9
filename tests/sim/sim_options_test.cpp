// The simulator's command line: settings outside their ranges are refused with
// a line that says why, and the help tells the real defaults.

#include "tools/sim/sim_options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/sim/sim_process.h"

namespace lajota::sim {
namespace {

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

struct RefusedCase {
    const char* arguments;
    const char* error;
};

TEST(SimOptions, RefusesSettingsOutsideTheirRanges) {
    const RefusedCase cases[] = {
        {"TipoJogo=7", "setting TipoJogo must be from 1 to 2, not 7"},
        {"TipoInicio=0", "setting TipoInicio must be from 1 to 3, not 0"},
        {"NivelComputador=4", "setting NivelComputador must be from 1 to 3, not 4"},
        {"Veloc=30", "setting Veloc must be from 5 to 25, not 30"},
        {"PontosLimit=1000000",
         "setting PontosLimit must be from 4 to 10 under TipoRegra=1, not 1000000"},
        // The limit's range follows the rule, wherever the rule is given.
        {"PontosLimit=300 TipoRegra=2",
         "setting PontosLimit must be from 50 to 250 under TipoRegra=2, not 300"},
        {"TipoRegra=2 PontosLimit=4",
         "setting PontosLimit must be from 50 to 250 under TipoRegra=2, not 4"},
        {"SentidoHorario=banana", "setting SentidoHorario must be True or False, not 'banana'"},
        {"FecharSoNoNatural=", "setting FecharSoNoNatural must be True or False, not ''"},
        {"TocarSom=sim", "setting TocarSom must be True or False, not 'sim'"},
        {"PontosLimit=7abc", "setting PontosLimit needs a number, not '7abc'"},
    };
    for (const RefusedCase& refused : cases) {
        SCOPED_TRACE(refused.arguments);
        std::string error;
        EXPECT_FALSE(parseSimOptions(words(refused.arguments), error).has_value());
        EXPECT_EQ(error, refused.error);
    }
}

struct TakenCase {
    const char* arguments;
    int pointsLimit;
    bool clockwise;
};

TEST(SimOptions, TakesSettingsWithinTheirRanges) {
    const TakenCase cases[] = {
        {"TipoRegra=2 PontosLimit=150", 150, true},
        // Between the bounds, off the steps of 50: rounded as when loaded.
        {"TipoRegra=2 PontosLimit=120", 100, true},
        {"PontosLimit=10 SentidoHorario=False", 10, false},
        {"SentidoHorario=falso", 4, false},
        {"SentidoHorario=Verdadeiro TipoRegra=2", 100, true},
        {"SentidoHorario=0 Veloc=5 TocarSom=1", 4, false},
    };
    for (const TakenCase& taken : cases) {
        SCOPED_TRACE(taken.arguments);
        std::string error;
        const auto options = parseSimOptions(words(taken.arguments), error);
        ASSERT_TRUE(options.has_value()) << error;
        EXPECT_EQ(options->settings.PontosLimit, taken.pointsLimit);
        EXPECT_EQ(options->settings.SentidoHorario, taken.clockwise);
    }
}

TEST(SimOptions, ProgramEndsWithStatusTwoOnARefusedSetting) {
    for (const char* arguments : {"TipoJogo=7", "PontosLimit=1000000", "SentidoHorario=banana"}) {
        SCOPED_TRACE(arguments);
        const testing::SimRun run = testing::runSim(std::string("--seed 1 ") + arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
    }
}

TEST(SimOptions, HelpTellsDificilsRealNumberOfDeals) {
    const testing::SimRun run = testing::runSim("--help");
    EXPECT_EQ(run.status, 0);
    const std::string deals =
        "deals\nper decision (default " + std::to_string(SamplingOptions{}.samples) + ")";
    EXPECT_NE(run.out.find(deals), std::string::npos) << run.out;
    EXPECT_EQ(SamplingOptions{}.samples, 10000);
}

}  // namespace
}  // namespace lajota::sim
