#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRectF>

#include "ui/art/tile_painting.h"

// Painting helpers shared by the picture set: canvases, soft shadows, the
// generated textures (felt, wood, leather), plates and title fonts; the tiles'
// own painting is in tile_painting.h.
namespace lajota::art::detail {

// The colour a fraction `t` of the way from `a` to `b`.
QColor mixColours(QColor a, QColor b, qreal t);

// A transparent premultiplied image of `w` x `h` logical pixels at the given
// ratio to paint a picture on. Pictures are painted on images, which other
// threads may paint too; the GUI thread makes them into pixmaps.
QImage canvas(int w, int h, qreal dpr);
void prepare(QPainter& p);
// What a picture is painted through: a second image over the picture's own
// pixels. A painter's engine stays with the image it painted until that image
// goes, and keeps buffers as large as the largest path it filled; painted
// through a surface, the picture keeps only its pixels.
//   detail::Surface surface(pm);
//   QPainter p(surface.device());
class Surface {
public:
    explicit Surface(QImage& picture);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    QPaintDevice* device() { return &m_image; }

private:
    QImage m_image;
};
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
