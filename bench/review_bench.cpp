// Time to review a whole hand: the replay from its history, the human seat's
// decisions, and each one rated (Difícil's move and every move's chance of
// winning the hand), on one thread; the median, 99th percentile and worst
// over the hands of seeded matches of three rule sets.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/game.h"
#include "engine/review/hand_review.h"
#include "engine/run_table.h"
#include "tools/sim/human_policy.h"
#include "tools/sim/sim_table.h"

namespace lajota {
namespace {

constexpr int kHandsPerRuleSet = 20;

class HandHistories final : public TableEvents {
public:
    std::vector<HandHistory> hands;
    void handEnded(const HandEndRecord& hand) override {
        if (const auto& history = hand.history.history()) hands.push_back(*history);
    }
};

// Hands played by the ladder on the human's seat.
void collectFrom(SettingsValues settings, std::uint32_t seed, std::vector<HandHistory>& hands) {
    sim::SimTable table(1000);
    SeededRandom random(seed);
    SeededRandom humanRandom(seed + 1);
    Game game(table, random, settings);
    game.addListener(table);
    HandHistories histories;
    game.keepHistory();
    game.addListener(histories);
    game.setSamplingOptions(SamplingOptions{200});
    sim::HumanPlayer human(sim::HumanPolicy::Ladder, humanRandom);
    driven(game, game.start());
    while (game.phase() != Phase::Finished &&
           static_cast<int>(histories.hands.size()) < kHandsPerRuleSet) {
        if (!driven(game, human.act(game))) break;
    }
    hands.insert(hands.end(), histories.hands.begin(), histories.hands.end());
}

const std::vector<HandHistory>& playedHands() {
    static const std::vector<HandHistory> hands = [] {
        std::vector<HandHistory> collected;
        SettingsValues pairs;
        pairs.TipoJogo = 2;
        collectFrom(pairs, 1, collected);
        pairs.TipoRegra = 2;
        pairs.PontosLimit = 100;
        collectFrom(pairs, 2, collected);
        collectFrom(SettingsValues{}, 3, collected);
        return collected;
    }();
    return hands;
}

double quantile(std::vector<double> times, double q) {
    std::sort(times.begin(), times.end());
    const auto rank = static_cast<std::size_t>(std::max(1.0, std::ceil(q * times.size()))) - 1;
    return times[std::min(rank, times.size() - 1)];
}

// One whole hand per iteration, each hand once.
void ReviewOfAWholeHand(benchmark::State& state) {
    const std::vector<HandHistory>& hands = playedHands();
    if (hands.size() < 3 * kHandsPerRuleSet) {
        state.SkipWithError("too few hands collected");
        return;
    }
    // One advisor for the run, as the window keeps one: the chances of
    // winning a match in pairs are worked out before the count.
    const SamplingPlayer advisor;
    for (const HandHistory& hand : hands) {
        for (const DecisionPoint& d : decisionsOf(hand, kHuman)) {
            if (!d.forced()) benchmark::DoNotOptimize(advisor.think(d.view, 0));
        }
    }
    std::vector<double> times;
    std::size_t next = 0;
    long decisions = 0;
    for (auto _ : state) {
        const HandHistory& hand = hands[next++ % hands.size()];
        const auto started = std::chrono::steady_clock::now();
        std::vector<RatedDecision> rated;
        for (const DecisionPoint& d : decisionsOf(hand, kHuman)) {
            rated.push_back(rateDecision(d, advisor, {}, static_cast<int>(state.range(0))));
        }
        benchmark::DoNotOptimize(summarize(rated));
        const std::chrono::duration<double, std::milli> spent =
            std::chrono::steady_clock::now() - started;
        times.push_back(spent.count());
        decisions += static_cast<long>(rated.size());
    }
    state.counters["median_ms"] = quantile(times, 0.5);
    state.counters["p99_ms"] = quantile(times, 0.99);
    state.counters["max_ms"] = quantile(times, 1.0);
    state.counters["decisions_per_hand"] =
        static_cast<double>(decisions) / static_cast<double>(times.size());
}
BENCHMARK(ReviewOfAWholeHand)
    ->Arg(kReviewDeals)
    ->Iterations(3 * kHandsPerRuleSet)
    ->Unit(benchmark::kMillisecond);

// The replay alone, of every hand.
void ReplayOfAHand(benchmark::State& state) {
    const std::vector<HandHistory>& hands = playedHands();
    std::size_t next = 0;
    for (auto _ : state) benchmark::DoNotOptimize(HandReplay(hands[next++ % hands.size()]));
}
BENCHMARK(ReplayOfAHand)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lajota

BENCHMARK_MAIN();
