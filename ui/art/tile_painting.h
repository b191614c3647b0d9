#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

// The painting of a tile: its body with the bevel, its back, and its pips.
namespace lajota::art::detail {

enum class Style { Ivory, Colourful };

inline Style styleOf(int pedrax) {
    return pedrax == 1 ? Style::Colourful : Style::Ivory;
}

// The flat colour of a tile face; the pip halves share it so they melt into the face.
QColor faceColour(Style style);
QColor pipColour(Style style, int value);

// A tile with its bevel. `dividerAt` is the coordinate (y for a standing tile, x for a
// lying one) of the line between the halves; a negative value draws no line.
void paintFace(QPainter& p, const QRectF& body, Style style, bool standing, qreal dividerAt);
void paintBack(QPainter& p, const QRectF& body, Style style);

// The pips of one half inside `half`, with the classic layouts; `standing` tells
// whether the half belongs to a standing tile (the six runs down in two columns).
void paintPips(QPainter& p, const QRectF& half, int value, Style style, bool standing);

// A whole tile with its pips, for decorations: the halves fill the two ends.
void paintTile(QPainter& p, const QRectF& body, Style style, int first, int second, bool standing);

}  // namespace lajota::art::detail
