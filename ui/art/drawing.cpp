#include "ui/art/drawing.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <thread>
#include <vector>

namespace lajota::art::detail {

namespace {

// ---- deterministic noise ----------------------------------------------------

quint32 scramble(quint32 h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

float lattice(int x, int y, quint32 seed) {
    const quint32 h = scramble(static_cast<quint32>(x) * 0x8da6b343U ^
                               static_cast<quint32>(y) * 0xd8163841U ^ seed * 0xcb1ab31fU);
    return static_cast<float>(h & 0xffffU) / 65535.0F;
}

float smooth(float t) {
    return t * t * (3.0F - 2.0F * t);
}

float valueNoise(float x, float y, quint32 seed) {
    const float fx0 = std::floor(x);
    const float fy0 = std::floor(y);
    const int x0 = static_cast<int>(fx0);
    const int y0 = static_cast<int>(fy0);
    const float sx = smooth(x - fx0);
    const float sy = smooth(y - fy0);
    const float a = lattice(x0, y0, seed);
    const float b = lattice(x0 + 1, y0, seed);
    const float c = lattice(x0, y0 + 1, seed);
    const float d = lattice(x0 + 1, y0 + 1, seed);
    const float top = a + (b - a) * sx;
    const float bottom = c + (d - c) * sx;
    return top + (bottom - top) * sy;
}

float fbm(float x, float y, quint32 seed, int octaves) {
    float sum = 0.0F;
    float amplitude = 0.5F;
    float norm = 0.0F;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueNoise(x, y, seed + static_cast<quint32>(i) * 101U);
        norm += amplitude;
        x *= 2.03F;
        y *= 2.03F;
        amplitude *= 0.5F;
    }
    return sum / norm;
}

int clampByte(float v) {
    return std::clamp(static_cast<int>(std::lround(v)), 0, 255);
}

QRgb scaled(QColor c, float k) {
    return qRgb(clampByte(static_cast<float>(c.red()) * k),
                clampByte(static_cast<float>(c.green()) * k),
                clampByte(static_cast<float>(c.blue()) * k));
}

QColor mixColours(QColor a, QColor b, qreal t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QImage blankImage(int w, int h, qreal dpr, QImage::Format format) {
    QImage img(static_cast<int>(std::ceil(w * dpr)), static_cast<int>(std::ceil(h * dpr)), format);
    img.setDevicePixelRatio(dpr);
    return img;
}

// Fills each row y of a 32-bit image with fill(y, row), the rows shared out
// among the machine's cores: the textures, a noise sum at every pixel, are the
// slowest part of drawing the pictures for a large board. Every pixel depends
// only on its place, so the result is the same however the rows are shared.
template <typename Fill>
void fillRows(QImage& img, const Fill& fill) {
    uchar* const bits = img.bits();
    const qsizetype stride = img.bytesPerLine();
    const int height = img.height();
    const auto band = [&](int first, int last) {
        for (int y = first; y < last; ++y) fill(y, reinterpret_cast<QRgb*>(bits + y * stride));
    };
    constexpr int kRowsWorthAThread = 64;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    const int bands = std::clamp(std::min(cores, height / kRowsWorthAThread), 1, 8);
    const int rowsPerBand = (height + bands - 1) / bands;
    std::vector<std::thread> helpers;
    for (int b = 1; b < bands; ++b) {
        helpers.emplace_back(band, std::min(height, b * rowsPerBand),
                             std::min(height, (b + 1) * rowsPerBand));
    }
    band(0, std::min(height, rowsPerBand));
    for (std::thread& helper : helpers) helper.join();
}

// Three passes of a box blur over the alpha of a premultiplied black image.
void blurAlpha(QImage& img, int radius) {
    if (radius < 1) return;
    const int w = img.width();
    const int h = img.height();
    std::vector<int> line(static_cast<size_t>(std::max(w, h)));
    std::vector<int> out(line.size());
    auto pass = [&](int count, auto get, auto set) {
        for (int i = 0; i < count; ++i) line[static_cast<size_t>(i)] = get(i);
        const int window = 2 * radius + 1;
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += line[static_cast<size_t>(std::clamp(i, 0, count - 1))];
        for (int i = 0; i < count; ++i) {
            out[static_cast<size_t>(i)] = sum / window;
            const int leaving = std::clamp(i - radius, 0, count - 1);
            const int entering = std::clamp(i + radius + 1, 0, count - 1);
            sum += line[static_cast<size_t>(entering)] - line[static_cast<size_t>(leaving)];
        }
        for (int i = 0; i < count; ++i) set(i, out[static_cast<size_t>(i)]);
    };
    for (int round = 0; round < 3; ++round) {
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
            pass(
                w, [&](int x) { return qAlpha(row[x]); },
                [&](int x, int a) { row[x] = qRgba(0, 0, 0, a); });
        }
        for (int x = 0; x < w; ++x) {
            pass(
                h,
                [&](int y) {
                    return qAlpha(reinterpret_cast<const QRgb*>(img.constScanLine(y))[x]);
                },
                [&](int y, int a) {
                    reinterpret_cast<QRgb*>(img.scanLine(y))[x] = qRgba(0, 0, 0, a);
                });
        }
    }
}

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

QPixmap canvas(int w, int h, qreal dpr) {
    QPixmap pm(static_cast<int>(std::lround(w * dpr)), static_cast<int>(std::lround(h * dpr)));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    return pm;
}

void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

void paintShadow(QPainter& p, const QRectF& body, qreal radius, QPointF offset, qreal blur,
                 qreal opacity) {
    const qreal dpr = p.device()->devicePixelRatioF();
    const QRectF shape = body.translated(offset);
    const QRectF area = shape.adjusted(-2 * blur - 1, -2 * blur - 1, 2 * blur + 1, 2 * blur + 1);
    QImage img(static_cast<int>(std::ceil(area.width() * dpr)),
               static_cast<int>(std::ceil(area.height() * dpr)),
               QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter q(&img);
        q.setRenderHint(QPainter::Antialiasing);
        q.scale(dpr, dpr);
        q.translate(-area.topLeft());
        q.setPen(Qt::NoPen);
        q.setBrush(QColor(0, 0, 0, clampByte(static_cast<float>(255 * opacity))));
        q.drawRoundedRect(shape, radius, radius);
    }
    blurAlpha(img, static_cast<int>(std::lround(blur * dpr * 0.6)));
    img.setDevicePixelRatio(dpr);
    p.drawImage(area.topLeft(), img);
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

QImage feltImage(int w, int h, qreal dpr, QColor base, quint32 seed) {
    QImage img = blankImage(w, h, dpr, QImage::Format_RGB32);
    const int width = img.width();
    fillRows(img, [&](int y, QRgb* row) {
        const float v = static_cast<float>(y / dpr);
        for (int x = 0; x < width; ++x) {
            const float u = static_cast<float>(x / dpr);
            const float mottle = fbm(u / 60.0F, v / 60.0F, seed, 3);
            const float fibre = valueNoise(u * 1.3F, v * 0.35F, seed + 17U);
            const float cross = valueNoise(u * 0.35F, v * 1.3F, seed + 29U);
            const float grain = lattice(x, y, seed + 5U);
            const float k = 0.90F + 0.12F * mottle + 0.035F * (fibre - 0.5F) +
                            0.035F * (cross - 0.5F) + 0.06F * (grain - 0.5F);
            row[x] = scaled(base, k);
        }
    });
    return img;
}

QImage woodImage(int w, int h, qreal dpr, bool alongX, QColor dark, QColor light, quint32 seed) {
    QImage img = blankImage(w, h, dpr, QImage::Format_RGB32);
    const int width = img.width();
    fillRows(img, [&](int y, QRgb* row) {
        for (int x = 0; x < width; ++x) {
            const float u = static_cast<float>(x / dpr);
            const float v = static_cast<float>(y / dpr);
            const float a = alongX ? u : v;  // along the grain
            const float c = alongX ? v : u;  // across it
            const float warp = 6.0F * fbm(a * 0.012F, c * 0.06F, seed, 3);
            const float rings = 0.5F + 0.5F * std::sin((c + warp) * 0.9F);
            const float streak = fbm(a * 0.02F, c * 0.9F, seed + 11U, 2);
            const float fibre = valueNoise(a * 0.25F, c * 2.2F, seed + 23U);
            const float grain = lattice(x, y, seed + 3U);
            float t = 0.45F * rings * rings + 0.35F * streak + 0.15F * fibre + 0.08F * grain;
            t = std::clamp(t, 0.0F, 1.0F);
            row[x] = mixColours(dark, light, t).rgb();
        }
    });
    return img;
}

QImage leatherImage(int w, int h, qreal dpr, QColor base, quint32 seed) {
    QImage img = blankImage(w, h, dpr, QImage::Format_RGB32);
    const int width = img.width();
    fillRows(img, [&](int y, QRgb* row) {
        const float v = static_cast<float>(y / dpr);
        for (int x = 0; x < width; ++x) {
            const float u = static_cast<float>(x / dpr);
            const float pebble = fbm(u / 3.5F, v / 3.5F, seed, 2);
            const float cloud = fbm(u / 110.0F, v / 110.0F, seed + 41U, 3);
            const float grain = lattice(x, y, seed + 9U);
            const float crease = std::abs(fbm(u / 25.0F, v / 25.0F, seed + 77U, 2) - 0.5F);
            const float k = 0.80F + 0.16F * pebble + 0.22F * cloud + 0.04F * grain +
                            0.10F * std::min(1.0F, crease * 6.0F);
            row[x] = scaled(base, k);
        }
    });
    return img;
}

void paintVignette(QPainter& p, const QRectF& r, int strength) {
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.translate(r.center());
    p.scale(r.width() / 2.0, r.height() / 2.0);
    QRadialGradient g(QPointF(0, 0), 1.45);
    g.setColorAt(0.0, QColor(0, 0, 0, 0));
    g.setColorAt(0.5, QColor(0, 0, 0, 0));
    g.setColorAt(1.0, QColor(0, 0, 0, strength));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(-1, -1, 2, 2));
    p.restore();
}

void paintEmbossedText(QPainter& p, const QRectF& r, int flags, const QString& text,
                       const QFont& font, QColor colour, QColor shadow) {
    p.save();
    p.setFont(font);
    const qreal d = std::max(1.0, font.pixelSize() / 18.0);
    p.setPen(shadow);
    p.drawText(r.translated(d, d), flags, text);
    p.setPen(colour);
    p.drawText(r, flags, text);
    p.restore();
}

void paintPlate(QPainter& p, const QRectF& r, qreal radius) {
    p.save();
    paintShadow(p, r, radius, QPointF(0.8, 1.2), 1.5, 0.6);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(104, 70, 44));
    g.setColorAt(0.5, QColor(70, 44, 26));
    g.setColorAt(1.0, QColor(46, 28, 16));
    p.setPen(QPen(QColor(212, 172, 96, 220), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(QColor(255, 230, 180, 70), 1.0));
    p.drawLine(QPointF(r.left() + radius, r.top() + 1.5),
               QPointF(r.right() - radius, r.top() + 1.5));
    p.restore();
}

QFont titleFont(qreal pixelSize) {
    QFont f(QStringLiteral("Liberation Serif"));
    f.setStyleHint(QFont::Serif);
    f.setBold(true);
    f.setItalic(true);
    f.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    return f;
}

QFont sansFont(qreal pixelSize, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setBold(bold);
    f.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    return f;
}

}  // namespace lajota::art::detail
