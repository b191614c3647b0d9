// lajota-sim: plays whole matches without a window.

#include <QCoreApplication>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tools/sim/resume_check.h"
#include "tools/sim/simulation.h"

int main(int argc, char** argv) {
    using namespace lajota::sim;
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = parseSimOptions(args, error);
    if (!options) {
        std::cerr << "lajota-sim: " << error << '\n';
        return 2;
    }
    if (options->help) {
        std::cout << simUsage();
        return 0;
    }
    const std::uint32_t seed = options->seed ? *options->seed : std::random_device{}();
    if (!options->seed && (options->log || options->resumeCheck)) {
        std::cerr << "seed: " << seed << '\n';
    }
    // The game database goes through Qt SQL, which wants an application object.
    std::optional<QCoreApplication> application;
    if (options->resumeCheck || options->statsFolder) application.emplace(argc, argv);

    if (options->resumeCheck) {
        const ResumeCheckResult check =
            runResumeCheck(*options, seed, options->log ? &std::cout : nullptr);
        if (!check.ok) {
            std::cerr << "lajota-sim: resume check failed (seed " << seed << "): " << check.problem
                      << '\n';
            return 1;
        }
        (options->log ? std::cerr : std::cout)
            << "resume check: " << check.restores << " restores, " << check.lines
            << " log lines the same\n";
        return 0;
    }

    const SimResult result = runSimulation(*options, seed, options->log ? &std::cout : nullptr);
    if (!options->log) printSummary(std::cout, result, seed);
    if (options->log && result.review) printReview(std::cerr, *result.review, lajota::kHuman);
    if (!result.ok) {
        std::cerr << "lajota-sim: " << result.problem << " (seed " << seed << ")\n";
        return 1;
    }
    return 0;
}
