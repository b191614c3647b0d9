#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/players/computer_level.h"
#include "engine/players/sampling_player.h"
#include "engine/review/hand_review.h"
#include "engine/settings_values.h"

namespace lajota::sim {

// How the human's seat chooses in the simulator: as a computer seat of the
// Normal level (the ladder), a random legal move, or as the Fácil, Difícil or
// classic Difícil (which does not read the plays) computer player, through the
// human's entry points.
enum class HumanPolicy { Ladder, Random, Facil, Dificil, DificilClassic };

struct SimOptions {
    std::optional<std::uint32_t> seed;
    long long matches = 1;
    HumanPolicy human = HumanPolicy::Ladder;
    // The levels of seats 1, 2 and 3 (--levels); none: NivelComputador for all three.
    std::optional<std::array<ComputerLevel, 3>> levels;
    // How Difícil thinks (--samples).
    SamplingOptions sampling;
    bool log = false;
    bool help = false;
    // Play the matches twice, the second time saving through the store, ending
    // the game and restoring it at every restore point, and compare the logs.
    bool resumeCheck = false;
    // Rate every decision of the human's seat as the review of a hand does
    // (--review), each on this many deals, on this many threads.
    bool review = false;
    int reviewDeals = kReviewDeals;
    int reviewThreads = 1;
    // The folder of a game database to record the statistics of the matches in.
    std::optional<std::string> statsFolder;
    SettingsValues settings;
};

// Parses the command line (without the program name). On a bad argument it
// returns nothing and sets `error` to one line that says what is wrong.
std::optional<SimOptions> parseSimOptions(const std::vector<std::string>& args, std::string& error);

// What --help prints.
std::string simUsage();

}  // namespace lajota::sim
