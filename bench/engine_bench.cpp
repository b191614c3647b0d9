// Speed of the engine: one computer decision (by the ladder and by its quicker
// form), a hand played out by the ladder
// on a copied position, and whole hands through the game as lajota-sim plays them.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <optional>
#include <vector>

#include "engine/game.h"
#include "engine/players/fast_ladder.h"
#include "engine/random_source.h"
#include "engine/rules/computer_choice.h"
#include "engine/rules/deal_rules.h"
#include "engine/rules/hand_outcome.h"
#include "engine/rules/moves.h"
#include "engine/run_table.h"
#include "tools/sim/human_policy.h"
#include "tools/sim/sim_table.h"

// Every allocation in this program is counted, so a benchmark can show that
// its measured work allocates nothing. Single-threaded: a plain counter will do.
namespace {
std::size_t g_allocations = 0;
}  // namespace

// Kept out of line, so that the compiler does not pair an inlined malloc with
// a new-expression's delete and warn of a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace lajota;

const RuleSet kRules{};

// A hand of the ladder on a seeded deal, played by chooseMove for all four
// seats until `tilesLaid` tiles are on the table: a real mid-game position.
// Seeds whose hand ends before that give no position.
std::optional<Position> midGamePosition(std::uint32_t seed, int tilesLaid) {
    SeededRandom random(seed);
    const Pile pile = shufflePile(random);
    std::array<Hand, kSeats> hands{};
    for (int p = 1; p <= kTilesInSet; ++p) hands[(p - 1) / 7][(p - 1) % 7 + 1] = pile[p];
    Position position = positionWithHands(hands);
    position.firstHand = true;
    for (int seat = 0; seat < kSeats; ++seat) {
        for (int slot = 1; slot <= kTilesPerHand; ++slot) {
            if (hands[seat][slot] == Tile('6', '6')) position.opener = seat;
        }
    }
    position.toMove = *position.opener;
    while (position.tilesOnTable < tilesLaid) {
        const int seat = position.toMove;
        const Move move = chooseMove(position, kRules, seat);
        if (move.isPass()) {
            applyPass(position, kRules, seat);
            if (handClosed(position)) return std::nullopt;
        } else {
            applyMove(position, kRules, seat, move);
            if (wentOut(position, seat)) return std::nullopt;
        }
    }
    return position;
}

// A hand of the ladder lays 23.6 tiles on average (27 turns): the middle of the
// game is twelve tiles laid.
constexpr int kMidGameTiles = 12;

// Mid-game positions from many seeds, so that the measured hands differ.
std::vector<Position> midGamePositions(int tilesLaid = kMidGameTiles) {
    std::vector<Position> positions;
    for (std::uint32_t seed = 1; positions.size() < 256; ++seed) {
        if (auto position = midGamePosition(seed, tilesLaid)) positions.push_back(*position);
    }
    return positions;
}

// One computer decision on a mid-game position.
void BM_ComputerChoice(benchmark::State& state) {
    const std::vector<Position> positions = midGamePositions();
    std::size_t i = 0;
    for (auto _ : state) {
        const Position& position = positions[i++ % positions.size()];
        benchmark::DoNotOptimize(chooseMove(position, kRules, position.toMove));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComputerChoice);

// The same decision through the quicker form of the ladder that the Normal
// seats and the playouts use.
void BM_FastLadderChoice(benchmark::State& state) {
    const std::vector<Position> positions = midGamePositions();
    std::size_t i = 0;
    for (auto _ : state) {
        const Position& position = positions[i++ % positions.size()];
        benchmark::DoNotOptimize(fastLadderMove(position, kRules, position.toMove));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FastLadderChoice);

// From a copied mid-game position, the hand played out by the ladder for all
// four seats until a seat goes out or four passes close it, and the outcome's
// points. Items are playouts; "allocations" must read 0 per playout.
void BM_LadderPlayout(benchmark::State& state) {
    const std::vector<Position> positions = midGamePositions();
    std::size_t i = 0;
    long long moves = 0;
    const std::size_t allocationsBefore = g_allocations;
    for (auto _ : state) {
        Position position = positions[i++ % positions.size()];
        HandOutcome outcome;
        for (;;) {
            const int seat = position.toMove;
            const Move move = chooseMove(position, kRules, seat);
            ++moves;
            if (move.isPass()) {
                applyPass(position, kRules, seat);
                if (handClosed(position)) {
                    outcome = closedOutcome(position, kRules);
                    break;
                }
            } else {
                applyMove(position, kRules, seat, move);
                if (wentOut(position, seat)) {
                    outcome = goingOutOutcome(position, kRules, seat);
                    break;
                }
            }
        }
        benchmark::DoNotOptimize(outcome.points);
    }
    const std::size_t allocations = g_allocations - allocationsBefore;
    state.SetItemsProcessed(state.iterations());
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["moves"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
    if (allocations != 0) state.SkipWithError("a playout allocated memory");
}
BENCHMARK(BM_LadderPlayout);

// Whole hands through the human's entry points, as lajota-sim plays them.
void BM_WholeHand(benchmark::State& state) {
    sim::SimTable table(1'000'000'000);
    SeededRandom random(42);
    SeededRandom humanRandom(43);
    SettingsValues settings;
    settings.PontosLimit = 10;
    Game game(table, random, settings);
    game.addListener(table);
    sim::HumanPlayer human(sim::HumanPolicy::Ladder, humanRandom);
    driven(game, game.start());
    bool refused = false;
    for (auto _ : state) {
        const long long hands = table.totals().hands;
        while (!refused && table.totals().hands == hands) refused = !driven(game, human.act(game));
        if (refused) {
            state.SkipWithError("the game refused the human's action");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WholeHand);

}  // namespace

BENCHMARK_MAIN();
