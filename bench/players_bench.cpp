// Time per Difícil decision over positions met in seeded hands, its median and
// 99th percentile, and the heap in use before and after (it must not grow).

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/game.h"
#include "engine/players/playable_moves.h"
#include "engine/players/playout.h"
#include "engine/players/sampling_player.h"
#include "engine/rules/deal_rules.h"
#include "engine/run_table.h"
#include "tools/sim/human_policy.h"
#include "tools/sim/sim_table.h"

namespace lajota {
namespace {

constexpr int kPositionsPerRuleSet = 200;
constexpr int kPositions = 3 * kPositionsPerRuleSet;

// Takes the view of the seat to move after every lay and pass, and of a
// free opener at every deal, wherever Difícil would have to think.
class ViewCollector final : public TableEvents {
public:
    ViewCollector(const Game& game, std::vector<SeatView>& views, std::size_t wanted)
        : m_game(game), m_views(views), m_wanted(wanted) {}

    void dealt(const DealRecord& deal) override {
        if (!deal.opener) return;
        Position opening = positionWithHands(deal.hands);
        opening.opener = deal.opener;
        opening.firstHand = m_game.position().firstHand;
        opening.toMove = *deal.opener;
        take(opening);
    }
    void played(const PlayRecord&) override { take(m_game.position()); }
    void passed(const PassRecord&) override { take(m_game.position()); }

private:
    void take(const Position& position) {
        if (m_views.size() >= m_wanted || handClosed(position)) return;
        for (int seat = 0; seat < kSeats; ++seat) {
            if (wentOut(position, seat)) return;
        }
        const int seat = position.toMove;
        if (position.handSize[seat] < 2) return;
        if (playableMoves(position, m_game.rules(), seat).count < 2) return;
        m_views.emplace_back(position, m_game.rules(), m_game.state().scores, seat,
                             laidInOrder(m_game.state()));
    }

    const Game& m_game;
    std::vector<SeatView>& m_views;
    std::size_t m_wanted;
};

void collectFrom(SettingsValues settings, std::uint32_t seed, std::vector<SeatView>& views) {
    const std::size_t wanted = views.size() + kPositionsPerRuleSet;
    sim::SimTable table(1000);
    SeededRandom random(seed);
    SeededRandom humanRandom(seed + 1);
    Game game(table, random, settings);
    ViewCollector collector(game, views, wanted);
    game.addListener(table);
    game.addListener(collector);
    sim::HumanPlayer human(sim::HumanPolicy::Ladder, humanRandom);
    driven(game, game.start());
    while (game.phase() != Phase::Finished && views.size() < wanted &&
           driven(game, human.act(game))) {
    }
}

// Positions from seeded hands of three rule sets: pairs under either scoring
// rule, and each for himself.
const std::vector<SeatView>& benchPositions() {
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

// One Difícil decision per iteration, each position once, reading the plays
// (second argument 1) or not; the counters give the median and 99th
// percentile in milliseconds and the heap's growth, and, from a second pass
// outside the timing, the deals per decision: dealt, counted (with their
// repeats), played out, and their effective number (median and 10 % quantile).
void DificilDecision(benchmark::State& state) {
    const std::vector<SeatView>& views = benchPositions();
    if (views.size() < kPositions) {
        state.SkipWithError("too few positions collected");
        return;
    }
    SamplingOptions options;
    options.samples = static_cast<int>(state.range(0));
    options.readsPlays = state.range(1) != 0;
    const SamplingPlayer player(options);
    // The chances of winning a match are worked out once per rule set, at
    // the first decision in pairs under it: that is done before the count.
    std::vector<RuleSet> warmed;
    for (const SeatView& view : views) {
        if (!view.rules().pairs || std::ranges::count(warmed, view.rules()) > 0) continue;
        warmed.push_back(view.rules());
        benchmark::DoNotOptimize(player.think(view, 0));
    }
    std::vector<double> times;
    times.reserve(views.size());
    std::size_t next = 0;
    const std::size_t heapBefore = mallinfo2().uordblks;
    for (auto _ : state) {
        const SeatView& view = views[next % views.size()];
        const auto started = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(player.think(view, static_cast<std::uint32_t>(next)));
        const std::chrono::duration<double, std::milli> spent =
            std::chrono::steady_clock::now() - started;
        times.push_back(spent.count());
        ++next;
    }
    const std::size_t heapAfter = mallinfo2().uordblks;
    state.counters["median_ms"] = quantile(times, 0.5);
    state.counters["p99_ms"] = quantile(times, 0.99);
    state.counters["max_ms"] = quantile(times, 1.0);
    state.counters["heap_growth_bytes"] =
        static_cast<double>(heapAfter) - static_cast<double>(heapBefore);

    double dealt = 0;
    double counted = 0;
    double distinct = 0;
    std::vector<double> effective;
    for (std::size_t n = 0; n < next; ++n) {
        const SamplingPlayer::Estimates e =
            player.estimate(views[n % views.size()], static_cast<std::uint32_t>(n));
        dealt += e.dealt;
        counted += e.deals;
        distinct += e.distinct;
        effective.push_back(e.effectiveDeals);
    }
    const double decisions = static_cast<double>(std::max<std::size_t>(next, 1));
    state.counters["dealt"] = dealt / decisions;
    state.counters["counted"] = counted / decisions;
    state.counters["played_out"] = distinct / decisions;
    state.counters["effective_median"] = quantile(effective, 0.5);
    state.counters["effective_p10"] = quantile(effective, 0.1);
}
BENCHMARK(DificilDecision)
    ->Args({SamplingOptions().samples, 1})
    ->Args({SamplingOptions().samples, 0})
    ->Args({500, 1})
    ->Iterations(kPositions)
    ->Unit(benchmark::kMillisecond);

// One playout from a fresh deal, every seat by the ladder (the copy of the
// position it starts from included).
void Playout(benchmark::State& state) {
    SeededRandom random(9);
    const RuleSet rules;
    std::vector<Position> starts;
    for (int n = 0; n < 1024; ++n) {
        Position position = positionWithHands(handsInPileOrder(shufflePile(random)));
        position.opener = 0;
        position.toMove = 0;
        applyMove(position, rules, 0, Move{1, Side::Opening});
        starts.push_back(position);
    }
    std::size_t next = 0;
    for (auto _ : state) {
        Position position = starts[next++ % starts.size()];
        benchmark::DoNotOptimize(playOut(position, rules, 0));
    }
}
BENCHMARK(Playout);

}  // namespace
}  // namespace lajota

BENCHMARK_MAIN();
