#include "ui/art/decorations.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui/art/colours.h"

namespace lajota::art::detail {

void paintGoldTitle(QPainter& p, const QRectF& r, int flags, const QString& text, qreal size) {
    p.save();
    const QFont font = detail::titleFont(size);
    p.setFont(font);
    p.setPen(QColor(0, 0, 0, 190));
    p.drawText(r.translated(size / 22 + 0.6, size / 16 + 0.8), flags, text);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(255, 240, 190));
    g.setColorAt(0.45, QColor(232, 190, 100));
    g.setColorAt(0.55, QColor(200, 150, 64));
    g.setColorAt(1.0, QColor(246, 214, 140));
    p.setPen(QPen(QBrush(g), 1));
    p.drawText(r, flags, text);
    p.restore();
}

void paintBar(QPainter& p, const QRectF& r, bool roundRight) {
    p.save();
    QPainterPath path;
    const qreal k = roundRight ? 12 : 0;
    path.moveTo(r.topLeft());
    path.lineTo(r.topRight());
    path.lineTo(r.right(), r.bottom() - k);
    if (roundRight) path.quadTo(r.bottomRight(), QPointF(r.right() - k, r.bottom()));
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    detail::paintShadow(p, r.adjusted(0, 0, 0, -2), k, QPointF(0, 3), 3, 0.6);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(74, 30, 28));
    g.setColorAt(0.5, QColor(48, 18, 18));
    g.setColorAt(1.0, QColor(30, 10, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    // Leather texture showing through.
    p.setClipPath(path);
    p.setOpacity(0.22);
    p.drawImage(r.topLeft(),
                detail::leatherImage(static_cast<int>(std::ceil(r.width())),
                                     static_cast<int>(std::ceil(r.height())),
                                     p.device()->devicePixelRatioF(), QColor(120, 70, 60), 91));
    p.setOpacity(1);
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 220, 180, 40), 1));
    p.drawLine(QPointF(r.left(), r.top() + 0.5), QPointF(r.right(), r.top() + 0.5));
    QPainterPath edge;
    edge.moveTo(r.left(), r.bottom() - 1);
    edge.lineTo(r.right() - k, r.bottom() - 1);
    if (roundRight)
        edge.quadTo(QPointF(r.right() - 1, r.bottom() - 1), QPointF(r.right() - 1, r.bottom() - k));
    p.setPen(QPen(kGold, 1.5));
    p.drawPath(edge);
    p.restore();
}

void paintFeltPanel(QPainter& p, const QRectF& r, qreal radius, QColor base, quint32 seed) {
    p.save();
    detail::paintShadow(p, r, radius, QPointF(0, 1.5), 2.5, 0.7);
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    p.setClipPath(path);
    p.drawImage(r.topLeft(), detail::feltImage(static_cast<int>(std::ceil(r.width())),
                                               static_cast<int>(std::ceil(r.height())),
                                               p.device()->devicePixelRatioF(), base, seed));
    detail::paintVignette(p, r, 150);
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1.2));
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(QColor(kGold.red(), kGold.green(), kGold.blue(), 150), 0.8));
    p.drawRoundedRect(r.adjusted(3, 3, -3, -3), std::max(1.0, radius - 3),
                      std::max(1.0, radius - 3));
    p.restore();
}

void paintInnerShadow(QPainter& p, const QRectF& r, qreal depth, int alpha) {
    p.save();
    p.setPen(Qt::NoPen);
    auto strip = [&](QRectF area, QPointF from, QPointF to) {
        QLinearGradient g(from, to);
        g.setColorAt(0.0, QColor(0, 0, 0, alpha));
        g.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setBrush(g);
        p.drawRect(area);
    };
    strip(QRectF(r.left(), r.top(), r.width(), depth), r.topLeft(),
          r.topLeft() + QPointF(0, depth));
    strip(QRectF(r.left(), r.top(), depth, r.height()), r.topLeft(),
          r.topLeft() + QPointF(depth, 0));
    strip(QRectF(r.right() - depth * 0.6, r.top(), depth * 0.6, r.height()), r.topRight(),
          r.topRight() - QPointF(depth * 0.6, 0));
    strip(QRectF(r.left(), r.bottom() - depth * 0.6, r.width(), depth * 0.6), r.bottomLeft(),
          r.bottomLeft() - QPointF(0, depth * 0.6));
    p.restore();
}

