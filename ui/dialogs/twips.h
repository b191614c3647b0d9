#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace lajota::dialogs {

// The windows are laid out in twips, at 15 twips per pixel.
inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips) {
    return twips / kTwipsPerPixel;
}
constexpr QPoint twipsPoint(int left, int top) {
    return {px(left), px(top)};
}
constexpr QSize twipsSize(int width, int height) {
    return {px(width), px(height)};
}
constexpr QRect twipsRect(int left, int top, int width, int height) {
    return {px(left), px(top), px(width), px(height)};
}

}  // namespace lajota::dialogs
