#include "ui/art/drawing.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "ui/art/noise.h"

namespace lajota::art::detail {

namespace {

// v rounded half away from zero, as std::lround(), into 0..255. A float plus
// a half is exact in double, and whatever truncation does below zero clamps
// to 0 all the same; this way the textures' inner loops need no library call.
int clampByte(float v) {
    return std::clamp(static_cast<int>(static_cast<double>(v) + 0.5), 0, 255);
}

QImage blankImage(int w, int h, qreal dpr, QImage::Format format) {
    QImage img(static_cast<int>(std::ceil(w * dpr)), static_cast<int>(std::ceil(h * dpr)), format);
    img.setDevicePixelRatio(dpr);
    return img;
}

// Fills each row y of a 32-bit image with fill(y, row): the textures, a noise
// sum at every pixel, are the slowest part of drawing the pictures for a large
// board. A large image's rows are shared out in bands among the machine's
// cores; a small one is filled here, as waking helpers would cost more on a
// busy machine. Each band fills with its own filler from newFiller(), which
// keeps what one row worked out for the next. Every pixel depends only on its
// place, so the result is the same however the rows are shared.
template <typename NewFiller>
void fillRows(QImage& img, const NewFiller& newFiller) {
    uchar* const bits = img.bits();
    const qsizetype stride = img.bytesPerLine();
    const int height = img.height();
    const auto band = [&](int first, int last) {
        auto fill = newFiller();
        for (int y = first; y < last; ++y) fill(y, reinterpret_cast<QRgb*>(bits + y * stride));
    };
    constexpr qsizetype kPixelsWorthAThread = 256 * 1024;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    const qsizetype worth = qsizetype{img.width()} * height / kPixelsWorthAThread;
    const int bands =
        static_cast<int>(std::clamp<qsizetype>(std::min<qsizetype>(cores, worth), 1, 8));
    const int rowsPerBand = (height + bands - 1) / bands;
    std::vector<std::thread> helpers;
    for (int b = 1; b < bands; ++b) {
        helpers.emplace_back(band, std::min(height, b * rowsPerBand),
                             std::min(height, (b + 1) * rowsPerBand));
    }
    band(0, std::min(height, rowsPerBand));
    for (std::thread& helper : helpers) helper.join();
}

// The coordinate of each column of an image `width` pixels wide at ratio
// `dpr`, f(its left edge in logical pixels).
template <typename F>
std::vector<float> columnsAt(int width, qreal dpr, const F& f) {
    std::vector<float> columns(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x)
        columns[static_cast<size_t>(x)] = f(static_cast<float>(x / dpr));
    return columns;
}

// A colour to be scaled by a factor at every pixel.
struct Shade {
    explicit Shade(QColor c)
        : red(static_cast<float>(c.red())),
          green(static_cast<float>(c.green())),
          blue(static_cast<float>(c.blue())) {}
    QRgb scaled(float k) const {
        return qRgb(clampByte(red * k), clampByte(green * k), clampByte(blue * k));
    }
    float red, green, blue;
};

// One pass of a box blur of `radius` along a line of `length` values, from
// `in` to `out`, the edge values repeated beyond the ends. `quotient` holds
// each possible sum divided by the window, cheaper to look up than to divide.
void blurLine(const quint8* in, quint8* out, int length, int radius, const quint8* quotient) {
    const int last = length - 1;
    int sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += in[std::clamp(i, 0, last)];
    // Away from the ends the window needs no clamping.
    const int start = std::min(length, radius);
    const int end = std::max(start, length - radius - 1);
    int i = 0;
    for (; i < start; ++i) {
        out[i] = quotient[sum];
        sum += in[std::min(i + radius + 1, last)] - in[std::max(i - radius, 0)];
    }
    for (; i < end; ++i) {
        out[i] = quotient[sum];
        sum += in[i + radius + 1] - in[i - radius];
    }
    for (; i < length; ++i) {
        out[i] = quotient[sum];
        sum += in[std::min(i + radius + 1, last)] - in[std::max(i - radius, 0)];
    }
}

// The same pass down the columns of an image `width` values wide and `height`
// high, all the columns a row at a time so that memory is read in order. A sum of at most 255
// windows over the window, in float, truncates to the same quotient as in integers, and that way
// the loop runs in vectors.
void blurColumns(const quint8* in, quint8* out, int width, int height, int radius,
                 std::vector<int>& sums) {
    const auto count = static_cast<size_t>(width);
    sums.assign(count, 0);
    const auto rowAt = [&](int y) {
        return in + static_cast<size_t>(std::clamp(y, 0, height - 1)) * width;
    };
    for (int i = -radius; i <= radius; ++i) {
        const quint8* row = rowAt(i);
        for (size_t x = 0; x < count; ++x) sums[x] += row[x];
    }
    const auto window = static_cast<float>(2 * radius + 1);
    int* const sum = sums.data();
    for (int y = 0; y < height; ++y) {
        quint8* const into = out + static_cast<size_t>(y) * width;
        const quint8* const entering = rowAt(y + radius + 1);
        const quint8* const leaving = rowAt(y - radius);
        for (size_t x = 0; x < count; ++x) {
            into[x] = static_cast<quint8>(static_cast<int>(static_cast<float>(sum[x]) / window));
            sum[x] += entering[x] - leaving[x];
        }
    }
}

// Three passes of a box blur over the alpha of a premultiplied black image,
// each along the rows and then down the columns.
void blurAlpha(QImage& img, int radius) {
    if (radius < 1) return;
    const int w = img.width();
    const int h = img.height();
    if (w == 0 || h == 0) return;
    const int window = 2 * radius + 1;
    std::vector<quint8> quotient(static_cast<size_t>(255 * window + 1));
    for (size_t sum = 0; sum < quotient.size(); ++sum)
        quotient[sum] = static_cast<quint8>(sum / static_cast<size_t>(window));
    std::vector<quint8> alpha(static_cast<size_t>(w) * static_cast<size_t>(h));
    std::vector<quint8> across(alpha.size());
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        quint8* const into = alpha.data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) into[x] = static_cast<quint8>(qAlpha(row[x]));
    }
    // On one thread: a few milliseconds for the largest shadow, less than
    // six rounds of waking helpers would cost on a busy machine.
    std::vector<int> sums;
    for (int round = 0; round < 3; ++round) {
        for (int y = 0; y < h; ++y) {
            const size_t line = static_cast<size_t>(y) * w;
            blurLine(alpha.data() + line, across.data() + line, w, radius, quotient.data());
        }
        blurColumns(across.data(), alpha.data(), w, h, radius, sums);
    }
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        const quint8* const from = alpha.data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) row[x] = qRgba(0, 0, 0, from[x]);
    }
}

}  // namespace

