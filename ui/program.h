#pragma once

#include <QString>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

namespace lajota {

class EventLog;
class Game;
class MainWindow;
class RandomSource;
class SettingsStore;

// The composition root of the table: the random source, the event log, the
// main window and the game that plays through it.
class TableProgram {
public:
    struct Options {
        std::optional<std::uint32_t> seed;  // none: seeded from the system
        QString logFile;                    // empty: no event log
    };

    TableProgram(SettingsStore& store, const Options& options);
    ~TableProgram();
    TableProgram(const TableProgram&) = delete;
    TableProgram& operator=(const TableProgram&) = delete;

    MainWindow& window() { return *m_window; }
    Game& game() { return *m_game; }

private:
    // Declared in the order they are built; the game goes first when torn down.
    std::unique_ptr<RandomSource> m_random;
    std::ofstream m_logStream;
    std::unique_ptr<EventLog> m_eventLog;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<Game> m_game;
};

// The whole program: the command line, the settings store, the splash, the
// main window and the event loop. `started`, when given, is called once the
// window is shown (tests drive the running program through it). Returns the
// exit status.
int runProgram(int argc, char** argv, const std::function<void(MainWindow&)>& started = {});

}  // namespace lajota
