#include "ui/resize_grip.h"

#include <QPainter>

#include "ui/art/pictures.h"

namespace lajota {

ResizeGrip::ResizeGrip(QWidget* window) : QWidget(window) {
    setFixedSize(art::kResizeGripSide, art::kResizeGripSide);
    setFocusPolicy(Qt::NoFocus);
    placeInCorner();
}

void ResizeGrip::placeInCorner() {
    if (parentWidget() == nullptr) return;
    move(parentWidget()->width() - width(), parentWidget()->height() - height());
    raise();
}

void ResizeGrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_picture.isNull() || !qFuzzyCompare(m_picture.devicePixelRatio(), devicePixelRatioF()))
        m_picture = art::resizeGrip(devicePixelRatioF());
    painter.drawPixmap(rect(), m_picture);
}

}  // namespace lajota
