#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRectF>

// Painting helpers shared by the picture set: tile bodies, pips, soft shadows
// and the generated textures (felt, wood, leather).
namespace lajota::art::detail {

enum class Style { Ivory, Colourful };

inline Style styleOf(int pedrax) {
    return pedrax == 1 ? Style::Colourful : Style::Ivory;
}

// The flat colour of a tile face; the pip halves share it so they melt into the face.
QColor faceColour(Style style);
QColor pipColour(Style style, int value);

// A transparent premultiplied image of `w` x `h` logical pixels at the given
// ratio to paint a picture on. Pictures are painted on images, which other
// threads may paint too; the GUI thread makes them into pixmaps.
QImage canvas(int w, int h, qreal dpr);
void prepare(QPainter& p);
// A picture painted on an image, as a pixmap in the image's own format.
QPixmap pixmapOf(QImage&& image);

// A black soft shadow of a rounded rectangle, blurred by `blur` logical pixels.
void paintShadow(QPainter& p, const QRectF& body, qreal radius, QPointF offset, qreal blur,
                 qreal opacity);
// The same made apart from the painting, at ratio `dpr`, so that a large one
// may be made ahead on another thread: `image` goes at `at`.
struct Shadow {
    QImage image;
    QPointF at;
};
Shadow softShadow(const QRectF& body, qreal radius, QPointF offset, qreal blur, qreal opacity,
                  qreal dpr);
void paintShadow(QPainter& p, const Shadow& shadow);

// A tile with its bevel. `dividerAt` is the coordinate (y for a standing tile, x for a
// lying one) of the line between the halves; a negative value draws no line.
void paintFace(QPainter& p, const QRectF& body, Style style, bool standing, qreal dividerAt);
void paintBack(QPainter& p, const QRectF& body, Style style);

// The pips of one half inside `half`, with the classic layouts; `standing` tells
// whether the half belongs to a standing tile (the six runs down in two columns).
void paintPips(QPainter& p, const QRectF& half, int value, Style style, bool standing);

// A whole tile with its pips, for decorations: the halves fill the two ends.
void paintTile(QPainter& p, const QRectF& body, Style style, int first, int second, bool standing);

// Textures, `w` x `h` logical pixels at the given ratio; deterministic.
QImage feltImage(int w, int h, qreal dpr, QColor base, quint32 seed);
QImage woodImage(int w, int h, qreal dpr, bool alongX, QColor dark, QColor light, quint32 seed);
QImage leatherImage(int w, int h, qreal dpr, QColor base, quint32 seed);

// Darkens the edges of the rectangle.
void paintVignette(QPainter& p, const QRectF& r, int strength);

// Text with a dark drop shadow.
void paintEmbossedText(QPainter& p, const QRectF& r, int flags, const QString& text,
                       const QFont& font, QColor colour, QColor shadow = QColor(0, 0, 0, 170));

// A raised plate for the command labels of the small windows.
void paintPlate(QPainter& p, const QRectF& r, qreal radius);

// Fonts of the titles.
QFont titleFont(qreal pixelSize);
QFont sansFont(qreal pixelSize, bool bold);

}  // namespace lajota::art::detail
