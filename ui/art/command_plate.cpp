#include "ui/art/command_plate.h"

#include <QPainter>

#include "ui/art/drawing.h"

namespace lajota::art {

namespace {

constexpr qreal kPlateRadius = 6;

}  // namespace

void paintCommandPlate(QPainter& painter, const QRectF& plate) {
    painter.save();
    detail::prepare(painter);
    detail::paintPlate(painter, plate, kPlateRadius);
    painter.restore();
}

}  // namespace lajota::art
