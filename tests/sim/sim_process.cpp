#include "tests/sim/sim_process.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace lajota::testing {

SimRun runSim(const std::string& arguments, const std::string& shell) {
    SimRun result;
    const std::string command = (shell.empty() ? std::string() : shell + "; ") +
                                std::string(LAJOTA_SIM_PATH) + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 65536> buffer{};
    std::size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace lajota::testing