FrameWood frameWood(const QRectF& outer, const QRectF& inner, qreal dpr, quint32 seed) {
    const QColor dark(70, 34, 14);
    const QColor light(150, 86, 40);
    FrameWood wood;
    wood.across = static_cast<int>(std::ceil(outer.width()));
    wood.down = static_cast<int>(std::ceil(outer.height()));
    wood.topDepth = static_cast<int>(std::ceil(inner.top() - outer.top())) + 1;
    wood.bottomDepth = static_cast<int>(std::ceil(outer.bottom() - inner.bottom())) + 1;
    wood.leftDepth = static_cast<int>(std::ceil(inner.left() - outer.left())) + 1;
    wood.rightDepth = static_cast<int>(std::ceil(outer.right() - inner.right())) + 1;
    wood.top = detail::woodImage(wood.across, wood.topDepth, dpr, true, dark, light, seed);
    wood.bottom =
        detail::woodImage(wood.across, wood.bottomDepth, dpr, true, dark, light, seed + 3);
    wood.left = detail::woodImage(wood.leftDepth, wood.down, dpr, false, dark, light, seed + 5);
    wood.right = detail::woodImage(wood.rightDepth, wood.down, dpr, false, dark, light, seed + 7);
    return wood;
}

void paintWoodFrame(QPainter& p, const QRectF& outer, const QRectF& inner, const FrameWood& wood) {
    p.save();
    const QPolygonF top({outer.topLeft(), outer.topRight(), inner.topRight(), inner.topLeft()});
    const QPolygonF bottom(
        {outer.bottomLeft(), outer.bottomRight(), inner.bottomRight(), inner.bottomLeft()});
    const QPolygonF left(
        {outer.topLeft(), inner.topLeft(), inner.bottomLeft(), outer.bottomLeft()});
    const QPolygonF right(
        {outer.topRight(), inner.topRight(), inner.bottomRight(), outer.bottomRight()});
    const struct {
        const QPolygonF* poly;
        const QImage* img;
        QPointF at;
        int shade;  // light falls from the top left
    } sides[] = {
        {&top, &wood.top, outer.topLeft(), 18},
        {&left, &wood.left, outer.topLeft(), 8},
        {&right, &wood.right, QPointF(outer.right() - wood.rightDepth, outer.top()), -22},
        {&bottom, &wood.bottom, QPointF(outer.left(), outer.bottom() - wood.bottomDepth), -32}};
    for (const auto& side : sides) {
        QPainterPath path;
        path.addPolygon(*side.poly);
        path.closeSubpath();
        p.setClipPath(path);
        p.drawImage(side.at, *side.img);
        p.setPen(Qt::NoPen);
        p.setBrush(side.shade > 0 ? QColor(255, 230, 190, side.shade)
                                  : QColor(0, 0, 0, -side.shade));
        p.drawPath(path);
    }
    p.setClipping(false);
    // Rounded profile: a highlight near the outer edge, a dark bead at the inner edge.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 200), 1.2));
    p.drawRect(outer.adjusted(0.6, 0.6, -0.6, -0.6));
    p.setPen(QPen(QColor(255, 220, 170, 70), 1.0));
    p.drawRect(outer.adjusted(2, 2, -2, -2));
    const qreal mid = (inner.left() - outer.left()) * 0.55;
    p.setPen(QPen(QColor(kGold.red(), kGold.green(), kGold.blue(), 190), 0.9));
    p.drawRect(outer.adjusted(mid, mid, -mid, -mid));
    p.setPen(QPen(QColor(0, 0, 0, 120), 0.8));
    p.drawRect(outer.adjusted(mid + 1, mid + 1, -mid - 1, -mid - 1));
    p.setPen(QPen(QColor(20, 8, 2), 1.4));
    p.drawRect(inner.adjusted(-0.7, -0.7, 0.7, 0.7));
    // Mitre joints.
    p.setPen(QPen(QColor(30, 12, 4, 150), 0.8));
    p.drawLine(outer.topLeft(), inner.topLeft());
    p.drawLine(outer.topRight(), inner.topRight());
    p.drawLine(outer.bottomLeft(), inner.bottomLeft());
    p.drawLine(outer.bottomRight(), inner.bottomRight());
    p.restore();
}

void paintWindowEdge(QPainter& p, int w, int h) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    p.setPen(QPen(QColor(255, 220, 180, 45), 1));
    p.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
    p.restore();
}

void paintLooseTile(QPainter& p, QPointF centre, qreal angle, QSizeF size, Style style, int a,
                    int b, bool faceUp) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF body(-size.width() / 2, -size.height() / 2, size.width(), size.height());
    const qreal r = std::min(size.width(), size.height()) * 0.17;
    detail::paintShadow(p, body, r, QPointF(1.5, 2.0), 2.0, 0.6);
    if (faceUp)
        detail::paintTile(p, body, style, a, b, size.height() > size.width());
    else
        detail::paintBack(p, body, style);
    p.restore();
}

}  // namespace lajota::art::detail