QColor mixColours(QColor a, QColor b, qreal t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QImage canvas(int w, int h, qreal dpr) {
    QImage img(static_cast<int>(std::lround(w * dpr)), static_cast<int>(std::lround(h * dpr)),
               QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    return img;
}

Surface::Surface(QImage& picture)
    : m_image(picture.bits(), picture.width(), picture.height(), picture.bytesPerLine(),
              picture.format()) {
    m_image.setDevicePixelRatio(picture.devicePixelRatio());
}

QPixmap pixmapOf(QImage&& image) {
    return QPixmap::fromImage(std::move(image), Qt::NoOpaqueDetection);
}

void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);
}

Shadow softShadow(const QRectF& body, qreal radius, QPointF offset, qreal blur, qreal opacity,
                  qreal dpr) {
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
    return {img, area.topLeft()};
}

void paintShadow(QPainter& p, const Shadow& shadow) {
    p.drawImage(shadow.at, shadow.image);
}

void paintShadow(QPainter& p, const QRectF& body, qreal radius, QPointF offset, qreal blur,
                 qreal opacity) {
    paintShadow(p,
                softShadow(body, radius, offset, blur, opacity, p.device()->devicePixelRatioF()));
}

// The textures' noise, a row of a term at a time: each term sums value noise
// at the pixel's place in logical pixels, scaled along each axis.

QImage feltImage(int w, int h, qreal dpr, QColor base, quint32 seed) {
    QImage img = blankImage(w, h, dpr, QImage::Format_RGB32);
    const int width = img.width();
    constexpr auto kFirst = RowNoise::Columns::First;
    const RowNoise mottle(columnsAt(width, dpr, [](float u) { return u / 60.0F; }), kFirst, seed,
                          3);
    const RowNoise fibre(columnsAt(width, dpr, [](float u) { return u * 1.3F; }), kFirst,
                         seed + 17U, 1);
    const RowNoise cross(columnsAt(width, dpr, [](float u) { return u * 0.35F; }), kFirst,
                         seed + 29U, 1);
    const Shade shade(base);
    fillRows(img, [&] {
        return [&, mottles = RowNoise::Reader(mottle), fibres = RowNoise::Reader(fibre),
                crosses = RowNoise::Reader(cross)](int y, QRgb* row) mutable {
            const float v = static_cast<float>(y / dpr);
            const std::vector<float>& mottleRow = mottles.row(v / 60.0F);
            const std::vector<float>& fibreRow = fibres.row(v * 0.35F);
            const std::vector<float>& crossRow = crosses.row(v * 1.3F);
            for (int x = 0; x < width; ++x) {
                const auto i = static_cast<size_t>(x);
                const float grain = lattice(x, y, seed + 5U);
                const float k = 0.90F + 0.12F * mottleRow[i] + 0.035F * (fibreRow[i] - 0.5F) +
                                0.035F * (crossRow[i] - 0.5F) + 0.06F * (grain - 0.5F);
                row[x] = shade.scaled(k);
            }
        };
    });
    return img;
}

