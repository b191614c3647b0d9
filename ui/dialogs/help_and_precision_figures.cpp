#include "ui/dialogs/help_and_precision_figures.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>

#include "ui/art/colours.h"
#include "ui/dialogs/statistics_captions.h"
#include "ui/dialogs/win_rate_chart.h"

namespace lajota::dialogs {

namespace {

constexpr int kLineHeight = 18;
constexpr int kChartGap = 4;  // between the chart's heading and the chart

// Figures are written as the statistics window writes them.
QLocale figuresLocale() {
    return QLocale(QCoreApplication::translate("StatisticsWindow", "pt_BR"));
}

QString count(qint64 value) {
    return figuresLocale().toString(value);
}

}  // namespace

HelpAndPrecisionFigures::HelpAndPrecisionFigures(QWidget& window, const StatisticsColumns& columns,
                                                 int top) {
    const auto line = [top](int left, int right, int row) {
        return QRect(left, top + row * kLineHeight, right - left, kLineHeight);
    };
    // A captioned figure on a row of a column, with its rule under it.
    const auto row = [&](int left, int right, int at, const char* text, const char* name) {
        const QRect place = line(left, right, at);
        rowCaption(QCoreApplication::translate("StatisticsWindow", text), place, &window);
        m_rules.emplace_back(left, place.bottom(), right, place.bottom());
        return figureLabel(QString::fromLatin1(name), place, &window);
    };

    heading(QCoreApplication::translate("StatisticsWindow", "Ajuda"),
            line(columns.left, columns.leftEnd, 0), Qt::AlignLeft, &window);
    m_hintsUsed = row(columns.left, columns.leftEnd, 1,
                      QT_TRANSLATE_NOOP("StatisticsWindow", "Dicas usadas"), "hintsUsed");
    m_hintsPerMatch =
        row(columns.left, columns.leftEnd, 2,
            QT_TRANSLATE_NOOP("StatisticsWindow", "Dicas por partida"), "hintsPerMatch");
    m_matchesWithHelp =
        row(columns.left, columns.leftEnd, 3,
            QT_TRANSLATE_NOOP("StatisticsWindow", "Partidas com ajuda"), "matchesWithHelp");

    heading(QCoreApplication::translate("StatisticsWindow", "Avaliação"),
            line(columns.middle, columns.middleEnd, 0), Qt::AlignLeft, &window);
    m_averagePrecision =
        row(columns.middle, columns.middleEnd, 1,
            QT_TRANSLATE_NOOP("StatisticsWindow", "Precisão média"), "averagePrecision");
    m_ratedMatches =
        row(columns.middle, columns.middleEnd, 2,
            QT_TRANSLATE_NOOP("StatisticsWindow", "Partidas avaliadas"), "ratedMatches");

    heading(QCoreApplication::translate("StatisticsWindow", "Precisão"),
            line(columns.chart, columns.right, 0), Qt::AlignLeft, &window);
    m_span = caption(QString(), line(columns.chart, columns.right, 0), kSpanPoints, art::kLightGrey,
                     Qt::AlignRight, &window);
    m_span->setObjectName(QStringLiteral("precisionSpan"));
    m_chart = new WinRateChart(&window);
    m_chart->setObjectName(QStringLiteral("precisionChart"));
    m_chart->setEmptyText(emptyChartText());
    const int chartTop = top + kLineHeight + kChartGap;
    m_chart->setGeometry(columns.chart, chartTop, columns.right - columns.chart,
                         top + kHeight - chartTop);
}

void HelpAndPrecisionFigures::show(const store::PlayerStatistics& statistics) {
    m_hintsUsed->setText(count(statistics.hintsUsed));
    m_hintsPerMatch->setText(perMatchText(statistics.hintsUsed, statistics.matches.played));
    m_matchesWithHelp->setText(count(statistics.matchesWithHelp));
    m_averagePrecision->setText(
        precisionText(statistics.ratedMatches, statistics.averagePrecision));
    m_ratedMatches->setText(count(statistics.ratedMatches));
    const qsizetype charted = statistics.recentPrecision.size();
    m_span->setText(
        charted == 0 ? QString()
        : charted == 1
            ? QCoreApplication::translate("StatisticsWindow", "última partida")
            : QCoreApplication::translate("StatisticsWindow", "últimas %1 partidas").arg(charted));
    QList<double> shares;
    for (const double precision : statistics.recentPrecision) shares.append(precision / 100);
    m_chart->setSeries(shares);
}

QString HelpAndPrecisionFigures::perMatchText(int hints, int matches) {
    if (matches <= 0) return QStringLiteral("–");
    return figuresLocale().toString(static_cast<double>(hints) / matches, 'f', 1);
}

QString HelpAndPrecisionFigures::precisionText(int ratedMatches, double precision) {
    if (ratedMatches <= 0) return QStringLiteral("–");
    return figuresLocale().toString(precision, 'f', 1) + QStringLiteral("%");
}

QString HelpAndPrecisionFigures::emptyChartText() {
    return QCoreApplication::translate("StatisticsWindow", "Nenhuma partida avaliada ainda");
}

}  // namespace lajota::dialogs
