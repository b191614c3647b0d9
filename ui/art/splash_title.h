#pragma once

#include <QPixmap>

namespace lajota::art {

// 420x260: the game's name over a chain of tiles on felt in a wooden frame,
// for the window shown at start. Drawn anew on each call.
QPixmap splashTitle(qreal dpr);

}  // namespace lajota::art
