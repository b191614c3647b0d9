#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "engine/layout.h"

namespace lajota::dialogs {

// The windows are laid out in twips of the table's own scale.
inline constexpr int kTwipsPerPixel = layout::kTwipsPerPixel;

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
constexpr QRect twipsRect(QRect twips) {
    return twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

}  // namespace lajota::dialogs
