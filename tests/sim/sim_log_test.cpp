// Runs lajota-sim over thousands of seeded matches under every combination of
// the rules and checks the invariants of the table from its JSON log.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/sim/sim_process.h"

namespace {

using nlohmann::json;

using lajota::testing::runSim;
using RunOutput = lajota::testing::SimRun;

std::string canonical(const std::string& code) {
    if (code.size() != 2) return code;
    return code[0] <= code[1] ? code : std::string{code[1], code[0]};
}

bool fits(const std::string& code, int value) {
    return code.find(static_cast<char>('0' + value)) != std::string::npos;
}

// Follows one simulator log and records every broken invariant.
class LogChecker {
public:
    std::vector<std::string> problems;
    int matches = 0;
    int deals = 0;
    int plays = 0;

    void check(const json& e) {
        const std::string ev = e.at("ev");
        if (ev == "match") onMatch(e);
        if (ev == "deal") onDeal(e);
        if (ev == "play") onPlay(e);
        if (ev == "pass") onPass(e);
        if (ev == "score") onScore(e);
        if (ev == "hand_end") onHandEnd(e);
        if (ev == "match_end") onMatchEnd(e);
    }

    // Checks each line of a log in turn; stops at a line that is not JSON and
    // gives it back.
    std::optional<std::string> checkLog(const std::string& log) {
        std::size_t start = 0;
        while (start < log.size()) {
            const std::size_t end = log.find('\n', start);
            const auto line = log.substr(start, end - start);
            start = end == std::string::npos ? log.size() : end + 1;
            const json event = json::parse(line, nullptr, false);
            if (event.is_discarded()) return line;
            check(event);
        }
        return std::nullopt;
    }

    void finish() {
        if (matchOpen && limitReached) fail("a seat reached the limit but the match did not end");
    }

private:
    int limit = 0;
    bool pairs = false;
    bool onlyNatural = false;
    bool matchOpen = false;
    bool limitReached = false;
    std::array<int, 4> placar{};
    std::array<std::multiset<std::string>, 4> hands;
    std::set<std::string> table;
    int requerA = 6, requerB = 6;
    int passesInARow = 0;
    bool inHand = false;

    int tableCount(int value) const {
        return static_cast<int>(std::count_if(
            table.begin(), table.end(), [&](const std::string& c) { return fits(c, value); }));
    }

    void fail(const std::string& what) {
        if (problems.size() < 20)
            problems.push_back("match " + std::to_string(matches) + ": " + what);
    }

    void onMatch(const json& e) {
        if (matchOpen) fail("a match started before the last one ended");
        ++matches;
        matchOpen = true;
        limitReached = false;
        limit = e.at("settings").at("PontosLimit");
        pairs = e.at("settings").at("TipoJogo") == 2;
        onlyNatural = e.at("settings").at("FecharSoNoNatural");
        placar = {0, 0, 0, 0};
        if (e.at("names").size() != 4) fail("match event without four names");
    }

    void onDeal(const json& e) {
        ++deals;
        if (limitReached) fail("a hand was dealt after a seat reached the limit");
        std::set<std::string> all;
        for (int seat = 0; seat < 4; ++seat) {
            hands[seat].clear();
            const auto& hand = e.at("hands").at(seat);
            if (hand.size() != 7) fail("a seat was not dealt seven tiles");
            for (const auto& code : hand) {
                const std::string c = code;
                if (c.size() != 2 || c[0] > c[1] || c[1] > '6') fail("bad tile code " + c);
                hands[seat].insert(c);
                all.insert(c);
            }
        }
        if (all.size() != 28) fail("a deal without 28 distinct tiles");
        table.clear();
        requerA = requerB = 6;
        passesInARow = 0;
        inHand = true;
    }

