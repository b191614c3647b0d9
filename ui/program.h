#pragma once

#include <QString>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

#include "record/match_session.h"

namespace lajota {

class EventLog;
class Game;
class HandRatingWorker;
class MainWindow;
class RandomSource;
class SettingsStore;
namespace store {
class GameDatabase;
}
namespace record {
class MatchSaver;
class StatisticsRecorder;
}  // namespace record

// The composition root of the table: the random source, the event log, the
// main window and the game that plays through it, and with a database the
// statistics recorder and the match saver that follow the game.
//
// At the window's first activation the table tells, over itself, how opening
// the database went when it did not go well, and that the settings will not be
// kept when no place for them can be written; then with a saved match that can
// be read the new-game window offers it first ("Continuar a partida"), and
// without one the game starts as always. The first write to the database that
// fails later in the run is told once, in the same kind of box; the game plays on.
class TableProgram {
public:
    struct Options {
        std::optional<std::uint32_t> seed;  // none: seeded from the system
        QString logFile;                    // empty: no event log
    };

    // Without a database nothing is recorded and no saved match is offered;
    // the database must outlive the table.
    TableProgram(SettingsStore& store, const Options& options,
                 store::GameDatabase* database = nullptr);
    ~TableProgram();
    TableProgram(const TableProgram&) = delete;
    TableProgram& operator=(const TableProgram&) = delete;

    MainWindow& window() { return *m_window; }
    Game& game() { return *m_game; }

private:
    // The first activation: the database's notice, then the saved match or a
    // new one.
    void start();
    // Offers the saved match first; false when there is none to offer.
    bool offerSavedMatch();

    SettingsStore& m_store;
    store::GameDatabase* m_database;
    // Declared in the order they are built; the game goes first when torn down.
    std::unique_ptr<RandomSource> m_random;
    std::ofstream m_logStream;
    std::unique_ptr<EventLog> m_eventLog;
    std::unique_ptr<MainWindow> m_window;
    record::MatchSession m_session;  // the key the recorder and the saver share
    std::unique_ptr<record::StatisticsRecorder> m_recorder;
    // Rates the finished hands for the recorder; stopped before it goes.
    std::unique_ptr<HandRatingWorker> m_ratings;
    std::unique_ptr<record::MatchSaver> m_saver;
    std::unique_ptr<Game> m_game;
};

// The whole program: the command line, the lock that keeps a second copy from
// running on the same data folder, the settings store, the splash, the
// database, the main window and the event loop. The data folder is the
// --settings-dir folder when given, else the per-user one. A second copy says
// so in a message box (and on standard output) and ends with status 0, when
// the box is answered or after --quit-after.
// `started`, when given, is called once the window is shown (tests drive the
// running program through it). Returns the exit status.
int runProgram(int argc, char** argv, const std::function<void(MainWindow&)>& started = {});

}  // namespace lajota
