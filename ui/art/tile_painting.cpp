#include "ui/art/tile_painting.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "ui/art/drawing.h"

namespace lajota::art::detail {

namespace {

qreal cornerRadius(const QRectF& body) {
    return std::min(body.width(), body.height()) * 0.17;
}

struct Rim {
    QColor light, mid, dark, outline;
};

Rim rimOf(Style style) {
    if (style == Style::Ivory)
        return {QColor(252, 242, 206), QColor(232, 213, 146), QColor(158, 128, 66),
                QColor(84, 62, 28, 220)};
    return {QColor(104, 104, 110), QColor(34, 34, 36), QColor(2, 2, 2), QColor(0, 0, 0, 235)};
}

void paintRim(QPainter& p, const QRectF& body, Style style) {
    const Rim rim = rimOf(style);
    const qreal r = cornerRadius(body);
    QLinearGradient g(body.topLeft(), body.bottomRight());
    g.setColorAt(0.0, rim.light);
    g.setColorAt(0.45, rim.mid);
    g.setColorAt(1.0, rim.dark);
    p.setPen(QPen(rim.outline, 0.8));
    p.setBrush(g);
    p.drawRoundedRect(body, r, r);
}

qreal rimInset(const QRectF& body) {
    return std::clamp(std::min(body.width(), body.height()) * 0.075, 1.3, 4.0);
}

}  // namespace

QColor faceColour(Style style) {
    return style == Style::Ivory ? QColor(225, 203, 128) : QColor(18, 18, 18);
}

QColor pipColour(Style style, int value) {
    if (style == Style::Ivory) return QColor(0, 0, 0);
    static const std::array<QColor, 7> colours = {
        QColor(18, 18, 18), QColor(255, 255, 255), QColor(255, 0, 0), QColor(0, 255, 255),
        QColor(0, 255, 0),  QColor(255, 255, 0),   QColor(140, 0, 0)};
    return colours[static_cast<size_t>(std::clamp(value, 0, 6))];
}

void paintFace(QPainter& p, const QRectF& body, Style style, bool standing, qreal dividerAt) {
    p.save();
    paintRim(p, body, style);
    const qreal inset = rimInset(body);
    const QRectF inner = body.adjusted(inset, inset, -inset, -inset);
    const qreal r = std::max(0.5, cornerRadius(body) - inset * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(faceColour(style));
    p.drawRoundedRect(inner, r, r);
    // A fine inner edge where the face meets the bevel.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(style == Style::Ivory ? QColor(150, 120, 60, 110) : QColor(0, 0, 0, 160), 0.6));
    p.drawRoundedRect(inner, r, r);

    if (dividerAt >= 0) {
        const QColor groove = style == Style::Ivory ? QColor(120, 92, 40) : QColor(0, 0, 0);
        const QColor shine = style == Style::Ivory ? QColor(250, 236, 188) : QColor(82, 82, 86);
        const qreal w = std::min(body.width(), body.height()) < 30 ? 0.8 : 1.0;
        const qreal margin = inset * 0.9 + 0.6;
        QLineF a, b;
        if (standing) {
            a = QLineF(body.left() + margin, dividerAt - 0.3, body.right() - margin,
                       dividerAt - 0.3);
            b = a.translated(0, w);
        } else {
            a = QLineF(dividerAt - 0.3, body.top() + margin, dividerAt - 0.3,
                       body.bottom() - margin);
            b = a.translated(w, 0);
        }
        p.setPen(QPen(shine, w, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(b);
        p.setPen(QPen(groove, w, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a);
        // The brass spinner in the middle.
        const QPointF c = standing ? QPointF(body.center().x(), dividerAt)
                                   : QPointF(dividerAt, body.center().y());
        const qreal rr = std::clamp(std::min(body.width(), body.height()) * 0.06, 1.1, 4.0);
        QRadialGradient g(c - QPointF(rr * 0.35, rr * 0.35), rr * 1.2);
        g.setColorAt(0.0, QColor(255, 246, 200));
        g.setColorAt(0.5, QColor(214, 170, 70));
        g.setColorAt(1.0, QColor(120, 84, 24));
        p.setPen(QPen(QColor(70, 48, 10, 200), 0.4));
        p.setBrush(g);
        p.drawEllipse(c, rr, rr);
    }
    p.restore();
}

void paintBack(QPainter& p, const QRectF& body, Style style) {
    p.save();
    paintRim(p, body, style);
    const qreal inset = rimInset(body);
    const QRectF inner = body.adjusted(inset, inset, -inset, -inset);
    const qreal r = std::max(0.5, cornerRadius(body) - inset * 0.6);
    const bool ivory = style == Style::Ivory;
    const QColor deep = ivory ? QColor(66, 10, 20) : QColor(6, 30, 44);
    const QColor bright = ivory ? QColor(132, 26, 42) : QColor(18, 82, 104);
    const QColor trim = ivory ? QColor(226, 186, 100) : QColor(150, 214, 226);

    QRadialGradient g(inner.center() - QPointF(inner.width() * 0.15, inner.height() * 0.2),
                      std::max(inner.width(), inner.height()) * 0.75);
    g.setColorAt(0.0, bright);
    g.setColorAt(1.0, deep);
    p.setPen(QPen(QColor(0, 0, 0, 150), 0.6));
    p.setBrush(g);
    p.drawRoundedRect(inner, r, r);

    // Fine diagonal lattice.
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(inner, r, r);
    p.setClipPath(clip);
    p.setPen(QPen(QColor(255, 255, 255, ivory ? 16 : 18), 0.5));
    const qreal step = 3.2;
    const qreal span = inner.width() + inner.height();
    for (qreal d = -span; d < span; d += step) {
        p.drawLine(QPointF(inner.left() + d, inner.top()),
                   QPointF(inner.left() + d + inner.height(), inner.bottom()));
        p.drawLine(QPointF(inner.left() + d, inner.bottom()),
                   QPointF(inner.left() + d + inner.height(), inner.top()));
    }
    p.restore();

    // A thin trim line and the emblem, a diamond with a pip.
    const qreal m = std::max(1.4, std::min(inner.width(), inner.height()) * 0.12);
    const QRectF line = inner.adjusted(m, m, -m, -m);
    p.setBrush(Qt::NoBrush);
    QColor trimLine = trim;
    trimLine.setAlpha(200);
    p.setPen(QPen(trimLine, 0.6));
    p.drawRoundedRect(line, std::max(0.4, r - m * 0.5), std::max(0.4, r - m * 0.5));

    const QPointF c = inner.center();
    const qreal e = std::min(inner.width(), inner.height()) * 0.30;
    QPainterPath diamond;
    diamond.moveTo(c.x(), c.y() - e);
    diamond.lineTo(c.x() + e * 0.78, c.y());
    diamond.lineTo(c.x(), c.y() + e);
    diamond.lineTo(c.x() - e * 0.78, c.y());
    diamond.closeSubpath();
    QLinearGradient dg(c - QPointF(e, e), c + QPointF(e, e));
    dg.setColorAt(0.0, trim.lighter(125));
    dg.setColorAt(1.0, trim.darker(160));
    p.setPen(QPen(QColor(0, 0, 0, 140), 0.5));
    p.setBrush(dg);
    p.drawPath(diamond);
    p.setPen(Qt::NoPen);
    p.setBrush(deep);
    p.drawEllipse(c, e * 0.26, e * 0.26);
    // Small dots towards the ends of the long side.
    const bool standingBack = inner.height() > inner.width();
    const qreal off = (standingBack ? inner.height() : inner.width()) * 0.30;
    p.setBrush(trimLine);
    for (int s : {-1, 1}) {
        const QPointF d =
            standingBack ? QPointF(c.x(), c.y() + s * off) : QPointF(c.x() + s * off, c.y());
        p.drawEllipse(d, e * 0.16 + 0.25, e * 0.16 + 0.25);
    }
    p.restore();
}

void paintPips(QPainter& p, const QRectF& half, int value, Style style, bool standing) {
    if (value < 1 || value > 6) return;
    // Grid cells (column, row) of a half of a standing tile.
    struct Cell {
        int c, r;
    };
    static const std::array<std::vector<Cell>, 7> layouts = {{
        {},
        {{1, 1}},
        {{2, 0}, {0, 2}},
        {{2, 0}, {1, 1}, {0, 2}},
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
        {{0, 0}, {0, 1}, {0, 2}, {2, 0}, {2, 1}, {2, 2}},
    }};
    const qreal fx[3] = {0.25, 0.5, 0.75};
    const qreal fyStanding[3] = {0.23, 0.5, 0.77};
    const qreal radius = std::min(half.width(), half.height()) * 0.128;
    const QColor colour = pipColour(style, value);
    p.save();
    for (Cell cell : layouts[static_cast<size_t>(value)]) {
        int c = cell.c;
        int r = cell.r;
        if (!standing) {  // a quarter turn for a lying tile
            const int oc = c;
            c = 2 - r;
            r = oc;
        }
        const QPointF centre(half.left() + half.width() * (standing ? fx[c] : fyStanding[c]),
                             half.top() + half.height() * (standing ? fyStanding[r] : fx[r]));
        if (style == Style::Ivory) {
            // A drilled pip: dark, with its lower rim catching the light.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 244, 200, 150));
            p.drawEllipse(centre + QPointF(0.25, 0.3), radius, radius);
            QRadialGradient g(centre + QPointF(radius * 0.3, radius * 0.35), radius * 1.15);
            g.setColorAt(0.0, QColor(62, 50, 34));
            g.setColorAt(0.55, QColor(14, 11, 6));
            g.setColorAt(1.0, QColor(0, 0, 0));
            p.setBrush(g);
            p.drawEllipse(centre, radius, radius);
        } else {
            if (value != 6) {
                QColor glow = colour;
                glow.setAlpha(48);
                p.setPen(Qt::NoPen);
                p.setBrush(glow);
                p.drawEllipse(centre, radius * 1.45, radius * 1.45);
            }
            QRadialGradient g(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
            g.setColorAt(0.0, mixColours(colour, Qt::white, 0.55));
            g.setColorAt(0.55, colour);
            g.setColorAt(1.0, colour.darker(150));
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(centre, radius, radius);
        }
    }
    p.restore();
}

void paintTile(QPainter& p, const QRectF& body, Style style, int first, int second, bool standing) {
    const qreal mid = standing ? body.center().y() : body.center().x();
    paintFace(p, body, style, standing, mid);
    const qreal inset = rimInset(body) + std::min(body.width(), body.height()) * 0.06;
    const qreal gap = std::min(body.width(), body.height()) * 0.06;
    QRectF a, b;
    if (standing) {
        a = QRectF(body.left() + inset, body.top() + inset, body.width() - 2 * inset,
                   mid - gap - body.top() - inset);
        b = QRectF(a.left(), mid + gap, a.width(), a.height());
    } else {
        a = QRectF(body.left() + inset, body.top() + inset, mid - gap - body.left() - inset,
                   body.height() - 2 * inset);
        b = QRectF(mid + gap, a.top(), a.width(), a.height());
    }
    paintPips(p, a, first, style, standing);
    paintPips(p, b, second, style, standing);
}

}  // namespace lajota::art::detail