    void onPlay(const json& e) {
        ++plays;
        const int seat = e.at("seat");
        const std::string tile = e.at("tile");
        const std::string end = e.at("end");
        const std::string key = canonical(tile);
        const auto held = hands[seat].find(key);
        if (held == hands[seat].end()) {
            fail("seat " + std::to_string(seat) + " laid " + tile + " it does not hold");
            return;
        }
        const bool lastTile = hands[seat].size() == 1;
        hands[seat].erase(held);
        if (onlyNatural && !end.empty() && !lastTile && fits(tile, requerA) &&
            fits(tile, requerB)) {
            // Closing the game is allowed only when the covered value is played out too.
            const int other = end == "A" ? requerB : requerA;
            const int covered = end == "A" ? requerA : requerB;
            if (tableCount(other) >= 6 && tableCount(covered) < 6)
                fail("seat " + std::to_string(seat) + " closed the game off the natural with " +
                     tile);
        }
        if (!table.insert(key).second) fail(tile + " laid twice");
        const int a = tile[0] - '0', b = tile[1] - '0';
        if (end.empty()) {
            if (!table.empty() && table.size() != 1) fail("an opening tile on a laid table");
            requerA = a;
            requerB = b;
        } else {
            int& open = end == "A" ? requerA : requerB;
            if (!fits(tile, open)) fail(tile + " does not fit end " + end);
            open = a == open ? b : a;
        }
        const auto& ends = e.at("ends");
        if (ends.at(0) != requerA || ends.at(1) != requerB)
            fail("ends after " + tile + " are wrong");
        if (canonical(e.at("drawn")) != key) fail("drawn code is another tile");
        passesInARow = 0;
        // Every tile is in exactly one place.
        std::size_t inHands = 0;
        for (const auto& h : hands) inHands += h.size();
        if (inHands + table.size() != 28) fail("tiles lost or duplicated");
    }

    void onPass(const json& e) {
        const int seat = e.at("seat");
        for (const auto& code : hands[seat]) {
            if (fits(code, requerA) || fits(code, requerB))
                fail("seat " + std::to_string(seat) + " passed holding " + code);
        }
        ++passesInARow;
    }

    void onScore(const json& e) {
        std::array<int, 4> now{};
        for (int seat = 0; seat < 4; ++seat) now[seat] = e.at("placar").at(seat);
        for (int seat = 0; seat < 4; ++seat) {
            if (now[seat] < placar[seat] && now != std::array<int, 4>{0, 0, 0, 0})
                fail("a score went down");
        }
        if (pairs && (now[0] != now[2] || now[1] != now[3])) fail("partners' scores differ");
        placar = now;
        limitReached = *std::max_element(now.begin(), now.end()) >= limit;
    }

    void onHandEnd(const json& e) {
        const std::string kind = e.at("kind");
        if ((kind == "closed_won" || kind == "closed_tied") && passesInARow != 4)
            fail("a hand closed without four passes in a row");
        if (kind != "closed_won" && kind != "closed_tied") {
            const int seat = e.at("seat");
            if (!hands[seat].empty()) fail("a seat went out holding tiles");
        }
        inHand = false;
    }

