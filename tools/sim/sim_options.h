#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/players/computer_level.h"
#include "engine/players/sampling_player.h"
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
    // The folder of a game database to record the statistics of the matches in.
    std::optional<std::string> statsFolder;
    SettingsValues settings;
};

// Parses the command line (without the program name). On a bad argument it
// returns nothing and sets `error` to one line that says what is wrong.
std::optional<SimOptions> parseSimOptions(const std::vector<std::string>& args, std::string& error);

inline constexpr const char* kSimUsage =
    "usage: lajota-sim [--seed N] [--matches M]\n"
    "                  [--human ladder|random|facil|dificil|dificil-classic]\n"
    "                  [--levels A,B,C] [--samples S] [--play-model B,T,U]\n"
    "                  [--log] [--resume-check]\n"
    "                  [--stats-db FOLDER] [NAME=VALUE ...]\n"
    "Plays whole matches without a window. --levels gives the levels of seats 1, 2 and 3\n"
    "(facil, normal, dificil or dificil-classic; default normal,normal,normal, or\n"
    "NivelComputador's for all three); --human plays seat 0 as a computer seat of the\n"
    "Normal level (ladder), at random, or at the Fácil or Difícil level. dificil-classic\n"
    "is Difícil without reading the other seats' plays. --samples sets Difícil's deals\n"
    "per decision (default 10000); --play-model the double bonus, temperature and\n"
    "uniform share of the model by which Difícil reads the other seats' plays.\n"
    "Settings are given in their stored forms, for example\n"
    "TipoJogo=2 TipoRegra=2 PontosLimit=100 TipoInicio=3 SentidoHorario=False\n"
    "FecharSoNoNatural=False jog=Ana cpu1=Bia NivelComputador=3. Without --log it prints\n"
    "a summary.\n"
    "--stats-db records the matches' statistics in the game database in FOLDER.\n"
    "--resume-check plays the matches again, saving the match through the game database\n"
    "(in a temporary folder, or FOLDER), ending the game and restoring it at every moment\n"
    "the human is waited for and after every hand, and checks that the log is the same as\n"
    "without the interruptions. It exits with 1 at the first line that differs; with --log\n"
    "it writes the restored run's log.\n";

}  // namespace lajota::sim
