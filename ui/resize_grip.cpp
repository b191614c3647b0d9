#include "ui/resize_grip.h"

#include <QPainter>

#include "ui/art/pictures.h"

namespace lajota {

ResizeGrip::ResizeGrip(QWidget* window) : QWidget(window) {
    setFixedSize(art::resizeGrip(1.0).deviceIndependentSize().toSize());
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
    painter.drawPixmap(rect(), art::resizeGrip(devicePixelRatioF()));
}

}  // namespace lajota
