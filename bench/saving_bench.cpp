// Speed of saving the match in progress at a restore point, as the program
// does it while the human is waited for: the game's whole state as text, and
// that text written over the saved match of a database in write-ahead-log mode.
// Also reading it back and restoring a game from it, as at start-up.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <string>

#include "engine/board.h"
#include "engine/game.h"
#include "engine/run_table.h"
#include "engine/saved_match_text.h"
#include "record/match_saver.h"
#include "record/statistics_recorder.h"
#include "store/game_database.h"
#include "tools/sim/human_policy.h"

namespace {

using namespace lajota;

// A game on a board that shows nothing, played until the human is to play in
// the second hand with at least five tiles on the table.
class WaitingGame {
public:
    WaitingGame() : m_random(2024), m_humanRandom(7), m_game(m_board, m_random) {}

    bool reachWaitingPoint() {
        sim::HumanPlayer human(sim::HumanPolicy::Ladder, m_humanRandom);
        if (!driven(m_game, m_game.start())) return false;
        for (int action = 0; action < 10'000; ++action) {
            if (m_game.phase() == Phase::HumanToPlay && m_game.state().handsPlayed == 1 &&
                m_game.position().tilesOnTable >= 5) {
                return true;
            }
            if (!human.act(m_game)) return false;
        }
        return false;
    }
    Game& game() { return m_game; }

private:
    NullBoard m_board;
    SeededRandom m_random;
    SeededRandom m_humanRandom;
    Game m_game;
};

// What the saver does at a restore point: state, text, row, write.
void saveAtRestorePoint(benchmark::State& state) {
    WaitingGame waiting;
    if (!waiting.reachWaitingPoint()) {
        state.SkipWithError("no waiting point reached");
        return;
    }
    QTemporaryDir folder;
    store::GameDatabase database(folder.path());
    record::StatisticsRecorder recorder(database);
    record::MatchSaver saver(database, recorder);
    saver.follow(waiting.game());
    for (auto _ : state) {
        if (!saver.save()) state.SkipWithError("the save failed");
    }
    state.counters["bytes"] =
        static_cast<double>(savedMatchText(*waiting.game().savedState()).size());
}

// The state and its text only, without the database.
void stateAsText(benchmark::State& state) {
    WaitingGame waiting;
    if (!waiting.reachWaitingPoint()) {
        state.SkipWithError("no waiting point reached");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(savedMatchText(*waiting.game().savedState()));
}

// At start-up with a saved match: the text read back, checked, and a game restored.
void readAndRestore(benchmark::State& state) {
    WaitingGame waiting;
    if (!waiting.reachWaitingPoint()) {
        state.SkipWithError("no waiting point reached");
        return;
    }
    const std::string text = savedMatchText(*waiting.game().savedState());
    NullBoard board;
    for (auto _ : state) {
        std::string error;
        const std::optional<SavedMatchState> read = readSavedMatchText(text, error);
        SeededRandom random(0);
        Game restored(board, random);
        if (!read || !restored.restore(*read, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(restored.phase());
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RegisterBenchmark("saveAtRestorePoint", saveAtRestorePoint)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(10)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("stateAsText", stateAsText)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(10)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("readAndRestore", readAndRestore)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(10)
        ->ReportAggregatesOnly(true);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
