#pragma once

#include <QRect>
#include <QSize>
#include <vector>

#include "settings/window_place_values.h"

namespace lajota {

// Where the main window starts: the place remembered from the last run while
// it still fits a screen, otherwise centred at the size the screen gives the
// board.

// A screen as the window sees it: its whole area, and the part of it that
// panels and docks leave free.
struct ScreenArea {
    QRect geometry;
    QRect available;
};

// The board's size on a screen: 800 x 600 when the screen holds it whole; on
// a smaller screen as large as fits its free area, keeping the board's shape,
// but never below half size (400 x 300).
QSize defaultWindowSize(const ScreenArea& screen);

// The documented place on `screen`: centred at the default size (on the whole
// screen when the board has its own size, in the free area when it is scaled
// down to fit).
QRect centredPlace(const ScreenArea& screen);

// Whether a window at `place` still fits one of the screens: the screen that
// holds the window's centre holds the whole of its size too.
bool fitsAScreen(const QRect& place, const std::vector<ScreenArea>& screens);

// The remembered place (JanelaX, JanelaY, JanelaLargura, JanelaAltura) when it
// fits a screen, otherwise the centred place on `primary`. A place with X or
// Y at kWindowCentred was never remembered.
QRect startPlace(const WindowPlace& remembered, const std::vector<ScreenArea>& screens,
                 const ScreenArea& primary);

// The screens of the running application, the primary one first; one of
// 800 x 600 when there is none.
std::vector<ScreenArea> applicationScreens();

}  // namespace lajota