    void onMatchEnd(const json& e) {
        if (!limitReached) fail("the match ended before a seat reached the limit");
        const int winner = e.at("winner");
        if (placar[winner] != *std::max_element(placar.begin(), placar.end()))
            fail("the winner is not the highest score");
        if (e.at("ranking").size() != 4) fail("the ranking does not list four seats");
        matchOpen = false;
        limitReached = false;
    }
};

TEST(SimInvariants, ThousandsOfSeededMatchesAcrossAllSettings) {
    LogChecker checker;
    int configuration = 0;
    int matchesAsked = 0;
    for (int tipoJogo : {1, 2})
        for (int tipoRegra : {1, 2})
            for (int tipoInicio : {1, 2, 3})
                for (const char* horario : {"True", "False"})
                    for (const char* natural : {"True", "False"})
                        for (const char* human : {"ladder", "random"}) {
                            const int limit = tipoRegra == 1 ? 4 + configuration % 7
                                                             : 50 * (1 + configuration % 5);
                            const int matches = 21;
                            matchesAsked += matches;
                            const std::string args =
                                "--log --seed " + std::to_string(1000 + configuration) +
                                " --matches " + std::to_string(matches) + " --human " + human +
                                " TipoJogo=" + std::to_string(tipoJogo) +
                                " TipoRegra=" + std::to_string(tipoRegra) +
                                " TipoInicio=" + std::to_string(tipoInicio) +
                                " SentidoHorario=" + horario + " FecharSoNoNatural=" + natural +
                                " PontosLimit=" + std::to_string(limit);
                            ++configuration;
                            const RunOutput output = runSim(args);
                            ASSERT_EQ(output.status, 0) << args;
                            const std::optional<std::string> notJson = checker.checkLog(output.out);
                            ASSERT_FALSE(notJson) << "not JSON: " << *notJson;
                            checker.finish();
                            ASSERT_TRUE(checker.problems.empty()) << args << "\n"
                                                                  << checker.problems.front();
                        }
    EXPECT_GE(matchesAsked, 2000);
    EXPECT_EQ(checker.matches, matchesAsked);
    EXPECT_GT(checker.plays, checker.deals * 10);
}

// The rules' 48 combinations with Fácil and Difícil seats, the human's seat
// too: every tile laid is held and fits, a seat passes only without a fitting
// tile, the closing rule holds, and the matches end as they must.
TEST(SimInvariants, FacilAndDificilSeatsPlayOnlyLegalMovesUnderEveryRuleCombination) {
    LogChecker checker;
    int configuration = 0;
    for (int tipoJogo : {1, 2})
        for (int tipoRegra : {1, 2})
            for (int tipoInicio : {1, 2, 3})
                for (const char* horario : {"True", "False"})
                    for (const char* natural : {"True", "False"}) {
                        const char* seating = configuration % 2 == 0
                                                  ? "--human dificil --levels dificil,facil,dificil"
                                                  : "--human facil --levels dificil,dificil,normal";
                        const std::string args =
                            "--log --seed " + std::to_string(5000 + configuration) +
                            " --matches 2 --samples 20 " + seating +
                            " TipoJogo=" + std::to_string(tipoJogo) +
                            " TipoRegra=" + std::to_string(tipoRegra) +
                            " TipoInicio=" + std::to_string(tipoInicio) +
                            " SentidoHorario=" + horario + " FecharSoNoNatural=" + natural +
                            (tipoRegra == 2 ? " PontosLimit=50" : "");
                        ++configuration;
                        const RunOutput output = runSim(args);
                        ASSERT_EQ(output.status, 0) << args;
                        const std::optional<std::string> notJson = checker.checkLog(output.out);
                        ASSERT_FALSE(notJson) << "not JSON: " << *notJson;
                        checker.finish();
                        ASSERT_TRUE(checker.problems.empty()) << args << "\n"
                                                              << checker.problems.front();
                    }
    EXPECT_EQ(configuration, 48);
    EXPECT_EQ(checker.matches, 2 * 48);
    EXPECT_GT(checker.plays, checker.deals * 10);
}

TEST(SimRuns, DificilRepeatsForTheSameSeed) {
    const std::string args =
        " --matches 2 --samples 50 --human dificil --levels dificil,facil,dificil";
    const RunOutput first = runSim("--log --seed 31" + args);
    const RunOutput second = runSim("--log --seed 31" + args);
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(first.out, second.out);
    EXPECT_NE(first.out, runSim("--log --seed 32" + args).out);
}

TEST(SimRuns, TheClassicDificilIsASeparateLevelThatRepeatsForTheSameSeed) {
    const std::string seats = " --human dificil-classic --levels dificil-classic,normal,dificil";
    const std::string args = "--log --seed 33 --matches 2 --samples 50 TipoJogo=2";
    const RunOutput classic = runSim(args + seats);
    ASSERT_EQ(classic.status, 0);
    EXPECT_EQ(classic.out, runSim(args + seats).out);
    const RunOutput reading = runSim(args + " --human dificil --levels dificil,normal,dificil");
    ASSERT_EQ(reading.status, 0);
    EXPECT_NE(classic.out, reading.out);
    // Another play model reads the plays otherwise.
    EXPECT_NE(
        reading.out,
        runSim(args + " --human dificil --levels dificil,normal,dificil --play-model 0,2,0.1").out);
}

TEST(SimRuns, SummaryGivesWinsWithIntervalsPointsAndDecisionTimes) {
    const RunOutput output =
        runSim("--seed 3 --matches 40 --samples 20 --levels dificil,normal,facil");
    ASSERT_EQ(output.status, 0);
    const auto lineAfter = [&](const std::string& label) {
        const auto at = output.out.find(label);
        if (at == std::string::npos) return std::string();
        return output.out.substr(at + label.size(), output.out.find('\n', at) - at - label.size());
    };
    // "0 25.0 % [14.2, 40.2], 1 ...": each share inside its interval, the four adding up.
    const std::string seats = lineAfter("match wins per seat (95 % interval):");
    ASSERT_FALSE(seats.empty()) << output.out;
    double total = 0;
    int seat = 0;
    for (std::size_t at = 0; seat < 4; ++seat) {
        double share = 0, low = 0, high = 0;
        int which = -1;
        ASSERT_EQ(
            std::sscanf(seats.c_str() + at, " %d %lf %% [%lf, %lf]", &which, &share, &low, &high),
            4)
            << seats;
        EXPECT_EQ(which, seat);
        EXPECT_LE(low, share);
        EXPECT_LE(share, high);
        EXPECT_GT(high - low, 1.0);
        total += share;
        at = seats.find(']', at) + 2;  // past "], "
    }
    EXPECT_NEAR(total, 100.0, 0.3);
    EXPECT_FALSE(lineAfter("match wins per pair (95 % interval): 0+2 ").empty());
    EXPECT_FALSE(lineAfter("points per hand per side:").empty());
    const std::string times = lineAfter("Difícil time per decision: median ");
    double median = 0, p99 = 0;
    long decisions = 0;
    ASSERT_EQ(std::sscanf(times.c_str(), "%lf ms, 99th percentile %lf ms over %ld", &median, &p99,
                          &decisions),
              3)
        << times;
    EXPECT_LE(median, p99);
    EXPECT_GT(decisions, 100);
}

TEST(SimRuns, SameSeedSameGame) {
    const RunOutput first = runSim("--log --seed 77 --matches 3 TipoJogo=2");
    const RunOutput second = runSim("--log --seed 77 --matches 3 TipoJogo=2");
    ASSERT_EQ(first.status, 0);
    EXPECT_EQ(first.out, second.out);
    const RunOutput other = runSim("--log --seed 78 --matches 3 TipoJogo=2");
    EXPECT_NE(first.out, other.out);
}

TEST(SimRuns, SummaryEndsWithTheSpeed) {
    const RunOutput output = runSim("--seed 3 --matches 20");
    ASSERT_EQ(output.status, 0);
    EXPECT_NE(output.out.find("matches: 20\n"), std::string::npos);
    const auto last = output.out.rfind("speed: ");
    ASSERT_NE(last, std::string::npos);
    const std::string tail = " hands/s\n";
    ASSERT_GE(output.out.size(), tail.size());
    EXPECT_EQ(output.out.substr(output.out.size() - tail.size()), tail);
    EXPECT_GT(std::stod(output.out.substr(last + 7)), 0.0);
}

TEST(SimRuns, SettingsAndNamesReachTheMatch) {
    const RunOutput output =
        runSim("--log --seed 9 --matches 1 TipoRegra=2 jog=Ana cpu2=Bia SentidoHorario=falso");
    ASSERT_EQ(output.status, 0);
    const json match = json::parse(output.out.substr(0, output.out.find('\n')));
    EXPECT_EQ(match.at("ev"), "match");
    EXPECT_EQ(match.at("settings").at("TipoRegra"), 2);
    EXPECT_EQ(match.at("settings").at("PontosLimit"), 100);  // the pip-count rule's default
    EXPECT_EQ(match.at("settings").at("SentidoHorario"), false);
    EXPECT_EQ(match.at("names"), json::parse(R"(["Ana","Oraldo","Bia","Ceniro"])"));
}

TEST(SimRuns, BadArgumentsPlayNothingAndExitWithTwo) {
    const char* cases[] = {
        "--frobnicate",
        "--seed",
        "--seed abc",
        "--matches 0",
        "--matches x",
        "--human genius",
        "Nonsense=1",
        "PontosLimit=abc",
        "TipoJogo=",
        "stray",
        "--levels dificil",
        "--levels a,b,c",
        "--levels normal,normal,normal,normal",
        "--levels",
        "--samples 0",
        "--samples x",
        "--levels dificil-classic,normal",
        "--human dificil-modern",
        "--play-model",
        "--play-model 4,3",
        "--play-model 4,0,0.2",
        "--play-model 4,3,1.5",
        "--play-model 4,3,0.2,1",
        "--play-model a,3,0.2",
        "--stats-db",
        "--review-deals 0",
        "--review-threads x",
        "--review --resume-check",
    };
    for (const char* args : cases) {
        const RunOutput output = runSim(args);
        EXPECT_EQ(output.status, 2) << args;
        EXPECT_TRUE(output.out.empty()) << args;
    }
}

}  // namespace
