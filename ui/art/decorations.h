#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "ui/art/drawing.h"

// The pieces the backgrounds are built from: gold titles, dark bars, felt
// panels, wooden frames, window edges and loose tiles.
namespace lajota::art::detail {

// A title in gold letters with a dark shadow.
void paintGoldTitle(QPainter& p, const QRectF& r, int flags, const QString& text, qreal size);
// A dark bar with a gold lower edge; `roundRight` rounds its lower right corner.
void paintBar(QPainter& p, const QRectF& r, bool roundRight);
// A felt panel with a shadow, dark edges and a gold line inside its border.
void paintFeltPanel(QPainter& p, const QRectF& r, qreal radius, QColor base, quint32 seed);
// Shadow thrown by a frame onto the area inside it.
void paintInnerShadow(QPainter& p, const QRectF& r, qreal depth, int alpha);

// The wood of a mitred frame between `outer` and `inner`: only the strips
// under the four sides need a texture. Made apart from the painting, so that
// it may be made ahead on another thread.
struct FrameWood {
    // The strips' widths and heights in logical pixels.
    int across, down, topDepth, bottomDepth, leftDepth, rightDepth;
    QImage top, bottom, left, right;
};
FrameWood frameWood(const QRectF& outer, const QRectF& inner, qreal dpr, quint32 seed);
// A mitred wooden frame between `outer` and `inner`, of the given wood.
void paintWoodFrame(QPainter& p, const QRectF& outer, const QRectF& inner, const FrameWood& wood);

// The dark outline of a window `w` x `h` with a faint light line inside it.
void paintWindowEdge(QPainter& p, int w, int h);
// A small tilted tile for decorations.
void paintLooseTile(QPainter& p, QPointF centre, qreal angle, QSizeF size, Style style, int a,
                    int b, bool faceUp = true);

}  // namespace lajota::art::detail
