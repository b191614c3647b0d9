#include "ui/window_place.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "engine/layout.h"

namespace lajota {

namespace {

constexpr int kBoardWidth = layout::kClientWidth / layout::kTwipsPerPixel;
constexpr int kBoardHeight = layout::kClientHeight / layout::kTwipsPerPixel;
constexpr double kSmallestScale = 0.5;

ScreenArea areaOf(const QScreen& screen) {
    return {screen.geometry(), screen.availableGeometry()};
}

}  // namespace

QSize defaultWindowSize(const ScreenArea& screen) {
    const QSize whole = screen.geometry.size();
    if (whole.width() >= kBoardWidth && whole.height() >= kBoardHeight) {
        return {kBoardWidth, kBoardHeight};
    }
    const QSize free = screen.available.isEmpty() ? whole : screen.available.size();
    const double fit =
        std::min(free.width() / double(kBoardWidth), free.height() / double(kBoardHeight));
    const double scale = std::clamp(fit, kSmallestScale, 1.0);
    // Whole pixels, never past the free area that the scale was fitted to.
    return {static_cast<int>(std::floor(kBoardWidth * scale + 1e-9)),
            static_cast<int>(std::floor(kBoardHeight * scale + 1e-9))};
}

QRect centredPlace(const ScreenArea& screen) {
    const QSize size = defaultWindowSize(screen);
    const bool ownSize = size == QSize(kBoardWidth, kBoardHeight);
    const QRect area = ownSize || screen.available.isEmpty() ? screen.geometry : screen.available;
    return {area.x() + area.width() / 2 - size.width() / 2,
            area.y() + area.height() / 2 - size.height() / 2, size.width(), size.height()};
}

bool fitsAScreen(const QRect& place, const std::vector<ScreenArea>& screens) {
    if (place.isEmpty()) return false;
    return std::any_of(screens.begin(), screens.end(), [&place](const ScreenArea& screen) {
        const QSize room = screen.geometry.size();
        return screen.geometry.contains(place.center()) && place.width() <= room.width() &&
               place.height() <= room.height();
    });
}

QRect startPlace(const WindowPlace& remembered, const std::vector<ScreenArea>& screens,
                 const ScreenArea& primary) {
    const bool placed =
        remembered.JanelaX != kWindowCentred && remembered.JanelaY != kWindowCentred;
    const QRect place(remembered.JanelaX, remembered.JanelaY, remembered.JanelaLargura,
                      remembered.JanelaAltura);
    return placed && fitsAScreen(place, screens) ? place : centredPlace(primary);
}

std::vector<ScreenArea> applicationScreens() {
    std::vector<ScreenArea> screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary != nullptr) screens.push_back(areaOf(*primary));
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary && screen != nullptr) screens.push_back(areaOf(*screen));
    }
    if (screens.empty()) {
        const QRect board(0, 0, kBoardWidth, kBoardHeight);
        screens.push_back({board, board});
    }
    return screens;
}

}  // namespace lajota
