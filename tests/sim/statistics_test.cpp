// Seeded matches played by lajota-sim into a game database: every figure of
// the statistics is the one counted from the simulator's own event log, and a
// run saved, ended and restored at every restore point counts nothing twice.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "store/game_database.h"
#include "tests/sim/sim_process.h"

namespace lajota::testing {
namespace {

using nlohmann::json;

// The matches of a log, as the log tells them.
struct LoggedHand {
    std::string kind;
    int seat = -1;
    int points = 0;
};

struct LoggedMatch {
    std::string human;
    int mode = 1;
    int scoringRule = 1;
    bool ended = false;
    int winner = -1;
    std::vector<LoggedHand> hands;

    bool humanSide(int seat) const { return seat == 0 || (mode == 2 && seat == 2); }
};

class LoggedMatches {
public:
    void read(const std::string& log) {
        std::istringstream lines(log);
        for (std::string line; std::getline(lines, line);) {
            const json event = json::parse(line);
            const std::string ev = event.at("ev");
            if (ev == "match") {
                LoggedMatch match;
                match.human = event.at("names").at(0);
                match.mode = event.at("settings").at("TipoJogo");
                match.scoringRule = event.at("settings").at("TipoRegra");
                m_matches.push_back(match);
            } else if (ev == "hand_end") {
                m_matches.back().hands.push_back(
                    {event.at("kind"), event.at("seat"), event.at("points")});
            } else if (ev == "match_end") {
                m_matches.back().ended = true;
                m_matches.back().winner = event.at("winner");
            }
        }
    }

    int count() const { return static_cast<int>(m_matches.size()); }

    // The figures of one name, counted match by match in the order they ended.
    store::PlayerStatistics statisticsFor(const std::string& name) const {
        store::PlayerStatistics s;
        s.name = QString::fromStdString(name);
        int run = 0;
        std::vector<double> rates;
        for (const LoggedMatch& match : m_matches) {
            if (match.human != name) continue;
            countHands(match, s);
            if (!match.ended) continue;
            const bool won = match.humanSide(match.winner);
            for (store::WinTally* tally :
                 {&s.matches, match.mode == 1 ? &s.individual : &s.pairs,
                  match.scoringRule == 1 ? &s.goingOutRule : &s.pipCountRule}) {
                ++tally->played;
                tally->won += won ? 1 : 0;
            }
            run = won ? run + 1 : 0;
            s.bestRun = std::max(s.bestRun, run);
            rates.push_back(static_cast<double>(s.matches.won) / s.matches.played);
        }
        s.currentRun = run;
        const std::size_t recent = std::min<std::size_t>(rates.size(), 50);
        for (std::size_t i = rates.size() - recent; i < rates.size(); ++i) {
            s.recentWinRate.append(rates[i]);
        }
        return s;
    }

private:
    static void countHands(const LoggedMatch& match, store::PlayerStatistics& s) {
        const std::map<std::string, int store::HandTally::*> kinds = {
            {"simples", &store::HandTally::simple},    {"carrocao", &store::HandTally::carroca},
            {"la_e_lo", &store::HandTally::laELo},     {"cruzada", &store::HandTally::crossed},
            {"closed_won", &store::HandTally::closed},
        };
        for (const LoggedHand& hand : match.hands) {
            ++s.hands.played;
            if (hand.kind == "closed_tied") {
                ++s.hands.tied;
            } else if (match.humanSide(hand.seat)) {
                ++s.hands.won;
                s.pointsScored += hand.points;
                ++(s.hands.*kinds.at(hand.kind));
            } else {
                s.pointsConceded += hand.points;
            }
        }
    }