QImage woodImage(int w, int h, qreal dpr, bool alongX, QColor dark, QColor light, quint32 seed) {
    QImage img = blankImage(w, h, dpr, QImage::Format_RGB32);
    const int width = img.width();
    // Each term's noise runs at `along` times the place along the grain and
    // `across` times the place across it; the columns run along the grain or across it.
    const auto term = [&](float along, float across, quint32 termSeed, int octaves) {
        const float k = alongX ? along : across;
        return RowNoise(columnsAt(width, dpr, [k](float u) { return u * k; }),
                        alongX ? RowNoise::Columns::First : RowNoise::Columns::Second, termSeed,
                        octaves);
    };
    const RowNoise warp = term(0.012F, 0.06F, seed, 3);
    const RowNoise streak = term(0.02F, 0.9F, seed + 11U, 2);
    const RowNoise fibre = term(0.25F, 2.2F, seed + 23U, 1);
    fillRows(img, [&] {
        return [&, warps = RowNoise::Reader(warp), streaks = RowNoise::Reader(streak),
                fibres = RowNoise::Reader(fibre)](int y, QRgb* row) mutable {
            const float v = static_cast<float>(y / dpr);
            const auto rowOf = [&](RowNoise::Reader& reader, float along, float across) {
                return reader.row(v * (alongX ? across : along));
            };
            const std::vector<float>& warpRow = rowOf(warps, 0.012F, 0.06F);
            const std::vector<float>& streakRow = rowOf(streaks, 0.02F, 0.9F);
            const std::vector<float>& fibreRow = rowOf(fibres, 0.25F, 2.2F);
            for (int x = 0; x < width; ++x) {
                const auto i = static_cast<size_t>(x);
                const float c = alongX ? v : static_cast<float>(x / dpr);  // across the grain
                const float twist = 6.0F * warpRow[i];
                const float rings = 0.5F + 0.5F * std::sin((c + twist) * 0.9F);
                const float grain = lattice(x, y, seed + 3U);
                float t = 0.45F * rings * rings + 0.35F * streakRow[i] + 0.15F * fibreRow[i] +
                          0.08F * grain;
                t = std::clamp(t, 0.0F, 1.0F);
                row[x] = mixColours(dark, light, t).rgb();
            }
        };
    });
    return img;
}

QImage leatherImage(int w, int h, qreal dpr, QColor base, quint32 seed) {
    QImage img = blankImage(w, h, dpr, QImage::Format_RGB32);
    const int width = img.width();
    constexpr auto kFirst = RowNoise::Columns::First;
    const RowNoise pebble(columnsAt(width, dpr, [](float u) { return u / 3.5F; }), kFirst, seed, 2);
    const RowNoise cloud(columnsAt(width, dpr, [](float u) { return u / 110.0F; }), kFirst,
                         seed + 41U, 3);
    const RowNoise crease(columnsAt(width, dpr, [](float u) { return u / 25.0F; }), kFirst,
                          seed + 77U, 2);
    const Shade shade(base);
    fillRows(img, [&] {
        return [&, pebbles = RowNoise::Reader(pebble), clouds = RowNoise::Reader(cloud),
                creases = RowNoise::Reader(crease)](int y, QRgb* row) mutable {
            const float v = static_cast<float>(y / dpr);
            const std::vector<float>& pebbleRow = pebbles.row(v / 3.5F);
            const std::vector<float>& cloudRow = clouds.row(v / 110.0F);
            const std::vector<float>& creaseRow = creases.row(v / 25.0F);
            for (int x = 0; x < width; ++x) {
                const auto i = static_cast<size_t>(x);
                const float grain = lattice(x, y, seed + 9U);
                const float fold = std::abs(creaseRow[i] - 0.5F);
                const float k = 0.80F + 0.16F * pebbleRow[i] + 0.22F * cloudRow[i] + 0.04F * grain +
                                0.10F * std::min(1.0F, fold * 6.0F);
                row[x] = shade.scaled(k);
            }
        };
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
