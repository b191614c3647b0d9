// Speed of opening the statistics window over a large database: 10,000
// finished matches of six hands each for the player, and a few of two others.
// The window is made, shown and painted on the offscreen platform, as the menu
// command opens it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <array>

#include "bench/recorded_history.h"
#include "store/game_database.h"
#include "ui/dialogs/statistics_window.h"

namespace {

using namespace lajota::store;
using lajota::dialogs::StatisticsWindow;

using lajota::bench::kStoredMatches;
const QString kPlayer = QStringLiteral("Ana");

// From the construction to the first painting done: the names and the
// player's figures read, every label and the chart laid out, the drawn frame
// made and the window painted.
void openStatisticsWindow(benchmark::State& state, const QString* folder) {
    GameDatabase database(*folder);
    for (auto _ : state) {
        StatisticsWindow window(database, kPlayer);
        window.show();
        window.repaint();
        QApplication::processEvents();
        if (window.shownStatistics().matches.played != kStoredMatches)
            state.SkipWithError("rows missing");
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Measured without a display unless a platform is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    QTemporaryDir large;
    const QString folder = large.path();
    lajota::bench::recordHistory(folder, kPlayer);

    // The target is under 100 ms.
    benchmark::RegisterBenchmark("statisticsWindow/open/10000matches", openStatisticsWindow,
                                 &folder)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
