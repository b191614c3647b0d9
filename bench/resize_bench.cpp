// Speed of a resize of the main window with a dealt table on it (the pile,
// the four hands, the opening tile):
//  - ResizeTo: the board fitted to the new size and the whole window painted,
//    as it shows at once, with the pictures it had, smoothed;
//  - RedrawTo: the same, and then the pictures set for the new scale (as the
//    window does once the size has rested) and the window painted again; the
//    window keeps the pictures of the scale on screen only, so each iteration
//    draws the new scale's set;
//  - FirstRedrawTo: RedrawTo in a window just made; it runs first, once.
// Each iteration comes from a board of another picture scale (1000 x 750).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "engine/tile.h"
#include "settings/settings_store.h"
#include "ui/main_window.h"

namespace {

using namespace lajota;

class DealtWindow {
public:
    DealtWindow()
        : m_store(SettingsLocations::iniFiles(m_dir.filePath("machine.ini"),
                                              m_dir.filePath("user.ini"),
                                              m_dir.filePath("application.ini"))),
          m_window(std::make_unique<MainWindow>(m_store)) {
        BoardAnimator& board = m_window->board();
        for (int p = 1; p <= 28; ++p) {
            board.createPileTile(p);
            if (p > 14) board.showPileTile(p);
        }
        const char* hand[] = {"01", "12", "23", "34", "45", "56", "66"};
        for (int slot = 1; slot <= 7; ++slot) {
            board.showHumanTile(slot, Tile::fromCode(hand[slot - 1]));
            for (int seat = 1; seat <= 3; ++seat) board.showComputerTile(seat, slot);
        }
        board.setOpeningTile(Tile::fromCode("66"));
        board.showTableTile(0);
        m_window->show();
        QCoreApplication::processEvents();
    }
    MainWindow& window() { return *m_window; }

    // The window at `size`, painted; with `redraw` also with the pictures
    // for the new scale.
    void resizeAndPaint(QSize size, bool redraw) {
        m_window->resize(size);
        m_window->repaint();
        if (!redraw) return;
        m_window->updateBoardScale();
        m_window->repaint();
    }

private:
    QTemporaryDir m_dir;
    SettingsStore m_store;
    std::unique_ptr<MainWindow> m_window;
};

void FirstRedrawTo(benchmark::State& state) {
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        DealtWindow dealt;
        dealt.resizeAndPaint(QSize(1000, 750), true);
        state.ResumeTiming();
        dealt.resizeAndPaint(size, true);
    }
}
BENCHMARK(FirstRedrawTo)->Args({1920, 1080})->Iterations(1)->Unit(benchmark::kMillisecond);

void resizeFromAnotherScale(benchmark::State& state, bool redraw) {
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    DealtWindow dealt;
    for (auto _ : state) {
        state.PauseTiming();
        dealt.resizeAndPaint(QSize(1000, 750), true);  // pictures at 1.25
        state.ResumeTiming();
        dealt.resizeAndPaint(size, redraw);
    }
}

void ResizeTo(benchmark::State& state) {
    resizeFromAnotherScale(state, false);
}
BENCHMARK(ResizeTo)->Args({1920, 1080})->Args({1096, 822})->Unit(benchmark::kMillisecond);

void RedrawTo(benchmark::State& state) {
    resizeFromAnotherScale(state, true);
}
BENCHMARK(RedrawTo)->Args({1920, 1080})->Args({1096, 822})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
