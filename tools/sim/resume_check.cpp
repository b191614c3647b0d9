#include "tools/sim/resume_check.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/game.h"
#include "engine/run_table.h"
#include "eventlog/event_log.h"
#include "record/match_saver.h"
#include "record/saved_match_row.h"
#include "record/statistics_recorder.h"
#include "store/game_database.h"
#include "tools/sim/database_problem.h"
#include "tools/sim/human_policy.h"
#include "tools/sim/sim_table.h"
#include "tools/sim/simulation.h"

namespace lajota::sim {

namespace {

// Thrown at a restore point, once the match is saved, to end the game there
// as closing the program would.
struct Interruption {};

// The last listener of the restored run's games: remembers the state at each
// restore point, then ends the game.
class Interrupter final : public TableEvents {
public:
    const std::optional<SavedMatchState>& lastState() const { return m_lastState; }

    bool savesMatch() const override { return true; }
    void restorePoint(const RestorePointRecord& point) override {
        m_lastState = point.state();
        throw Interruption{};
    }

private:
    std::optional<SavedMatchState> m_lastState;
};

// The run that is interrupted at every restore point.
class InterruptedRun {
public:
    InterruptedRun(const SimOptions& options, std::uint32_t seed, std::ostream& log,
                   store::GameDatabase& database)
        : m_table(options.matches),
          m_log(log),
          m_humanRandom(seed ^ kHumanSeedMask),
          m_human(options.human, m_humanRandom, options.sampling),
          m_sampling(options.sampling),
          m_database(database) {
        m_random = std::make_unique<SeededRandom>(seed);
        m_session = record::MatchSession();
        m_recorder = std::make_unique<record::StatisticsRecorder>(m_database, m_session);
        m_saver = std::make_unique<record::MatchSaver>(m_database, m_session);
        m_game = std::make_unique<Game>(m_table, *m_random, options.settings);
        m_game->setSamplingOptions(m_sampling);
        if (options.levels) {
            const auto& levels = *options.levels;
            m_game->setSeatLevels({ComputerLevel::Normal, levels[0], levels[1], levels[2]});
        }
        listen();
    }

    ResumeCheckResult play() {
        attempt([this] {
            m_game->start();
            runUntilHumanOrEnd(*m_game);
        });
        while (m_result.ok && m_game->phase() != Phase::Finished) {
            const long long refused = m_table.refusedMoves();
            bool acted = true;
            attempt([this, &acted] {
                acted = m_human.act(*m_game);
                runUntilHumanOrEnd(*m_game);
            });
            if (!acted) fail("the human had no action the game accepted");
            if (m_table.refusedMoves() != refused) fail("the human's move was refused");
        }
        return m_result;
    }

private:
    void listen() {
        m_game->addListener(m_table);
        m_game->addListener(m_log);
        m_game->addListener(*m_recorder);
        m_game->addListener(*m_saver);
        m_game->addListener(m_interrupter);
    }

    void fail(const std::string& problem) {
        if (m_result.ok) m_result.problem = problem;
        m_result.ok = false;
    }

    // Runs the action; when it is interrupted the game is restored from the
    // store, and a game restored between hands is told to go on.
    template <typename Action>
    void attempt(Action action) {
        try {
            action();
            return;
        } catch (const Interruption&) {
        }
        // Restored, the game goes on from the saved moment until the human is to act.
        while (restoreFromStore()) {
            try {
                if (m_game->phase() == Phase::BetweenHands) m_game->goOn();
                runUntilHumanOrEnd(*m_game);
                return;
            } catch (const Interruption&) {
            }
        }
    }

