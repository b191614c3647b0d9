#include "ui/dialogs/win_rate_chart.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "ui/art/colours.h"
#include "ui/dialogs/bold_font.h"

namespace lajota::dialogs {

namespace {

// Room around the grid, in pixels: the scale's figures stand on the left.
constexpr qreal kScaleWidth = 34;
constexpr qreal kMargin = 9;
constexpr qreal kCornerRadius = 5;
constexpr qreal kDotRadius = 3;
constexpr int kGridSteps = 4;  // a line every 25 %

using art::kGold;
using art::kLightGrey;

QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

}  // namespace

WinRateChart::WinRateChart(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void WinRateChart::setSeries(const QList<double>& rates) {
    m_series = rates;
    update();
}

QString WinRateChart::emptyText() {
    return QCoreApplication::translate("WinRateChart", "Nenhuma partida concluída ainda");
}

QRectF WinRateChart::plotArea() const {
    return QRectF(rect()).adjusted(kScaleWidth, kMargin, -kMargin, -kMargin);
}

QList<QPointF> WinRateChart::points() const {
    const QRectF area = plotArea();
    const qsizetype count = m_series.size();
    QList<QPointF> points;
    points.reserve(count);
    for (qsizetype index = 0; index < count; ++index) {
        const double rate = std::clamp(m_series[index], 0.0, 1.0);
        const qreal x = count == 1 ? area.center().x()
                                   : area.left() + area.width() * static_cast<qreal>(index) /
                                                       static_cast<qreal>(count - 1);
        points.append(QPointF(x, area.bottom() - area.height() * rate));
    }
    return points;
}

void WinRateChart::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // The inset: the felt darkened, edged in faint gold.
    const QRectF inset = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(withAlpha(kGold, 110), 0.8));
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawRoundedRect(inset, kCornerRadius, kCornerRadius);

    if (m_series.isEmpty()) {
        painter.setFont(arialBold(9));
        painter.setPen(withAlpha(kLightGrey, 190));
        painter.drawText(QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin),
                         Qt::AlignCenter | Qt::TextWordWrap, emptyText());
        return;
    }

    // The grid and its scale; the limits a little stronger than the lines between.
    const QRectF area = plotArea();
    painter.setFont(arialBold(7));
    for (int step = 0; step <= kGridSteps; ++step) {
        const qreal y = area.bottom() - area.height() * step / kGridSteps;
        const bool limit = step == 0 || step == kGridSteps;
        painter.setPen(QPen(withAlpha(kLightGrey, limit ? 70 : 35), 0.8));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        if (step % 2 != 0) continue;
        painter.setPen(withAlpha(kLightGrey, 170));
        const QRectF figure(0, y - 8, kScaleWidth - 5, 16);
        painter.drawText(figure, Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(100 * step / kGridSteps) + QStringLiteral("%"));
    }

    const QList<QPointF> shown = points();
    if (shown.size() > 1) {
        // A faint wash of gold under the line, fading towards the foot.
        QPainterPath under;
        under.moveTo(shown.first().x(), area.bottom());
        for (const QPointF& point : shown) under.lineTo(point);
        under.lineTo(shown.last().x(), area.bottom());
        under.closeSubpath();
        QLinearGradient wash(area.topLeft(), area.bottomLeft());
        wash.setColorAt(0.0, withAlpha(kGold, 90));
        wash.setColorAt(1.0, withAlpha(kGold, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(wash);
        painter.drawPath(under);

        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kGold, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(shown.constData(), static_cast<int>(shown.size()));
    }

    // The last match's rate is marked.
    painter.setPen(QPen(QColor(60, 36, 6), 1));
    painter.setBrush(QColor(255, 234, 160));
    painter.drawEllipse(shown.last(), kDotRadius, kDotRadius);
}

}  // namespace lajota::dialogs
