// Time per hint over the human's turns met in seeded matches, its median and
// 99th percentile: Difícil's move from his seat and every move's chance of
// winning the hand.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/game.h"
#include "engine/players/hint.h"
#include "engine/players/playable_moves.h"
#include "engine/run_table.h"
#include "tools/sim/human_policy.h"
#include "tools/sim/sim_table.h"

namespace lajota {
namespace {

constexpr int kTurnsPerRuleSet = 100;
constexpr int kTurns = 3 * kTurnsPerRuleSet;

// The human's turns with a choice to make, from seeded matches.
void collectFrom(SettingsValues settings, std::uint32_t seed, std::vector<SeatView>& views) {
    const std::size_t wanted = views.size() + kTurnsPerRuleSet;
    sim::SimTable table(1000);
    SeededRandom random(seed);
    SeededRandom humanRandom(seed + 1);
    Game game(table, random, settings);
    game.addListener(table);
    game.setSamplingOptions(SamplingOptions{200});
    sim::HumanPlayer human(sim::HumanPolicy::Ladder, humanRandom);
    driven(game, game.start());
    while (game.phase() != Phase::Finished && views.size() < wanted) {
        if (game.phase() == Phase::HumanToPlay &&
            playableMoves(game.position(), game.rules(), kHuman).count >= 2) {
            views.emplace_back(game.position(), game.rules(), game.state().scores, kHuman);
        }
        if (!driven(game, human.act(game))) break;
    }
}

const std::vector<SeatView>& humanTurns() {
    static const std::vector<SeatView> views = [] {
        std::vector<SeatView> collected;
        SettingsValues pairs;
        pairs.TipoJogo = 2;
        collectFrom(pairs, 1, collected);
        pairs.TipoRegra = 2;
        pairs.PontosLimit = 100;
        collectFrom(pairs, 2, collected);
        collectFrom(SettingsValues{}, 3, collected);
        return collected;
    }();
    return views;
}

double quantile(std::vector<double> times, double q) {
    std::sort(times.begin(), times.end());
    const auto rank = static_cast<std::size_t>(std::max(1.0, std::ceil(q * times.size()))) - 1;
    return times[std::min(rank, times.size() - 1)];
}

// One hint per iteration, each turn once, with Difícil as the game plays it.
void HintOfTheHumanTurn(benchmark::State& state) {
    const std::vector<SeatView>& views = humanTurns();
    if (views.size() < kTurns) {
        state.SkipWithError("too few turns collected");
        return;
    }
    const SamplingPlayer advisor;
    // The chances of winning a match are worked out once per rule set, at the
    // first decision in pairs under it: that is done before the count.
    for (const SeatView& view : views) benchmark::DoNotOptimize(advisor.think(view, 0));
    std::vector<double> times;
    times.reserve(views.size());
    std::size_t next = 0;
    for (auto _ : state) {
        const SeatView& view = views[next++ % views.size()];
        const auto started = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(hintFor(view, advisor, static_cast<int>(state.range(0))));
        const std::chrono::duration<double, std::milli> spent =
            std::chrono::steady_clock::now() - started;
        times.push_back(spent.count());
    }
    state.counters["median_ms"] = quantile(times, 0.5);
    state.counters["p99_ms"] = quantile(times, 0.99);
    state.counters["max_ms"] = quantile(times, 1.0);
}
BENCHMARK(HintOfTheHumanTurn)->Arg(kHintDeals)->Iterations(kTurns)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lajota

BENCHMARK_MAIN();
