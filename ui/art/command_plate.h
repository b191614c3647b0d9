#pragma once

#include <QRectF>

class QPainter;

namespace lajota::art {

// The raised wooden plate that the drawn backgrounds put under a command, for
// windows that lay out more commands than their background has plates for.
// Corners rounded as those of the message box's plate.
void paintCommandPlate(QPainter& painter, const QRectF& plate);

}  // namespace lajota::art