    std::vector<LoggedMatch> m_matches;
};

void expectStatistics(const store::PlayerStatistics& got, const store::PlayerStatistics& want) {
    const auto tally = [](const store::WinTally& t) {
        return std::to_string(t.won) + " of " + std::to_string(t.played);
    };
    EXPECT_EQ(got.name, want.name);
    EXPECT_EQ(tally(got.matches), tally(want.matches)) << "matches";
    EXPECT_EQ(tally(got.individual), tally(want.individual)) << "individual";
    EXPECT_EQ(tally(got.pairs), tally(want.pairs)) << "pairs";
    EXPECT_EQ(tally(got.goingOutRule), tally(want.goingOutRule)) << "points by kind";
    EXPECT_EQ(tally(got.pipCountRule), tally(want.pipCountRule)) << "pip count";
    EXPECT_EQ(got.currentRun, want.currentRun) << "current run";
    EXPECT_EQ(got.bestRun, want.bestRun) << "best run";
    EXPECT_EQ(got.hands.played, want.hands.played) << "hands played";
    EXPECT_EQ(got.hands.won, want.hands.won) << "hands won";
    EXPECT_EQ(got.hands.tied, want.hands.tied) << "hands tied";
    EXPECT_EQ(got.hands.simple, want.hands.simple) << "Batida Simples";
    EXPECT_EQ(got.hands.carroca, want.hands.carroca) << "Batida Carroção";
    EXPECT_EQ(got.hands.laELo, want.hands.laELo) << "Batida Lá e Lô";
    EXPECT_EQ(got.hands.crossed, want.hands.crossed) << "Batida Cruzada";
    EXPECT_EQ(got.hands.closed, want.hands.closed) << "closed games won";
    EXPECT_EQ(got.pointsScored, want.pointsScored) << "points scored";
    EXPECT_EQ(got.pointsConceded, want.pointsConceded) << "points conceded";
    EXPECT_EQ(got.recentWinRate, want.recentWinRate) << "win rate series";
}

// Simulated sessions: who plays, how many matches, and by which rules.
const char* const kSessions[] = {
    "--seed 301 --matches 20 --human ladder jog=Ana",
    "--seed 302 --matches 15 --human random jog=Ana TipoJogo=2 TipoRegra=2 PontosLimit=60",
    "--seed 303 --matches 10 --human ladder jog=Ana TipoRegra=2 PontosLimit=50 TipoInicio=3",
    "--seed 304 --matches 20 --human random jog=Ana TipoJogo=2 SentidoHorario=False",
    "--seed 305 --matches 6 --human ladder jog=Bia TipoInicio=2 FecharSoNoNatural=False",
};

class SimulatedStatistics : public ::testing::Test {
protected:
    // Plays every session into the database in `folder`, with `extra` options,
    // and reads the logs.
    LoggedMatches play(const QTemporaryDir& folder, const std::string& extra) {
        LoggedMatches logged;
        for (const char* session : kSessions) {
            const std::string args = std::string("--log ") + extra + " --stats-db " +
                                     folder.path().toStdString() + " " + session;
            const SimRun run = runSim(args);
            EXPECT_EQ(run.status, 0) << args;
            logged.read(run.out);
        }
        return logged;
    }
};

TEST_F(SimulatedStatistics, EveryFigureIsTheOneCountedFromTheLog) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const LoggedMatches logged = play(folder, "");
    ASSERT_EQ(logged.count(), 71);
    store::GameDatabase database(folder.path());
    ASSERT_TRUE(database.isAvailable());
    for (const char* name : {"Ana", "Bia"}) {
        SCOPED_TRACE(name);
        const store::PlayerStatistics want = logged.statisticsFor(name);
        expectStatistics(database.statisticsFor(QString::fromLatin1(name)), want);
        EXPECT_GT(want.hands.won, 0);
        EXPECT_GT(want.hands.played, want.hands.won);
    }
    EXPECT_EQ(database.statisticsFor(QStringLiteral("Ana")).recentWinRate.size(), 50);
    EXPECT_EQ(database.playerNames(), (QStringList{QStringLiteral("Bia"), QStringLiteral("Ana")}));
    EXPECT_FALSE(database.loadSavedMatch().has_value());
}

TEST_F(SimulatedStatistics, MatchesRestoredAtEveryPointAreCountedOnce) {
    QTemporaryDir straightFolder;
    QTemporaryDir restoredFolder;
    ASSERT_TRUE(straightFolder.isValid() && restoredFolder.isValid());
    const LoggedMatches straight = play(straightFolder, "");
    const LoggedMatches restored = play(restoredFolder, "--resume-check");
    ASSERT_EQ(restored.count(), straight.count());
    store::GameDatabase database(restoredFolder.path());
    for (const char* name : {"Ana", "Bia"}) {
        SCOPED_TRACE(name);
        expectStatistics(database.statisticsFor(QString::fromLatin1(name)),
                         straight.statisticsFor(name));
    }
    EXPECT_FALSE(database.loadSavedMatch().has_value());
}

}  // namespace
}  // namespace lajota::testing
