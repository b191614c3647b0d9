// Speed of opening the statistics window over a large database: 10,000
// finished matches of six hands each for the player, and a few of two others.
// The window is made, shown and painted on the offscreen platform, as the menu
// command opens it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <array>

#include "store/game_database.h"
#include "ui/dialogs/statistics_window.h"

namespace {

using namespace lajota::store;
using lajota::dialogs::StatisticsWindow;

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

// One finished match of `kHandsPerMatch` hands, as the game records it.
void recordMatch(GameDatabase& database, const QString& name, Sequence& sequence,
                 QDateTime& clock) {
    constexpr std::array kEndings = {HandEnding::Simple,    HandEnding::Carroca,
                                     HandEnding::LaELo,     HandEnding::Crossed,
                                     HandEnding::ClosedWon, HandEnding::ClosedTied};
    MatchRow match;
    match.startedAt = clock;
    match.humanName = name;
    match.rules.mode = 1 + sequence.next(2);
    match.rules.scoringRule = 1 + sequence.next(2);
    match.rules.pointsLimit = match.rules.scoringRule == 1 ? 4 : 100;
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

// From the construction to the first painting done: the names and the
// player's figures read, every label and the chart laid out, the drawn frame
// made and the window painted.
void openStatisticsWindow(benchmark::State& state, const QString* folder) {
    GameDatabase database(*folder);
    for (auto _ : state) {
        StatisticsWindow window(database, kPlayer);
        window.show();
        window.repaint();
        QApplication::processEvents();
        if (window.shownStatistics().matches.played != kStoredMatches)
            state.SkipWithError("rows missing");
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Measured without a display unless a platform is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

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

    // The target is under 100 ms.
    benchmark::RegisterBenchmark("statisticsWindow/open/10000matches", openStatisticsWindow,
                                 &folder)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
