#pragma once

#include <QLine>
#include <QString>
#include <vector>

#include "store/player_statistics.h"

class QLabel;
class QWidget;

namespace lajota::dialogs {

class WinRateChart;

// Where the statistics window's three lower columns stand, in pixels: the
// left one, the middle one, and the chart's, which ends at `right`.
struct StatisticsColumns {
    int left = 0;
    int leftEnd = 0;
    int middle = 0;
    int middleEnd = 0;
    int chart = 0;
    int right = 0;
};

// A band of the statistics window, in its three columns: "Ajuda" (the hints
// used over the ended matches, in all and per match, and the matches played
// with help), "Avaliação" (the mean precision of the rated matches and how
// many they are), and "Precisão", a chart of the precision of each of the last
// rated matches. Its labels are children of the window.
//
// Object names: "hintsUsed", "hintsPerMatch", "matchesWithHelp",
// "averagePrecision", "ratedMatches", "precisionSpan", "precisionChart".
class HelpAndPrecisionFigures {
public:
    static constexpr int kHeight = 120;

    HelpAndPrecisionFigures(QWidget& window, const StatisticsColumns& columns, int top);

    void show(const store::PlayerStatistics& statistics);
    // The faint rules under its rows, in the window's coordinates.
    const std::vector<QLine>& rules() const { return m_rules; }

    // "0,4" hints a match with one decimal, a dash without matches; a
    // precision in percent with one decimal, a dash when none is known.
    static QString perMatchText(int hints, int matches);
    static QString precisionText(int ratedMatches, double precision);
    static QString emptyChartText();

private:
    QLabel* m_hintsUsed;
    QLabel* m_hintsPerMatch;
    QLabel* m_matchesWithHelp;
    QLabel* m_averagePrecision;
    QLabel* m_ratedMatches;
    QLabel* m_span;
    WinRateChart* m_chart;
    std::vector<QLine> m_rules;
};

}  // namespace lajota::dialogs
