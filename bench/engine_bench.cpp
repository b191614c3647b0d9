// Speed of the engine: one computer decision, and a whole hand.

#include <benchmark/benchmark.h>

#include "engine/game.h"
#include "tools/sim/human_policy.h"
#include "tools/sim/sim_board.h"

namespace {

using namespace lajota;

// A mid-game position: the worked example of a seat scoring its pairs, with
// more tiles on the table and in the hand.
void setMidGame(EstadoJogo& s) {
    const char* table[] = {"44", "14", "46", "13", "56", "33", "02", "26", "03"};
    s.NaMesa = 0;
    for (const char* code : table) s.PedrasMesa[++s.NaMesa] = Tile::fromCode(code);
    s.RequerA = 3;
    s.RequerB = 5;
    s.PedrasLadoA = 4;
    s.PedrasLadoB = 4;
    s.Pedras[1] = Hand{};
    const char* hand[] = {"35", "36", "55", "01", "34", "15"};
    int slot = 1;
    for (const char* code : hand) s.Pedras[1][slot++] = Tile::fromCode(code);
    s.NaoTem[2] = "16";
}

void BM_ComputerChoice(benchmark::State& state) {
    sim::SimBoard board(1);
    SeededRandom random(1);
    Game game(board, random);
    setMidGame(game.stateForTest());
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.bestPlay(1));
    }
}
BENCHMARK(BM_ComputerChoice);

// Whole hands through the human's entry points, as lajota-sim plays them.
void BM_WholeHand(benchmark::State& state) {
    sim::SimBoard board(1'000'000'000);
    SeededRandom random(42);
    SeededRandom humanRandom(43);
    Game game(board, random);
    game.settings().PontosLimit = 10;
    sim::HumanPlayer human(sim::HumanPolicy::Ladder, humanRandom);
    game.start();
    for (auto _ : state) {
        const long long hands = board.totals().hands;
        while (board.totals().hands == hands) human.act(game);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WholeHand);

}  // namespace

BENCHMARK_MAIN();
