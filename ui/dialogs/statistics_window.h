#pragma once

#include <QPixmap>
#include <QString>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "store/player_statistics.h"
#include "ui/dialogs/help_and_precision_figures.h"
#include "ui/dialogs/painted_box.h"
#include "ui/dialogs/plate_command.h"
#include "ui/dialogs/statistics_frame.h"

class QLabel;

namespace lajota::store {
class GameDatabase;
}

namespace lajota::dialogs {

class NameList;
class WinRateChart;

// The statistics window ("Estatísticas"), in the look of the game's message
// box: a drawn frame with the title strip "Estatísticas" and the figures of one
// name on a felt panel. The name is chosen from a list of every name that has
// played, the given one first and chosen; choosing another shows its figures:
// the matches played and won with the win rate, in all and by mode and scoring
// rule; the current and best run of matches won; the hands won by the way they
// ended; the points scored and conceded; a chart of the win rate over the
// last matches; and under them the hints, the matches played with help and
// the precision (HelpAndPrecisionFigures). Names always show as plain text.
//
// "Zerar estatísticas" asks first, in the game's message-box look; "Sim"
// deletes the rows of the shown name, and nobody else's, and shows its figures
// again. "OK", Enter and Escape close the window. Without a database the window
// shows only a short notice and "OK". Dragging the title strip moves the window.
// It is modal, stands centred over its parent's window, and is opened with
// exec(); the database must outlive it.
//
// Object names: "playerList"; "<row>Played", "<row>Won" and "<row>Rate" for the
// rows "matches", "individual", "pairs", "goingOutRule" and "pipCountRule";
// "currentRun", "bestRun"; "handsWon" ("N de M", of the hands played),
// "handsSimple", "handsCarroca", "handsLaELo", "handsCrossed", "handsClosed";
// "pointsScored", "pointsConceded"; "chartSpan" (how many matches the chart
// covers: "últimas N partidas"), "winRateChart"; those of
// HelpAndPrecisionFigures;
// "clearCommand" and "clearShadow"; "okCommand" and "okShadow"; "notice"
// without a database.
class StatisticsWindow : public PaintedBox {
    Q_OBJECT

public:
    StatisticsWindow(store::GameDatabase& database, const QString& playerName,
                     QWidget* parent = nullptr);

    // The name whose figures are shown, and those figures as they were read.
    QString shownName() const;
    const store::PlayerStatistics& shownStatistics() const { return m_statistics; }

    // The texts the figures are shown in: whole numbers grouped in thousands
    // ("10.000"), a win rate in percent with one decimal ("66,7%"), and a dash
    // for the win rate of no match.
    static QString countText(qint64 count);
    static QString rateText(const store::WinTally& tally);
    static QString noticeText();

protected:
    QPixmap drawBackground(qreal ratio) override;

private:
    struct Figure {
        QLabel* label;
        std::function<QString(const store::PlayerStatistics&)> text;
    };

    void buildFigures(const QString& playerName);
    void buildNotice();
    void buildCommands();
    QLabel* addFigure(const QString& name, const QRect& place,
                      std::function<QString(const store::PlayerStatistics&)> text);
    void showFigures();
    void askToClear();
    void clearShownName();

    store::GameDatabase& m_database;
    store::PlayerStatistics m_statistics;
    NameList* m_names = nullptr;
    WinRateChart* m_chart = nullptr;
    QLabel* m_chartSpan = nullptr;
    std::unique_ptr<HelpAndPrecisionFigures> m_help;
    std::vector<Figure> m_figures;
    PlateCommand m_clear;
    PlateCommand m_ok;
    StatisticsFrame m_frame;
    // The drawn frame: drawn on a thread of its own while the figures are
    // read, and taken at the first painting.
    std::future<QPixmap> m_pendingBackground;
};

}  // namespace lajota::dialogs
