#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/settings_values.h"

namespace lajota::sim {

// How the human's seat chooses in the simulator.
enum class HumanPolicy { Ladder, Random };

struct SimOptions {
    std::optional<std::uint32_t> seed;
    long long matches = 1;
    HumanPolicy human = HumanPolicy::Ladder;
    bool log = false;
    bool help = false;
    SettingsValues settings;
};

// Parses the command line (without the program name). On a bad argument it
// returns nothing and sets `error` to one line that says what is wrong.
std::optional<SimOptions> parseSimOptions(const std::vector<std::string>& args, std::string& error);

inline constexpr const char* kSimUsage =
    "usage: lajota-sim [--seed N] [--matches M] [--human ladder|random] [--log] [NAME=VALUE ...]\n"
    "Plays whole matches without a window. Settings are given in their stored forms,\n"
    "for example TipoJogo=2 TipoRegra=2 PontosLimit=100 TipoInicio=3 SentidoHorario=False\n"
    "FecharSoNoNatural=False jog=Ana cpu1=Bia. Without --log it prints a summary.\n";

}  // namespace lajota::sim
