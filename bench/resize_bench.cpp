// Speed of a resize of the main window: the board fitted to the new size, its
// pictures set for the new scale, and the whole window painted, with a dealt
// table on it (the pile, the four hands, a few tiles laid).
//
// ResizeTo/1920/1080 comes from a board of another picture scale each time,
// so every iteration sets every picture anew. The pictures of a scale are
// drawn once per run and kept; FirstResizeTo/1920/1080 runs first, once, and
// so measures that first drawing too.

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
        MainWindow& w = *m_window;
        for (int p = 1; p <= 28; ++p) {
            w.createPileTile(p);
            if (p > 14) w.showPileTile(p);
        }
        const char* hand[] = {"01", "12", "23", "34", "45", "56", "66"};
        for (int slot = 1; slot <= 7; ++slot) {
            w.showHumanTile(slot, Tile::fromCode(hand[slot - 1]));
            for (int seat = 1; seat <= 3; ++seat) w.showComputerTile(seat, slot);
        }
        w.setOpeningTile(Tile::fromCode("66"));
        w.showTableTile(0);
        w.show();
        QCoreApplication::processEvents();
    }
    MainWindow& window() { return *m_window; }

    // The window at `size`, painted.
    void resizeAndPaint(QSize size) {
        m_window->resize(size);
        m_window->repaint();
    }

private:
    QTemporaryDir m_dir;
    SettingsStore m_store;
    std::unique_ptr<MainWindow> m_window;
};

void FirstResizeTo(benchmark::State& state) {
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        DealtWindow dealt;
        state.ResumeTiming();
        dealt.resizeAndPaint(size);
    }
}
BENCHMARK(FirstResizeTo)->Args({1920, 1080})->Iterations(1)->Unit(benchmark::kMillisecond);

void ResizeTo(benchmark::State& state) {
    const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    DealtWindow dealt;
    for (auto _ : state) {
        state.PauseTiming();
        dealt.resizeAndPaint(QSize(1000, 750));  // pictures at 1.25
        state.ResumeTiming();
        dealt.resizeAndPaint(size);
    }
}
BENCHMARK(ResizeTo)->Args({1920, 1080})->Args({1096, 822})->Unit(benchmark::kMillisecond);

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
