#include "tools/sim/simulation.h"

#include <QString>
#include <chrono>
#include <iomanip>
#include <optional>

#include "engine/game.h"
#include "engine/run_table.h"
#include "eventlog/event_log.h"
#include "record/match_saver.h"
#include "record/statistics_recorder.h"
#include "store/game_database.h"
#include "tools/sim/database_problem.h"
#include "tools/sim/human_policy.h"
#include "tools/sim/wilson_interval.h"

namespace lajota::sim {

namespace {

// Keeps the history of every hand that ends, for the review.
class HandHistories final : public TableEvents {
public:
    std::vector<HandHistory> hands;
    void handEnded(const HandEndRecord& hand) override {
        if (const std::optional<HandHistory>& history = hand.history.history()) {
            hands.push_back(*history);
        }
    }
};

}  // namespace

SimResult runSimulation(const SimOptions& options, std::uint32_t seed, std::ostream* log) {
    SimResult result;
    result.pairs = options.settings.TipoJogo == 2;
    SimTable table(options.matches);
    std::optional<EventLog> eventLog;

    SeededRandom tableRandom(seed);
    SeededRandom humanRandom(seed ^ kHumanSeedMask);
    Game game(table, tableRandom, options.settings);
    game.addListener(table);
    if (log) game.addListener(eventLog.emplace(*log));
    HandHistories histories;
    if (options.review) {
        game.keepHistory();
        game.addListener(histories);
    }
    game.setThinkingOutside(true);
    const ThinkAtOnce think = [&table](const Thinking& thinking) { return table.think(thinking); };
    game.setSamplingOptions(options.sampling);
    if (options.levels) {
        const auto& levels = *options.levels;
        game.setSeatLevels({ComputerLevel::Normal, levels[0], levels[1], levels[2]});
    }
    HumanPlayer human(options.human, humanRandom, options.sampling, think);

    // The statistics, and the saved match, as the program keeps them.
    std::optional<store::GameDatabase> database;
    record::MatchSession session;
    std::optional<record::StatisticsRecorder> recorder;
    std::optional<record::MatchSaver> saver;
    if (options.statsFolder) {
        database.emplace(QString::fromStdString(*options.statsFolder));
        result.problem = openProblem(*database, *options.statsFolder);
        if (!result.problem.empty()) {
            result.ok = false;
            return result;
        }
        recorder.emplace(*database, session);
        saver.emplace(*database, session);
        game.addListener(*recorder);
        game.addListener(*saver);
    }

    const auto started = std::chrono::steady_clock::now();
    game.start();
    runUntilHumanOrEnd(game, think);
    while (game.phase() != Phase::Finished) {
        const long long refused = table.refusedMoves();
        if (!human.act(game)) {
            result.ok = false;
            result.problem = "the human had no action the game accepted";
            break;
        }
        if (table.refusedMoves() != refused) {
            result.ok = false;
            result.problem = "the human's move was refused";
            break;
        }
        runUntilHumanOrEnd(game, think);
    }
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    result.totals = table.totals();
    result.decisionTimes = table.decisionTimes();
    if (options.review && result.ok) {
        result.review =
            reviewHands(histories.hands, kHuman, options.reviewDeals, options.reviewThreads);
    }
    if (database && result.ok) {
        result.problem = lostWritesProblem(*database, *options.statsFolder);
        result.ok = result.problem.empty();
    }
    return result;
}

namespace {

void printShare(std::ostream& out, long long count, long long of) {
    const ShareInterval share = wilsonInterval(count, of);
    out << std::fixed << std::setprecision(1) << 100 * share.share << " % [" << 100 * share.low
        << ", " << 100 * share.high << "]";
}

}  // namespace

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
    out << "match wins per seat (95 % interval):";
    for (int seat = 0; seat < 4; ++seat) {
        out << (seat ? ", " : " ") << seat << ' ';
        printShare(out, t.wins[seat], t.matches);
    }
    out << '\n';
    out << "match wins per pair (95 % interval): 0+2 ";
    printShare(out, t.wins[0] + t.wins[2], t.matches);
    out << ", 1+3 ";
    printShare(out, t.wins[1] + t.wins[3], t.matches);
    out << '\n';
    const double hands = t.hands > 0 ? static_cast<double>(t.hands) : 1.0;
    out << std::setprecision(3);
    if (result.pairs) {
        out << "points per hand per side: 0+2 " << t.points[0] / hands << ", 1+3 "
            << t.points[1] / hands << '\n';
    } else {
        out << "points per hand per side:";
        for (int seat = 0; seat < 4; ++seat) out << ' ' << seat << ' ' << t.points[seat] / hands;
        out << '\n';
    }
    const DecisionTimes& times = result.decisionTimes;
    out << std::setprecision(2) << "Difícil time per decision: median " << times.quantile(0.5)
        << " ms, 99th percentile " << times.quantile(0.99) << " ms over " << times.count()
        << " decisions\n";
    if (result.review) printReview(out, *result.review, kHuman);
    const double rate = result.seconds > 0 ? static_cast<double>(t.hands) / result.seconds : 0;
    out << "speed: " << std::fixed << std::setprecision(0) << rate << " hands/s\n";
}

}  // namespace lajota::sim
