#pragma once

#include <QCursor>
#include <QIcon>

namespace lajota::art {

// The hand cursor: 32x32, hot spot at the top-left, at the screen's ratio.
QCursor handCursor();
// The program's icon in the usual sizes. Sizes up to 64 pixels are drawn once
// and kept by the icon; larger ones are drawn whenever they are asked for and
// not kept, as the window system takes them only when the icon is set.
QIcon programIcon();

}  // namespace lajota::art
