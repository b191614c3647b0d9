// Speed of the game database: saving the match at a waiting point, opening a
// large file, and the statistics window's queries over 10,000 matches.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <array>
#include <cstdio>

#include "bench/recorded_history.h"
#include "store/game_database.h"

namespace {

using namespace lajota::store;

using lajota::bench::kStoredMatches;
using lajota::bench::Sequence;
const QString kPlayer = QStringLiteral("Ana");

// A saved match at a waiting point: about 10 KB of state.
SavedMatch waitingPoint() {
    SavedMatch match;
    match.matchId = 1;
    match.humanName = kPlayer;
    match.seatNames = {kPlayer, QStringLiteral("Oraldo"), QStringLiteral("Lirena"),
                       QStringLiteral("Ceniro")};
    match.scores = {2, 1, 3, 0};
    match.state.resize(10 * 1024);
    Sequence sequence;
    for (char& byte : match.state) byte = static_cast<char>(sequence.next(256));
    return match;
}

void saveAtWaitingPoint(benchmark::State& state) {
    QTemporaryDir folder;
    GameDatabase database(folder.path());
    SavedMatch match = waitingPoint();
    int turn = 0;
    for (auto _ : state) {
        match.scores[0] = ++turn;  // each save differs from the one before
        if (!database.saveMatch(match)) state.SkipWithError("saveMatch failed");
    }
}

// What the statistics window reads when it opens: the names and one name's figures.
void openStatisticsWindow(benchmark::State& state, const QString* folder) {
    GameDatabase database(*folder);
    for (auto _ : state) {
        benchmark::DoNotOptimize(database.playerNames());
        const PlayerStatistics statistics = database.statisticsFor(kPlayer);
        if (statistics.matches.played != kStoredMatches) state.SkipWithError("rows missing");
        benchmark::DoNotOptimize(statistics);
    }
}

// Opening the large file at start-up, its integrity check included.
void openLargeDatabase(benchmark::State& state, const QString* folder) {
    for (auto _ : state) {
        GameDatabase database(*folder);
        if (database.outcome() != OpenOutcome::Ok) state.SkipWithError("open failed");
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    // The large file: 10,000 matches of the player and a few of two others.
    QTemporaryDir large;
    const QString folder = large.path();
    lajota::bench::recordHistory(folder, kPlayer);

    benchmark::RegisterBenchmark("saveMatch/10KB", saveAtWaitingPoint)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(10)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("statisticsWindow/10000matches", openStatisticsWindow, &folder)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("openDatabase/10000matches", openLargeDatabase, &folder)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
