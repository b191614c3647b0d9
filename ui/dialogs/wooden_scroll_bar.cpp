#include "ui/dialogs/wooden_scroll_bar.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionSlider>

namespace lajota::dialogs {

namespace {

const QColor kOutline(0x2a, 0x18, 0x0a);
const QColor kGroove(0x3b, 0x24, 0x10);
const QColor kArrow(0xff, 0xf6, 0xe0);

void fillRounded(QPainter& painter, const QRectF& rect, const QColor& top, const QColor& bottom) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.setPen(kOutline);
    painter.setBrush(gradient);
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

void arrowButton(QPainter& painter, const QRect& rect, bool pointsLeft, bool pressed) {
    if (rect.isEmpty()) return;
    fillRounded(painter, rect, pressed ? QColor(0x6f, 0x42, 0x1c) : QColor(0xbb, 0x87, 0x48),
                pressed ? QColor(0x8f, 0x5d, 0x2c) : QColor(0x7c, 0x4c, 0x22));
    const QPointF centre = QRectF(rect).center();
    const qreal half = qMin(rect.width(), rect.height()) / 4.0;
    const qreal tip = pointsLeft ? -half : half;
    QPainterPath triangle;
    triangle.moveTo(centre.x() + tip, centre.y());
    triangle.lineTo(centre.x() - tip, centre.y() - half);
    triangle.lineTo(centre.x() - tip, centre.y() + half);
    triangle.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kArrow);
    painter.drawPath(triangle);
}

}  // namespace

WoodenScrollBar::WoodenScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

void WoodenScrollBar::paintEvent(QPaintEvent* /*event*/) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const auto part = [&](QStyle::SubControl control) {
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, control, this);
    };
    const auto pressed = [&](QStyle::SubControl control) {
        return isSliderDown() ? control == QStyle::SC_ScrollBarSlider
                              : (option.activeSubControls & control) && isEnabled() &&
                                    (option.state & QStyle::State_Sunken);
    };

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    fillRounded(painter, part(QStyle::SC_ScrollBarGroove), kGroove, kGroove.lighter(125));
    fillRounded(
        painter, part(QStyle::SC_ScrollBarSlider), QColor(0xfb, 0xf5, 0xe4),
        pressed(QStyle::SC_ScrollBarSlider) ? QColor(0xc8, 0xb6, 0x88) : QColor(0xd9, 0xca, 0xa3));
    arrowButton(painter, part(QStyle::SC_ScrollBarSubLine), true,
                pressed(QStyle::SC_ScrollBarSubLine));
    arrowButton(painter, part(QStyle::SC_ScrollBarAddLine), false,
                pressed(QStyle::SC_ScrollBarAddLine));
}

}  // namespace lajota::dialogs
