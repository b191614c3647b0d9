#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>

// The main window's own pictures: the table in its surround, and the grip at
// its corner.
namespace lajota::art {

// 800x600: felt in a wooden frame, the caption bar and buttons, the menu's
// recess, on leather. Drawn anew on each call, on other cores besides this one;
// the window keeps it (picture_cache.h).
QImage tableBackgroundImage(qreal dpr);
// The colour round the board when the window is not of the board's shape: the
// leather of the surround in the shadow of its edges.
QColor tableSurround();

// The grip at the main window's bottom-right corner: gold studs on the leather.
inline constexpr int kResizeGripSide = 16;
QPixmap resizeGrip(qreal dpr);  // 16x16, transparent round the studs; drawn anew on each call

}  // namespace lajota::art
