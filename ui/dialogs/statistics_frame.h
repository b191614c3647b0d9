#pragma once

#include <QLine>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <vector>

namespace lajota::dialogs {

// Where the statistics window's drawn background puts its parts: the message
// box's frame with the title strip "Estatísticas" and the felt panel, a plate
// under "OK", one under "Zerar estatísticas" unless that rectangle is empty,
// and faint rules under the rows of figures.
struct StatisticsFrame {
    QSize size;
    int stripHeight = 0;
    QRect panel;
    QRect okPlate;
    QRect clearPlate;
    std::vector<QLine> rules;
};

// Draws the background at the given device pixel ratio. It reads nothing but
// its arguments, so it may run on a thread of its own; where the platform
// cannot make pixmaps off the window thread the result is then null.
QPixmap drawStatisticsFrame(const StatisticsFrame& frame, qreal ratio);

}  // namespace lajota::dialogs
