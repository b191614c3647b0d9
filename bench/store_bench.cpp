// Speed of the game database: saving the match at a waiting point, opening a
// large file, and the statistics window's queries over 10,000 matches.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <array>
#include <cstdio>

#include "store/game_database.h"

namespace {

using namespace lajota::store;

constexpr int kStoredMatches = 10'000;
constexpr int kHandsPerMatch = 6;
const QString kPlayer = QStringLiteral("Ana");

// A small fixed sequence of numbers, so that every run stores the same rows.
class Sequence {
public:
    int next(int bound) {
        m_state = m_state * 1103515245u + 12345u;
        return static_cast<int>((m_state >> 16) % static_cast<unsigned>(bound));
    }

private:
    unsigned m_state = 2024;
};

MatchRules rulesFor(int mode, int scoringRule) {
    MatchRules rules;
    rules.mode = mode;
    rules.scoringRule = scoringRule;
    rules.pointsLimit = scoringRule == 1 ? 4 : 100;
    return rules;
}

// One finished match of `kHandsPerMatch` hands, as the game records it.
void recordMatch(GameDatabase& database, const QString& name, Sequence& sequence,
                 QDateTime& clock) {
    constexpr std::array kEndings = {HandEnding::Simple,    HandEnding::Carroca,
                                     HandEnding::LaELo,     HandEnding::Crossed,
                                     HandEnding::ClosedWon, HandEnding::ClosedTied};
    MatchRow match;
    match.startedAt = clock;
    match.humanName = name;
    match.rules = rulesFor(1 + sequence.next(2), 1 + sequence.next(2));
    match.seatNames = {name, QStringLiteral("Oraldo"), QStringLiteral("Lirena"),
                       QStringLiteral("Ceniro")};
    match.id = database.beginMatch(match).value_or(0);
    SeatScores scores{};
    for (int number = 1; number <= kHandsPerMatch; ++number) {
        clock = clock.addSecs(120);
        HandRow hand;
        hand.matchId = match.id;
        hand.handNumber = number;
        hand.playedAt = clock;
        hand.humanName = name;
        hand.rules = match.rules;
        hand.seatNames = match.seatNames;
        hand.ending = kEndings[static_cast<std::size_t>(sequence.next(kEndings.size()))];
        hand.winnerSeat = hand.ending == HandEnding::ClosedTied ? -1 : sequence.next(4);
        hand.points = hand.winnerSeat < 0 ? 0 : 1 + sequence.next(40);
        if (hand.winnerSeat >= 0) scores[static_cast<std::size_t>(hand.winnerSeat)] += hand.points;
        hand.scoresAfter = scores;
        database.recordHand(hand);
    }
    clock = clock.addSecs(60);
    match.endedAt = clock;
    match.finalScores = scores;
    match.winnerSeat = sequence.next(4);
    match.humanSideWon = match.winnerSeat == 0;
    database.recordMatch(match);
}

// A saved match at a waiting point: about 10 KB of state.
SavedMatch waitingPoint() {
    SavedMatch match;
    match.matchId = 1;
    match.humanName = kPlayer;
    match.seatNames = {kPlayer, QStringLiteral("Oraldo"), QStringLiteral("Lirena"),
                       QStringLiteral("Ceniro")};
    match.scores = {2, 1, 3, 0};
    match.state.resize(10 * 1024);
    Sequence sequence;
    for (char& byte : match.state) byte = static_cast<char>(sequence.next(256));
    return match;
}

void saveAtWaitingPoint(benchmark::State& state) {
    QTemporaryDir folder;
    GameDatabase database(folder.path());
    SavedMatch match = waitingPoint();
    int turn = 0;
    for (auto _ : state) {
        match.scores[0] = ++turn;  // each save differs from the one before
        if (!database.saveMatch(match)) state.SkipWithError("saveMatch failed");
    }
}

// What the statistics window reads when it opens: the names and one name's figures.
void openStatisticsWindow(benchmark::State& state, const QString* folder) {
    GameDatabase database(*folder);
    for (auto _ : state) {
        benchmark::DoNotOptimize(database.playerNames());
        const PlayerStatistics statistics = database.statisticsFor(kPlayer);
        if (statistics.matches.played != kStoredMatches) state.SkipWithError("rows missing");
        benchmark::DoNotOptimize(statistics);
    }
}

// Opening the large file at start-up, its integrity check included.
void openLargeDatabase(benchmark::State& state, const QString* folder) {
    for (auto _ : state) {
        GameDatabase database(*folder);
        if (database.outcome() != OpenOutcome::Ok) state.SkipWithError("open failed");
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    // The large file: 10,000 matches of the player and a few of two others.
    QTemporaryDir large;
    const QString folder = large.path();
    {
        GameDatabase database(folder);
        Sequence sequence;
        QDateTime clock(QDate(2020, 1, 1), QTime(12, 0), Qt::UTC);
        for (int match = 0; match < kStoredMatches; ++match) {
            recordMatch(database, kPlayer, sequence, clock);
            if (match % 100 == 0) {
                recordMatch(database, QStringLiteral("Bruno"), sequence, clock);
                recordMatch(database, QStringLiteral("Carla"), sequence, clock);
            }
        }
    }

    benchmark::RegisterBenchmark("saveMatch/10KB", saveAtWaitingPoint)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(10)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("statisticsWindow/10000matches", openStatisticsWindow, &folder)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("openDatabase/10000matches", openLargeDatabase, &folder)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
