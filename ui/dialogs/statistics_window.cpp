#include "ui/dialogs/statistics_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <utility>

#include "store/game_database.h"
#include "ui/art/colours.h"
#include "ui/dialogs/bold_font.h"
#include "ui/dialogs/centre_over_parent.h"
#include "ui/dialogs/confirmation_box.h"
#include "ui/dialogs/name_list.h"
#include "ui/dialogs/title_strip_drag.h"
#include "ui/dialogs/win_rate_chart.h"

namespace lajota::dialogs {

namespace {

using store::HandTally;
using store::PlayerStatistics;
using store::WinTally;

// The window's measures, in pixels.
constexpr int kWidth = 640;
constexpr int kStripHeight = 44;
constexpr int kPanelMargin = 10;  // beside the panel
constexpr int kPanelGap = 6;      // between the title strip and the panel
constexpr int kPlateGap = 8;      // above and below the plates
constexpr int kPlateHeight = 26;
constexpr int kOkPlateWidth = 56;
constexpr int kClearPlateWidth = 158;
constexpr int kPlateInset = 10;  // between a plate and the window's side
constexpr int kLeft = 28;        // where the figures' captions begin
constexpr int kRight = 612;      // where the last column ends

// The name row, and the table of matches below it.
constexpr int kNameTop = 62;
constexpr QRect kNameList{104, kNameTop, 250, 22};
constexpr int kTableTop = 96;
constexpr int kRowHeight = 19;
constexpr int kTableColumns[] = {356, 484, kRight};  // where each column ends
constexpr int kTableColumnWidth = 120;

// Under the table, three columns: the hands, the runs and the points, the chart.
constexpr int kLowerTop = 226;
constexpr int kLineHeight = 18;
constexpr int kGroupGap = 8;  // between the runs and the points
constexpr int kHandsRight = 214;
constexpr int kMiddleLeft = 232;
constexpr int kMiddleRight = 386;
constexpr int kChartLeft = 404;
constexpr int kChartHeight = 96;
constexpr int kPanelBottom = 352;

// Without a database: a narrow window with the notice alone.
constexpr int kNoticeWidth = 400;
constexpr int kNoticeHeight = 70;

constexpr qreal kCaptionPoints = 9;
constexpr qreal kHeadingPoints = 9.75;
constexpr qreal kSpanPoints = 7.5;
constexpr qreal kCommandPoints = 11.25;

using art::kLightGrey;
const QColor kCream{0xf4, 0xec, 0xd6};
using art::kGold;

// A plain-text label in the given colour.
QLabel* caption(const QString& text, const QRect& place, qreal points, const QColor& colour,
                Qt::Alignment alignment, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(arialBold(points));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setGeometry(place);
    return label;
}

QLabel* rowCaption(const QString& text, const QRect& place, QWidget* parent) {
    return caption(text, place, kCaptionPoints, kLightGrey, Qt::AlignLeft, parent);
}

QLabel* heading(const QString& text, const QRect& place, Qt::Alignment alignment, QWidget* parent) {
    return caption(text, place, kHeadingPoints, kGold, alignment, parent);
}

// How many matches the chart covers, beside its heading.
QString chartSpan(qsizetype matches) {
    if (matches == 0) return {};
    if (matches == 1) return QCoreApplication::translate("StatisticsWindow", "última partida");
    return QCoreApplication::translate("StatisticsWindow", "últimas %1 partidas").arg(matches);
}

// The rows of the table of matches: its object name, its caption, its tally.
struct MatchFigures {
    const char* name;
    const char* caption;
    WinTally PlayerStatistics::*tally;
};

constexpr MatchFigures kMatchRows[] = {
    {"matches", QT_TRANSLATE_NOOP("StatisticsWindow", "Total"), &PlayerStatistics::matches},
    {"individual", QT_TRANSLATE_NOOP("StatisticsWindow", "Individual"),
     &PlayerStatistics::individual},
    {"pairs", QT_TRANSLATE_NOOP("StatisticsWindow", "Duplas"), &PlayerStatistics::pairs},
    {"goingOutRule", QT_TRANSLATE_NOOP("StatisticsWindow", "Pontos por batida"),
     &PlayerStatistics::goingOutRule},
    {"pipCountRule", QT_TRANSLATE_NOOP("StatisticsWindow", "Contagem de pintas"),
     &PlayerStatistics::pipCountRule},
};

// The hands won, by the way they ended.
struct HandFigures {
    const char* name;
    const char* caption;
    int HandTally::*count;
};

constexpr HandFigures kHandRows[] = {
    {"handsSimple", QT_TRANSLATE_NOOP("StatisticsWindow", "Simples"), &HandTally::simple},
    {"handsCarroca", QT_TRANSLATE_NOOP("StatisticsWindow", "Carroção"), &HandTally::carroca},
    {"handsLaELo", QT_TRANSLATE_NOOP("StatisticsWindow", "Lá e lô"), &HandTally::laELo},
    {"handsCrossed", QT_TRANSLATE_NOOP("StatisticsWindow", "Cruzada"), &HandTally::crossed},
    {"handsClosed", QT_TRANSLATE_NOOP("StatisticsWindow", "Jogo fechado"), &HandTally::closed},
};

}  // namespace

namespace {

// The figures are written as the language in force writes numbers.
QLocale figuresLocale() {
    return QLocale(QCoreApplication::translate("StatisticsWindow", "pt_BR"));
}

}  // namespace

QString StatisticsWindow::countText(qint64 count) {
    return figuresLocale().toString(count);
}

QString StatisticsWindow::rateText(const WinTally& tally) {
    if (tally.played == 0) return QStringLiteral("–");
    return figuresLocale().toString(100 * tally.rate(), 'f', 1) + QStringLiteral("%");
}

QString StatisticsWindow::noticeText() {
    return QCoreApplication::translate("StatisticsWindow",
                                       "As estatísticas não estão disponíveis.");
}

StatisticsWindow::StatisticsWindow(store::GameDatabase& database, const QString& playerName,
                                   QWidget* parent)
    : PaintedBox(parent), m_database(database) {
    setWindowTitle(QStringLiteral("Lajota"));
    setFocusPolicy(Qt::StrongFocus);
    m_frame.stripHeight = kStripHeight;

    if (m_database.isAvailable()) {
        buildFigures(playerName);
    } else {
        buildNotice();
    }
    buildCommands();
    m_frame.size = size();

    // Drawing the frame takes about as long as reading the figures of many
    // matches; the two are done side by side.
    m_pendingBackground =
        std::async(std::launch::async, drawStatisticsFrame, m_frame, devicePixelRatioF());
    if (m_database.isAvailable()) showFigures();

    new TitleStripDrag(this, kStripHeight);
    centreOverParent(this);
}

void StatisticsWindow::buildCommands() {
    // "OK" at the right end under the panel; "Zerar estatísticas" at the left.
    const int platesTop = m_frame.panel.bottom() + 1 + kPlateGap;
    m_frame.okPlate =
        QRect(width() - kPlateInset - kOkPlateWidth, platesTop, kOkPlateWidth, kPlateHeight);
    m_ok = makePlateCommand(QCoreApplication::translate("StatisticsWindow", "OK"),
                            QStringLiteral("ok"), m_frame.okPlate, kCommandPoints, this);
    onClick(m_ok, this, &QDialog::accept);
    if (m_database.isAvailable()) {
        m_frame.clearPlate = QRect(kPlateInset, platesTop, kClearPlateWidth, kPlateHeight);
        m_clear =
            makePlateCommand(QCoreApplication::translate("StatisticsWindow", "Zerar estatísticas"),
                             QStringLiteral("clear"), m_frame.clearPlate, kCommandPoints, this);
        onClick(m_clear, this, &StatisticsWindow::askToClear);
    }
    setFixedSize(width(), platesTop + kPlateHeight + kPlateGap);
}

void StatisticsWindow::buildNotice() {
    resize(kNoticeWidth, 0);
    m_frame.panel = QRect(kPanelMargin, kStripHeight + kPanelGap, kNoticeWidth - 2 * kPanelMargin,
                          kNoticeHeight);
    QLabel* notice =
        caption(noticeText(), m_frame.panel, kHeadingPoints, kLightGrey, Qt::AlignHCenter, this);
    notice->setObjectName(QStringLiteral("notice"));
    notice->setWordWrap(true);
}

void StatisticsWindow::buildFigures(const QString& playerName) {
    resize(kWidth, 0);
    m_frame.panel = QRect(QPoint(kPanelMargin, kStripHeight + kPanelGap),
                          QPoint(kWidth - kPanelMargin - 1, kPanelBottom));

    heading(QCoreApplication::translate("StatisticsWindow", "Jogador"),
            QRect(kLeft, kNameTop, kNameList.left() - kLeft, 22), Qt::AlignLeft, this);
    m_names = new NameList(this);
    m_names->setObjectName(QStringLiteral("playerList"));
    m_names->setGeometry(kNameList);
    m_names->setNames(playerName, m_database.playerNames());
    connect(m_names, &QComboBox::currentIndexChanged, this, &StatisticsWindow::showFigures);

    // The matches: a row for all of them, by mode and by scoring rule.
    const QString columnTitles[] = {
        QCoreApplication::translate("StatisticsWindow", "Partidas jogadas"),
        QCoreApplication::translate("StatisticsWindow", "Partidas ganhas"),
        QCoreApplication::translate("StatisticsWindow", "Aproveitamento")};
    for (int column = 0; column < 3; ++column) {
        const int right = kTableColumns[column];
        heading(columnTitles[column],
                QRect(right - kTableColumnWidth, kTableTop, kTableColumnWidth, kRowHeight),
                Qt::AlignRight, this);
    }
    int top = kTableTop + kRowHeight;
    for (const MatchFigures& row : kMatchRows) {
        rowCaption(QCoreApplication::translate("StatisticsWindow", row.caption),
                   QRect(kLeft, top, kTableColumns[0] - kTableColumnWidth - kLeft, kRowHeight),
                   this);
        const auto tally = row.tally;
        const auto cell = [top](int column) {
            return QRect(kTableColumns[column] - kTableColumnWidth, top, kTableColumnWidth,
                         kRowHeight);
        };
        const QString name = QString::fromLatin1(row.name);
        addFigure(name + QStringLiteral("Played"), cell(0),
                  [tally](const PlayerStatistics& s) { return countText((s.*tally).played); });
        addFigure(name + QStringLiteral("Won"), cell(1),
                  [tally](const PlayerStatistics& s) { return countText((s.*tally).won); });
        addFigure(name + QStringLiteral("Rate"), cell(2),
                  [tally](const PlayerStatistics& s) { return rateText(s.*tally); });
        m_frame.rules.emplace_back(kLeft, top + kRowHeight - 1, kRight, top + kRowHeight - 1);
        top += kRowHeight;
    }

    // The hands won, of those played, and by the way they ended.
    const auto line = [](int left, int right, int row) {
        return QRect(left, kLowerTop + row * kLineHeight, right - left, kLineHeight);
    };
    heading(QCoreApplication::translate("StatisticsWindow", "Mãos ganhas"),
            line(kLeft, kHandsRight, 0), Qt::AlignLeft, this);
    addFigure(QStringLiteral("handsWon"), line(kLeft, kHandsRight, 0),
              [](const PlayerStatistics& s) {
                  return QCoreApplication::translate("StatisticsWindow", "%1 de %2")
                      .arg(countText(s.hands.won), countText(s.hands.played));
              });
    int row = 1;
    for (const HandFigures& hand : kHandRows) {
        rowCaption(QCoreApplication::translate("StatisticsWindow", hand.caption),
                   line(kLeft, kHandsRight, row), this);
        const auto count = hand.count;
        addFigure(QString::fromLatin1(hand.name), line(kLeft, kHandsRight, row),
                  [count](const PlayerStatistics& s) { return countText(s.hands.*count); });
        m_frame.rules.emplace_back(kLeft, line(kLeft, kHandsRight, row).bottom(), kHandsRight,
                                   line(kLeft, kHandsRight, row).bottom());
        ++row;
    }

    // The runs of matches won, then, a little lower, the points.
    const auto middle = [&line, this](int at, int lower, const QString& text, const QString& name,
                                      std::function<QString(const PlayerStatistics&)> figure) {
        const QRect place = line(kMiddleLeft, kMiddleRight, at).translated(0, lower);
        rowCaption(text, place, this);
        addFigure(name, place, std::move(figure));
        m_frame.rules.emplace_back(kMiddleLeft, place.bottom(), kMiddleRight, place.bottom());
    };
    heading(QCoreApplication::translate("StatisticsWindow", "Vitórias seguidas"),
            line(kMiddleLeft, kMiddleRight, 0), Qt::AlignLeft, this);
    middle(1, 0, QCoreApplication::translate("StatisticsWindow", "Sequência atual"),
           QStringLiteral("currentRun"),
           [](const PlayerStatistics& s) { return countText(s.currentRun); });
    middle(2, 0, QCoreApplication::translate("StatisticsWindow", "Melhor sequência"),
           QStringLiteral("bestRun"),
           [](const PlayerStatistics& s) { return countText(s.bestRun); });
    heading(QCoreApplication::translate("StatisticsWindow", "Pontos"),
            line(kMiddleLeft, kMiddleRight, 3).translated(0, kGroupGap), Qt::AlignLeft, this);
    middle(4, kGroupGap, QCoreApplication::translate("StatisticsWindow", "Pontos marcados"),
           QStringLiteral("pointsScored"),
           [](const PlayerStatistics& s) { return countText(s.pointsScored); });
    middle(5, kGroupGap, QCoreApplication::translate("StatisticsWindow", "Pontos sofridos"),
           QStringLiteral("pointsConceded"),
           [](const PlayerStatistics& s) { return countText(s.pointsConceded); });

    // The chart of the win rate over the last matches.
    heading(QCoreApplication::translate("StatisticsWindow", "Aproveitamento"),
            line(kChartLeft, kRight, 0), Qt::AlignLeft, this);
    m_chartSpan = caption(QString(), line(kChartLeft, kRight, 0), kSpanPoints, kLightGrey,
                          Qt::AlignRight, this);
    m_chartSpan->setObjectName(QStringLiteral("chartSpan"));
    m_chart = new WinRateChart(this);
    m_chart->setObjectName(QStringLiteral("winRateChart"));
    m_chart->setGeometry(kChartLeft, kLowerTop + kLineHeight + 4, kRight - kChartLeft,
                         kChartHeight);
}

QLabel* StatisticsWindow::addFigure(const QString& name, const QRect& place,
                                    std::function<QString(const PlayerStatistics&)> text) {
    QLabel* label = caption(QString(), place, kCaptionPoints, kCream, Qt::AlignRight, this);
    label->setObjectName(name);
    m_figures.push_back({label, std::move(text)});
    return label;
}

QString StatisticsWindow::shownName() const {
    return m_names != nullptr ? m_names->currentText() : QString();
}

void StatisticsWindow::showFigures() {
    m_statistics = m_database.statisticsFor(shownName());
    for (const Figure& figure : m_figures) figure.label->setText(figure.text(m_statistics));
    m_chartSpan->setText(chartSpan(m_statistics.recentWinRate.size()));
    m_chart->setSeries(m_statistics.recentWinRate);
}

void StatisticsWindow::askToClear() {
    auto* question = new ConfirmationBox(
        QCoreApplication::translate(
            "StatisticsWindow",
            "Zerar as estatísticas de %1?\n\nAs partidas e as mãos deste nome serão "
            "apagadas; as dos outros nomes ficam como estão.")
            .arg(shownName()),
        this);
    question->setAttribute(Qt::WA_DeleteOnClose);
    connect(question, &QDialog::accepted, this, &StatisticsWindow::clearShownName);
    question->open();
}

void StatisticsWindow::clearShownName() {
    m_database.clearStatistics(shownName());
    showFigures();
}

QPixmap StatisticsWindow::drawBackground(qreal ratio) {
    if (m_pendingBackground.valid()) {
        QPixmap drawn = m_pendingBackground.get();
        if (!drawn.isNull() && qFuzzyCompare(drawn.devicePixelRatio(), ratio)) return drawn;
    }
    // Drawn here when the other thread could not, or the ratio has changed.
    return drawStatisticsFrame(m_frame, ratio);
}

}  // namespace lajota::dialogs
