#include "tools/sim/simulation.h"

#include <QString>
#include <chrono>
#include <iomanip>
#include <optional>

#include "engine/game.h"
#include "eventlog/event_log.h"
#include "record/match_saver.h"
#include "record/statistics_recorder.h"
#include "store/game_database.h"
#include "tools/sim/human_policy.h"

namespace lajota::sim {

SimResult runSimulation(const SimOptions& options, std::uint32_t seed, std::ostream* log) {
    SimResult result;
    SimTable table(options.matches);
    std::optional<EventLog> eventLog;

    SeededRandom tableRandom(seed);
    SeededRandom humanRandom(seed ^ kHumanSeedMask);
    Game game(table, tableRandom, options.settings);
    game.addListener(table);
    if (log) game.addListener(eventLog.emplace(*log));
    HumanPlayer human(options.human, humanRandom);

    // The statistics, and the saved match, as the program keeps them.
    std::optional<store::GameDatabase> database;
    std::optional<record::StatisticsRecorder> recorder;
    std::optional<record::MatchSaver> saver;
    if (options.statsFolder) {
        database.emplace(QString::fromStdString(*options.statsFolder));
        if (!database->isAvailable()) {
            result.ok = false;
            result.problem = "the game database in " + *options.statsFolder + " cannot be written";
            return result;
        }
        recorder.emplace(*database);
        saver.emplace(*database, *recorder);
        recorder->follow(game);
        saver->follow(game);
        game.addListener(*recorder);
        game.addListener(*saver);
    }

    const auto started = std::chrono::steady_clock::now();
    game.start();
    while (game.phase() != Phase::Finished) {
        const long long refused = table.refusedDrops();
        if (!human.act(game)) {
            result.ok = false;
            result.problem = "the human had no action the game accepted";
            break;
        }
        if (table.refusedDrops() != refused) {
            result.ok = false;
            result.problem = "the human's drop was refused";
            break;
        }
    }
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    result.totals = table.totals();
    return result;
}

void printSummary(std::ostream& out, const SimResult& result, std::uint32_t seed) {
    const SimTotals& t = result.totals;
    out << "seed: " << seed << '\n';
    out << "matches: " << t.matches << '\n';
    out << "hands: " << t.hands << '\n';
    out << "redeals: " << t.redeals << '\n';
    out << "going out: Batida Simples " << t.goingOut[0] << ", Batida Carroção " << t.goingOut[1]
        << ", Batida Lá e Lô " << t.goingOut[2] << ", Batida Cruzada " << t.goingOut[3] << '\n';
    out << "closed hands: won " << t.closedWon << ", tied " << t.closedTied << '\n';
    out << "wins per seat: " << t.wins[0] << ' ' << t.wins[1] << ' ' << t.wins[2] << ' '
        << t.wins[3] << '\n';
    const double rate = result.seconds > 0 ? static_cast<double>(t.hands) / result.seconds : 0;
    out << "speed: " << std::fixed << std::setprecision(0) << rate << " hands/s\n";
}

}  // namespace lajota::sim
