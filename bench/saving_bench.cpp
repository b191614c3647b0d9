// Speed of saving the match in progress after an action, as the program does
// it: the start of the deal and the actions since as text, and that text
// written over the saved match of a database in write-ahead-log mode. Also
// reading it back and restoring a game from it by replay, as at start-up, once
// in the middle of a hand and once at the end of a long one.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <string>

#include "engine/board.h"
#include "engine/game.h"
#include "engine/run_table.h"
#include "engine/saved_match_text.h"
#include "record/match_saver.h"
#include "store/game_database.h"
#include "tools/sim/human_policy.h"

namespace {

using namespace lajota;

// A game on a board that shows nothing, keeping the history of each deal,
// played until the human is to play in the second hand with at least five
// tiles on the table (or, for the end of a long hand, with `tiles`).
class WaitingGame {
public:
    WaitingGame() : m_random(2024), m_humanRandom(7), m_game(m_board, m_random) {
        m_game.keepHistory();
    }

    bool reachWaitingPoint(int tiles = 5) {
        sim::HumanPlayer human(sim::HumanPolicy::Ladder, m_humanRandom);
        if (!driven(m_game, m_game.start())) return false;
        for (int action = 0; action < 100'000; ++action) {
            if (m_game.phase() == Phase::HumanToPlay && m_game.state().handsPlayed >= 1 &&
                m_game.position().tilesOnTable >= tiles) {
                return true;
            }
            if (m_game.phase() == Phase::Finished || !human.act(m_game)) return false;
            runUntilHumanOrEnd(m_game);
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
    record::MatchSession session;
    record::MatchSaver saver(database, session);
    for (auto _ : state) {
        const std::optional<SavedMatchState> saved = waiting.game().savedState();
        if (!saved || !saver.save(*saved)) state.SkipWithError("the save failed");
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

// At start-up with a saved match: the text read back (which replays it), and
// a game restored by replay; `tiles` on the table when it was saved.
void readAndRestore(benchmark::State& state, int tiles) {
    WaitingGame waiting;
    if (!waiting.reachWaitingPoint(tiles)) {
        state.SkipWithError("no waiting point reached");
        return;
    }
    const std::string text = savedMatchText(*waiting.game().savedState());
    state.counters["actions"] = static_cast<double>(waiting.game().savedState()->actions.size());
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
    benchmark::RegisterBenchmark("readAndRestore", readAndRestore, 5)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(10)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("readAndRestoreLongHand", readAndRestore, 18)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(10)
        ->ReportAggregatesOnly(true);
    // The restore alone, without reading the text: a replay of the long hand.
    benchmark::RegisterBenchmark("restoreByReplayLongHand",
                                 [](benchmark::State& state) {
                                     WaitingGame waiting;
                                     if (!waiting.reachWaitingPoint(18)) {
                                         state.SkipWithError("no waiting point reached");
                                         return;
                                     }
                                     const SavedMatchState saved = *waiting.game().savedState();
                                     state.counters["actions"] =
                                         static_cast<double>(saved.actions.size());
                                     NullBoard board;
                                     for (auto _ : state) {
                                         std::string error;
                                         SeededRandom random(0);
                                         Game restored(board, random);
                                         if (!restored.restore(saved, error))
                                             state.SkipWithError(error.c_str());
                                         benchmark::DoNotOptimize(restored.phase());
                                     }
                                 })
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(10)
        ->ReportAggregatesOnly(true);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
