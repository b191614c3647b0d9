// libFuzzer target: a saved match's text read back and put on a fresh table.
// Whatever the bytes, reading either refuses them or gives a state; a state is
// either refused by the restore or played on from there, and nothing crashes,
// hangs or reads out of bounds.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/board.h"
#include "engine/game.h"
#include "engine/random_source.h"
#include "engine/run_table.h"
#include "engine/saved_match_text.h"
#include "tools/sim/human_policy.h"

namespace {

// Enough actions of the human to finish a hand or two from most restore points.
constexpr int kHumanActions = 60;
// Difícil thinks over a few deals only, so that each input runs quickly.
constexpr int kDeals = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lajota;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<SavedMatchState> saved = readSavedMatchText(text, error);
    if (!saved) return 0;

    NullBoard board;
    SeededRandom tableRandom(1);
    Game game(board, tableRandom);
    SamplingOptions sampling;
    sampling.samples = kDeals;
    game.setSamplingOptions(sampling);
    if (!game.restore(*saved, error)) return 0;
    runUntilHumanOrEnd(game);

    SeededRandom humanRandom(2);
    sim::HumanPlayer human(sim::HumanPolicy::Ladder, humanRandom, sampling);
    for (int action = 0; action < kHumanActions; ++action) {
        if (game.phase() == Phase::BetweenHands) {
            if (!game.goOn()) break;
        } else if (!human.act(game)) {
            break;
        }
        runUntilHumanOrEnd(game);
    }
    return 0;
}