    // As the program starts again: a new game, random source, recorder and
    // saver; the board, the log and the human stay.
    bool restoreFromStore() {
        m_game.reset();
        m_random.reset();
        m_saver.reset();
        m_recorder.reset();
        const std::optional<store::SavedMatch> row = m_database.loadSavedMatch();
        if (!row) {
            fail("no saved match was found at a restore point");
            return false;
        }
        std::string error;
        const std::optional<SavedMatchState> state = record::stateOfRow(*row, error);
        if (!state) {
            fail("the saved match cannot be read back: " + error);
            return false;
        }
        if (state != m_interrupter.lastState()) {
            fail("the saved match read back is not the state that was saved");
            return false;
        }
        m_random = std::make_unique<SeededRandom>(0);
        // The levels come back with the match; how Difícil thinks is the program's.
        m_game = std::make_unique<Game>(m_table, *m_random);
        m_game->setSamplingOptions(m_sampling);
        m_session = record::MatchSession();
        m_recorder = std::make_unique<record::StatisticsRecorder>(m_database, m_session);
        m_saver = std::make_unique<record::MatchSaver>(m_database, m_session);
        listen();
        if (!m_game->restore(*state, error)) {
            fail("the saved match cannot be restored: " + error);
            return false;
        }
        m_session.resume(m_database, row->matchId);
        m_game->showRestoredTable();
        ++m_result.restores;
        return true;
    }

    SimTable m_table;
    EventLog m_log;
    SeededRandom m_humanRandom;
    HumanPlayer m_human;
    SamplingOptions m_sampling;
    store::GameDatabase& m_database;
    Interrupter m_interrupter;
    record::MatchSession m_session;
    std::unique_ptr<record::StatisticsRecorder> m_recorder;
    std::unique_ptr<record::MatchSaver> m_saver;
    std::unique_ptr<SeededRandom> m_random;
    std::unique_ptr<Game> m_game;
    ResumeCheckResult m_result;
};

// The next line of `text` from `at`, without its line break.
std::string_view nextLine(std::string_view text, std::size_t& at) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    return line;
}

// The restored run's next line, past the lines that tell what was restored.
std::string_view nextPlayedLine(std::string_view text, std::size_t& at) {
    constexpr std::string_view kRestored = "{\"ev\":\"restored\"";
    while (at < text.size()) {
        const std::string_view line = nextLine(text, at);
        if (line.substr(0, kRestored.size()) != kRestored) return line;
    }
    return "(none)";
}

// Compares the two logs line by line, the restored run's lines of what it
// restored aside; the first difference is the problem.
void compareLogs(std::string_view straight, std::string_view restored, ResumeCheckResult& result) {
    std::size_t a = 0;
    std::size_t b = 0;
    while (a < straight.size() || b < restored.size()) {
        const std::string_view expected = a < straight.size() ? nextLine(straight, a) : "(none)";
        const std::string_view got = nextPlayedLine(restored, b);
        if (expected == "(none)" && got == "(none)") break;
        ++result.lines;
        if (expected == got) continue;
        result.ok = false;
        std::string problem = "line ";
        problem += std::to_string(result.lines);
        problem += " of the log differs\n  uninterrupted: ";
        problem += expected;
        problem += "\n  restored:      ";
        problem += got;
        result.problem = problem;
        return;
    }
}

}  // namespace

ResumeCheckResult runResumeCheck(const SimOptions& options, std::uint32_t seed, std::ostream* log) {
    ResumeCheckResult result;
    SimOptions straightOptions = options;
    straightOptions.statsFolder.reset();
    std::ostringstream straight;
    const SimResult uninterrupted = runSimulation(straightOptions, seed, &straight);
    if (!uninterrupted.ok) {
        result.ok = false;
        result.problem = "the uninterrupted run failed: " + uninterrupted.problem;
        return result;
    }

    QTemporaryDir temporary;
    const QString folder =
        options.statsFolder ? QString::fromStdString(*options.statsFolder) : temporary.path();
    store::GameDatabase database(folder);
    result.problem = openProblem(database, folder.toStdString());
    if (!result.problem.empty()) {
        result.ok = false;
        return result;
    }
    std::ostringstream restored;
    result = InterruptedRun(options, seed, restored, database).play();
    if (log) *log << restored.str();
    if (result.ok) {
        result.problem = lostWritesProblem(database, folder.toStdString());
        result.ok = result.problem.empty();
    }
    if (result.ok) compareLogs(straight.str(), restored.str(), result);
    return result;
}

}  // namespace lajota::sim
