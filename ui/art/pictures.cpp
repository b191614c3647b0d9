#include "ui/art/pictures.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <map>
#include <thread>
#include <tuple>
#include <vector>

#include "ui/art/drawing.h"

namespace lajota::art {

namespace {

using detail::Style;

enum class Picture {
    HandFace,
    TopRevealedFace,
    SideRevealedFace,
    SideBack,
    TopBack,
    PlainBackW,
    PlainBackH,
    TableFaceW,
    TableFaceH,
    PileBack,
    FloatingTile,
    HalfH,
    HalfW,
    TableBackground,
    NewGameBackground,
    EndOfMatchBackground,
    SplashTitle,
    StyleSample,
    ResizeGrip,
};

using Maker = QImage (*)(int variant, qreal dpr);

// A picture painted on an image, as a pixmap in the image's own format.
QPixmap pixmapOf(QImage&& image) {
    return QPixmap::fromImage(std::move(image), Qt::NoOpaqueDetection);
}

qreal validRatio(qreal dpr) {
    return dpr > 0 ? dpr : 1;
}

using Key = std::tuple<int, int, long>;

Key keyOf(Picture picture, int variant, qreal dpr) {
    return {static_cast<int>(picture), variant, std::lround(validRatio(dpr) * 1000)};
}

// Every picture is drawn once per (picture, variant, ratio) and kept for the
// run. Only the GUI thread keeps and finds them.
std::map<Key, QPixmap>& keptPictures() {
    static std::map<Key, QPixmap> kept;
    return kept;
}

QPixmap cached(Picture picture, int variant, qreal dpr, Maker make) {
    dpr = validRatio(dpr);
    std::map<Key, QPixmap>& kept = keptPictures();
    const Key key = keyOf(picture, variant, dpr);
    const auto found = kept.find(key);
    if (found != kept.end()) return found->second;
    return kept.emplace(key, pixmapOf(make(variant, dpr))).first->second;
}

int styleIndex(int pedrax) {
    return pedrax == 1 ? 1 : 0;
}

// ---- tiles ------------------------------------------------------------------

struct TileShape {
    int w, h;
    QRectF body;
    bool standing;
    qreal divider;  // where the line between the halves runs; negative for backs
    bool shadow;
};

QImage drawTile(const TileShape& shape, Style style, bool face, qreal dpr) {
    QImage pm = detail::canvas(shape.w, shape.h, dpr);
    QPainter p(&pm);
    detail::prepare(p);
    if (shape.shadow) {
        const qreal r = std::min(shape.body.width(), shape.body.height()) * 0.17;
        detail::paintShadow(p, shape.body, r, QPointF(1.1, 1.4), 1.1, 0.55);
    }
    if (face)
        detail::paintFace(p, shape.body, style, shape.standing, shape.divider);
    else
        detail::paintBack(p, shape.body, style);
    p.end();
    return pm;
}

// The bodies leave room for the shadow on the right and below, and the lines between
// the halves run through the gap between the half pictures the window puts inside.
TileShape handFaceShape(Style s) {
    return s == Style::Ivory ? TileShape{38, 64, {0.5, 0.5, 34.6, 61.6}, true, 31.3, true}
                             : TileShape{30, 57, {0.5, 0.5, 26.6, 54.6}, true, 27.8, true};
}
TileShape topRevealedShape(Style s) {
    return s == Style::Ivory ? TileShape{34, 61, {0.5, 0.5, 30.0, 58.0}, true, 29.5, true}
                             : TileShape{30, 57, {0.5, 0.5, 26.0, 54.0}, true, 26.0, true};
}
TileShape sideRevealedShape(Style s) {
    return s == Style::Ivory ? TileShape{59, 33, {0.5, 0.5, 55.0, 30.0}, false, 28.0, true}
                             : TileShape{58, 31, {0.5, 0.5, 52.5, 28.0}, false, 26.5, true};
}
TileShape sideBackShape(Style s) {
    return s == Style::Ivory ? TileShape{59, 33, {0.5, 0.5, 55.5, 30.5}, false, -1, true}
                             : TileShape{58, 31, {0.5, 0.5, 54.5, 28.5}, false, -1, true};
}
TileShape topBackShape(Style s) {
    return s == Style::Ivory ? TileShape{35, 61, {0.5, 0.5, 31.5, 58.0}, true, -1, true}
                             : TileShape{32, 58, {0.5, 0.5, 28.5, 55.0}, true, -1, true};
}
TileShape pileBackShape(Style s) {
    return s == Style::Ivory ? TileShape{35, 62, {0.5, 0.5, 32.0, 59.0}, true, -1, true}
                             : TileShape{35, 61, {0.5, 0.5, 32.0, 58.0}, true, -1, true};
}
TileShape tableFaceWShape(Style s) {
    return {56, 29, {0.4, 0.4, 55.2, 28.2}, false, s == Style::Ivory ? 27.0 : 25.8, false};
}
TileShape tableFaceHShape(Style s) {
    return {29, 56, {0.4, 0.4, 28.2, 55.2}, true, s == Style::Ivory ? 27.5 : 26.0, false};
}
TileShape floatingShape(Style s) {
    return {27, 54, {0.4, 0.4, 26.2, 53.2}, true, s == Style::Ivory ? 27.5 : 27.8, false};
}

TileShape plainBackWShape(Style) {
    return {54, 27, {0.4, 0.4, 53.2, 26.2}, false, -1, false};
}
TileShape plainBackHShape(Style) {
    return {27, 54, {0.4, 0.4, 26.2, 53.2}, true, -1, false};
}

// Every tile picture: its shape by style, and whether it shows a face.
struct TileLook {
    TileShape (*shape)(Style);
    bool face;
};

TileLook lookOf(Picture picture) {
    switch (picture) {
        case Picture::HandFace:
            return {handFaceShape, true};
        case Picture::TopRevealedFace:
            return {topRevealedShape, true};
        case Picture::SideRevealedFace:
            return {sideRevealedShape, true};
        case Picture::SideBack:
            return {sideBackShape, false};
        case Picture::TopBack:
            return {topBackShape, false};
        case Picture::PlainBackW:
            return {plainBackWShape, false};
        case Picture::PlainBackH:
            return {plainBackHShape, false};
        case Picture::TableFaceW:
            return {tableFaceWShape, true};
        case Picture::TableFaceH:
            return {tableFaceHShape, true};
        case Picture::PileBack:
            return {pileBackShape, false};
        default:
            return {floatingShape, true};
    }
}

constexpr Picture kTiles[] = {
    Picture::HandFace,   Picture::TopRevealedFace, Picture::SideRevealedFace, Picture::SideBack,
    Picture::TopBack,    Picture::PlainBackW,      Picture::PlainBackH,       Picture::TableFaceW,
    Picture::TableFaceH, Picture::PileBack,        Picture::FloatingTile};

// The maker of the tile pictures takes the picture in the variant's upper
// digits, the style in the lowest.
QImage makeTile(int variant, qreal dpr) {
    const TileLook look = lookOf(kTiles[variant / 2]);
    const Style style = detail::styleOf(variant % 2);
    return drawTile(look.shape(style), style, look.face, dpr);
}

int tileVariant(Picture picture, int pedrax) {
    int index = 0;
    while (kTiles[index] != picture) ++index;
    return index * 2 + styleIndex(pedrax);
}

// One tile picture in a style, drawn once and kept.
QPixmap tilePicture(Picture picture, int pedrax, qreal dpr) {
    return cached(picture, tileVariant(picture, pedrax), dpr, makeTile);
}

QImage makeHalf(int index, qreal dpr, bool standing) {
    const Style s = index >= 7 ? Style::Colourful : Style::Ivory;
    const int value = index % 7;
    const bool ivory = s == Style::Ivory;
    const int w = ivory && !standing ? 20 : 17;
    const int h = ivory && standing ? 20 : 17;
    QImage pm = detail::canvas(w, h, dpr);
    pm.fill(detail::faceColour(s));
    QPainter p(&pm);
    detail::prepare(p);
    detail::paintPips(p, QRectF(0, 0, w, h), value, s, standing);
    p.end();
    return pm;
}
QImage makeHalfH(int index, qreal dpr) {
    return makeHalf(index, dpr, true);
}
QImage makeHalfW(int index, qreal dpr) {
    return makeHalf(index, dpr, false);
}

// ---- backgrounds ------------------------------------------------------------

const QColor kLightGrey(224, 224, 224);
const QColor kGold(226, 186, 104);
const QColor kLeather(62, 36, 26);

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

// A dark bar with a gold lower edge; `roundRight` rounds its lower right corner.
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

// Shadow thrown by a frame onto the area inside it.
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

// The wood of a mitred frame between `outer` and `inner`: only the strips
// under the four sides need a texture. Made apart from the painting, so that
// it may be made ahead on another thread.
struct FrameWood {
    // The strips' widths and heights in logical pixels.
    int across, down, topDepth, bottomDepth, leftDepth, rightDepth;
    QImage top, bottom, left, right;
};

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

// A mitred wooden frame between `outer` and `inner`, of the given wood.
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

enum class Glyph { Minimise, Switch, Close };

void paintWindowButton(QPainter& p, const QRectF& r, Glyph glyph) {
    p.save();
    const QRectF b = r.adjusted(1.5, 1.5, -1.5, -1.5);
    const qreal rad = 5;
    const bool close = glyph == Glyph::Close;
    detail::paintShadow(p, b, rad, QPointF(0.6, 1.2), 1.5, 0.7);
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    if (close) {
        g.setColorAt(0.0, QColor(214, 92, 72));
        g.setColorAt(0.5, QColor(164, 34, 24));
        g.setColorAt(1.0, QColor(104, 16, 10));
    } else {
        g.setColorAt(0.0, QColor(128, 96, 62));
        g.setColorAt(0.5, QColor(82, 56, 34));
        g.setColorAt(1.0, QColor(50, 32, 18));
    }
    p.setPen(QPen(QColor(20, 8, 4), 1));
    p.setBrush(g);
    p.drawRoundedRect(b, rad, rad);
    p.setPen(QPen(QColor(kGold.red(), kGold.green(), kGold.blue(), 150), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(b.adjusted(1, 1, -1, -1), rad - 1, rad - 1);
    // Gloss on the upper half.
    QLinearGradient gloss(b.topLeft(), QPointF(b.left(), b.center().y()));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 90));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(QRectF(b.left() + 2, b.top() + 1.5, b.width() - 4, b.height() * 0.45),
                      rad - 2, rad - 2);

    const QPointF c = b.center();
    const QColor ink(246, 236, 214);
    const QPen shadowPen(QColor(0, 0, 0, 170), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen inkPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    auto stroke = [&](const QPainterPath& path) {
        p.setBrush(Qt::NoBrush);
        p.setPen(shadowPen);
        p.drawPath(path.translated(0.7, 0.9));
        p.setPen(inkPen);
        p.drawPath(path);
    };
    QPainterPath path;
    switch (glyph) {
        case Glyph::Minimise:
            path.moveTo(c.x() - 5, c.y() + 4.5);
            path.lineTo(c.x() + 5, c.y() + 4.5);
            break;
        case Glyph::Switch: {
            // Four corners pointing outwards: fill the screen.
            const qreal e = 5.5;
            const qreal k = 3.2;
            for (int sx : {-1, 1}) {
                for (int sy : {-1, 1}) {
                    const QPointF corner(c.x() + sx * e, c.y() + sy * e);
                    path.moveTo(corner.x() - sx * k, corner.y());
                    path.lineTo(corner);
                    path.lineTo(corner.x(), corner.y() - sy * k);
                }
            }
            break;
        }
        case Glyph::Close:
            path.moveTo(c.x() - 4.5, c.y() - 4.5);
            path.lineTo(c.x() + 4.5, c.y() + 4.5);
            path.moveTo(c.x() + 4.5, c.y() - 4.5);
            path.lineTo(c.x() - 4.5, c.y() + 4.5);
            break;
    }
    stroke(path);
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

// A small tilted tile for decorations.
void paintLooseTile(QPainter& p, QPointF centre, qreal angle, QSizeF size, Style style, int a,
                    int b, bool faceUp = true) {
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

QImage makeTableBackground(int, qreal dpr) {
    constexpr int W = 800;
    constexpr int H = 600;
    const QRectF felt(85, 148, 635, 368);
    const QRectF frame = felt.adjusted(-11, -11, 11, 11);
    // The textures and the frame's shadow take longest and need nothing
    // painted first: they are made on other cores while this one paints.
    const auto ahead = [](auto make) { return std::async(std::launch::async, make); };
    auto leather = ahead([dpr] { return detail::leatherImage(W, H, dpr, kLeather, 11); });
    auto shadow = ahead([&] { return detail::softShadow(frame, 3, QPointF(1, 4), 6, 0.85, dpr); });
    auto wood = ahead([&] { return frameWood(frame, felt, dpr, 31); });
    auto cloth = ahead([dpr] { return detail::feltImage(635, 368, dpr, QColor(26, 116, 60), 5); });

    QImage pm = detail::canvas(W, H, dpr);
    QPainter p(&pm);
    detail::prepare(p);

    // The surround: dark leather under a soft light.
    p.drawImage(QPointF(0, 0), leather.get());
    {
        QRadialGradient light(QPointF(W * 0.5, H * 0.45), W * 0.6);
        light.setColorAt(0.0, QColor(255, 220, 170, 26));
        light.setColorAt(1.0, QColor(255, 220, 170, 0));
        p.fillRect(QRectF(0, 0, W, H), light);
    }
    detail::paintVignette(p, QRectF(0, 0, W, H), 170);

    // The table: felt in a wooden frame.
    detail::paintShadow(p, shadow.get());
    paintWoodFrame(p, frame, felt, wood.get());
    p.save();
    p.setClipRect(felt);
    p.drawImage(felt.topLeft(), cloth.get());
    {
        QRadialGradient spot(felt.center(), felt.width() * 0.55);
        spot.setColorAt(0.0, QColor(200, 255, 190, 34));
        spot.setColorAt(1.0, QColor(200, 255, 190, 0));
        p.fillRect(felt, spot);
    }
    detail::paintVignette(p, felt, 105);
    // A printed line round the playing field.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(210, 240, 190, 38), 1.2));
    p.drawRoundedRect(felt.adjusted(12, 12, -12, -12), 14, 14);
    p.setPen(QPen(QColor(210, 240, 190, 22), 0.8));
    p.drawRoundedRect(felt.adjusted(16, 16, -16, -16), 11, 11);
    paintInnerShadow(p, felt, 9, 150);
    p.restore();

    // Caption bar with the title.
    paintBar(p, QRectF(0, 0, 682, 60), true);
    paintLooseTile(p, QPointF(30, 30), -18, QSizeF(17, 34), Style::Ivory, 6, 6);
    paintGoldTitle(p, QRectF(50, 6, 300, 46), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Lajota"), 34);
    detail::paintEmbossedText(p, QRectF(162, 6, 300, 48), Qt::AlignLeft | Qt::AlignVCenter,
                              QStringLiteral("dominó de mesa"), detail::sansFont(12, false),
                              QColor(214, 186, 140, 200));

    // The window buttons on their own plate.
    {
        const QRectF plate(685, 20, 95, 42);
        detail::paintShadow(p, plate, 8, QPointF(0, 2), 3, 0.7);
        QLinearGradient g(plate.topLeft(), plate.bottomLeft());
        g.setColorAt(0.0, QColor(60, 24, 22));
        g.setColorAt(1.0, QColor(28, 10, 10));
        p.setPen(QPen(QColor(kGold.red(), kGold.green(), kGold.blue(), 170), 1));
        p.setBrush(g);
        p.drawRoundedRect(plate, 8, 8);
    }
    paintWindowButton(p, QRectF(690, 27, 25, 25), Glyph::Minimise);
    paintWindowButton(p, QRectF(716, 25, 30, 31), Glyph::Switch);
    paintWindowButton(p, QRectF(745, 26, 30, 29), Glyph::Close);

    // The recess behind the menu labels.
    {
        const QRectF menu(19, 67, 258, 24);
        QLinearGradient g(menu.topLeft(), menu.bottomLeft());
        g.setColorAt(0.0, QColor(14, 6, 4, 235));
        g.setColorAt(1.0, QColor(40, 20, 14, 235));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(menu, 7, 7);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 200), 1));
        p.drawRoundedRect(menu.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
        p.setPen(QPen(QColor(kGold.red(), kGold.green(), kGold.blue(), 110), 0.8));
        p.drawLine(QPointF(menu.left() + 6, menu.bottom() + 0.6),
                   QPointF(menu.right() - 6, menu.bottom() + 0.6));
    }

    paintWindowEdge(p, W, H);
    p.end();
    return pm;
}

QImage makeResizeGrip(int, qreal dpr) {
    constexpr int kSide = 16;
    QImage pm = detail::canvas(kSide, kSide, dpr);
    QPainter p(&pm);
    detail::prepare(p);
    p.setPen(Qt::NoPen);
    // Six studs in a triangle against the corner, each with a dark shadow
    // below and right of it, like the rivets of the frame.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column <= row; ++column) {
            const QPointF stud(kSide - 3.5 - 4.0 * (row - column), kSide - 3.5 - 4.0 * column);
            p.setBrush(QColor(0, 0, 0, 170));
            p.drawEllipse(stud + QPointF(0.7, 0.7), 1.3, 1.3);
            QRadialGradient gold(stud - QPointF(0.4, 0.4), 1.6);
            gold.setColorAt(0.0, QColor(255, 236, 180));
            gold.setColorAt(1.0, QColor(kGold.red(), kGold.green(), kGold.blue(), 210));
            p.setBrush(gold);
            p.drawEllipse(stud, 1.2, 1.2);
        }
    }
    p.end();
    return pm;
}

void paintDialogBase(QPainter& p, int w, int h, int strip, const QString& title, qreal titleSize) {
    p.drawImage(QPointF(0, 0),
                detail::leatherImage(w, h, p.device()->devicePixelRatioF(), kLeather, 61));
    detail::paintVignette(p, QRectF(0, 0, w, h), 150);
    paintBar(p, QRectF(0, 0, w, strip), false);
    paintGoldTitle(p, QRectF(18, 0, w - 36, strip), Qt::AlignLeft | Qt::AlignVCenter, title,
                   titleSize);
}

QImage makeNewGameBackground(int, qreal dpr) {
    constexpr int W = 479;
    constexpr int H = 298;
    QImage pm = detail::canvas(W, H, dpr);
    QPainter p(&pm);
    detail::prepare(p);
    paintDialogBase(p, W, H, 53, QStringLiteral("Lajota - Novo jogo"), 26);
    // Two tiles at the end of the title strip.
    paintLooseTile(p, QPointF(418, 27), 12, QSizeF(38, 19), Style::Ivory, 3, 5);
    paintLooseTile(p, QPointF(452, 26), -78, QSizeF(38, 19), Style::Colourful, 2, 4);
    paintFeltPanel(p, QRectF(10, 59, 459, 196), 8, QColor(22, 84, 46), 17);
    for (const QRectF& r :
         {QRectF(13, 269, 171, 17), QRectF(233, 269, 111, 17), QRectF(353, 269, 111, 17)})
        detail::paintPlate(p, r.adjusted(-3, -3.5, 3, 3.5), 6);
    paintWindowEdge(p, W, H);
    p.end();
    return pm;
}

void paintTrophy(QPainter& p, QPointF top, qreal s) {
    p.save();
    p.translate(top);
    p.scale(s, s);
    QLinearGradient gold(QPointF(-30, 0), QPointF(30, 0));
    gold.setColorAt(0.0, QColor(150, 104, 30));
    gold.setColorAt(0.35, QColor(255, 234, 160));
    gold.setColorAt(0.6, QColor(222, 170, 64));
    gold.setColorAt(1.0, QColor(120, 80, 20));
    const QPen outline(QColor(60, 36, 6), 1.2);
    // Handles.
    QPainterPath handles;
    handles.addEllipse(QRectF(-40, 4, 22, 28));
    handles.addEllipse(QRectF(18, 4, 22, 28));
    QPainterPath inner;
    inner.addEllipse(QRectF(-35, 9, 13, 18));
    inner.addEllipse(QRectF(22, 9, 13, 18));
    {
        // Contact shadow under the plinth.
        p.save();
        p.translate(4, 100);
        p.scale(1, 0.22);
        QRadialGradient shade(QPointF(0, 0), 40);
        shade.setColorAt(0.0, QColor(0, 0, 0, 170));
        shade.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawEllipse(QPointF(0, 0), 40, 40);
        p.restore();
    }
    p.setPen(outline);
    p.setBrush(gold);
    p.drawPath(handles.subtracted(inner));
    // Bowl.
    QPainterPath bowl;
    bowl.moveTo(-30, 0);
    bowl.lineTo(30, 0);
    bowl.cubicTo(30, 34, 16, 50, 4, 54);
    bowl.lineTo(-4, 54);
    bowl.cubicTo(-16, 50, -30, 34, -30, 0);
    p.drawPath(bowl);
    p.drawRect(QRectF(-4, 54, 8, 18));
    p.drawRoundedRect(QRectF(-18, 72, 36, 8), 2, 2);
    QLinearGradient plinth(QPointF(0, 80), QPointF(0, 100));
    plinth.setColorAt(0.0, QColor(60, 30, 16));
    plinth.setColorAt(1.0, QColor(26, 12, 6));
    p.setBrush(plinth);
    p.drawRoundedRect(QRectF(-26, 80, 52, 20), 3, 3);
    p.setPen(QPen(kGold, 0.8));
    p.drawLine(QPointF(-20, 90), QPointF(20, 90));
    // A tile on the bowl.
    detail::paintTile(p, QRectF(-8, 12, 16, 30), Style::Ivory, 6, 6, true);
    p.restore();
}

// The area a trophy drawn at `top` with scale `s` covers: its handles reach 40
// to either side, its contact shadow 4 further right and 5 below the plinth.
QRectF trophyArea(QPointF top, qreal s) {
    return {top.x() - 40 * s, top.y(), 84 * s, 105 * s};
}

const QRectF kEndOfMatchPanel(10, 56, 364, 158);
const QPointF kEndOfMatchTrophyTop(302, 96);
constexpr qreal kEndOfMatchTrophyScale = 0.95;

QImage makeEndOfMatchBackground(int, qreal dpr) {
    constexpr int W = 384;
    constexpr int H = 256;
    QImage pm = detail::canvas(W, H, dpr);
    QPainter p(&pm);
    detail::prepare(p);
    paintDialogBase(p, W, H, 51, QStringLiteral("Fim de jogo"), 26);
    paintFeltPanel(p, kEndOfMatchPanel, 8, QColor(22, 84, 46), 23);
    // Faint rules under the ranking rows, as far as the points may reach.
    const qreal rulesEnd = trophyArea(kEndOfMatchTrophyTop, kEndOfMatchTrophyScale).left() - 8;
    p.setPen(QPen(QColor(224, 224, 224, 40), 0.8));
    for (qreal y : {116.0, 141.0, 165.0, 190.0}) p.drawLine(QPointF(30, y), QPointF(rulesEnd, y));
    paintTrophy(p, kEndOfMatchTrophyTop, kEndOfMatchTrophyScale);
    detail::paintPlate(p, QRectF(286, 221, 54, 26), 6);
    paintWindowEdge(p, W, H);
    p.end();
    return pm;
}

QImage makeSplashTitle(int, qreal dpr) {
    constexpr int W = 420;
    constexpr int H = 260;
    QImage pm = detail::canvas(W, H, dpr);
    QPainter p(&pm);
    detail::prepare(p);
    const QRectF outer(0, 0, W, H);
    const QRectF felt = outer.adjusted(12, 12, -12, -12);
    p.drawImage(felt.topLeft(), detail::feltImage(W - 24, H - 24, dpr, QColor(26, 112, 58), 3));
    {
        QRadialGradient spot(QPointF(W / 2.0, H * 0.4), W * 0.5);
        spot.setColorAt(0.0, QColor(220, 255, 200, 40));
        spot.setColorAt(1.0, QColor(220, 255, 200, 0));
        p.fillRect(felt, spot);
    }
    detail::paintVignette(p, felt, 170);
    paintInnerShadow(p, felt, 9, 150);
    paintWoodFrame(p, outer, felt, frameWood(outer, felt, dpr, 77));

    paintGoldTitle(p, QRectF(0, 22, W, 84), Qt::AlignHCenter | Qt::AlignVCenter,
                   QStringLiteral("Lajota"), 76);
    detail::paintEmbossedText(p, QRectF(0, 100, W, 22), Qt::AlignHCenter | Qt::AlignVCenter,
                              QStringLiteral("Dominó de mesa brasileiro"),
                              detail::sansFont(14, true), QColor(232, 226, 200));
    // A little chain of tiles with a double across it.
    const QSizeF lying(52, 26);
    const QSizeF standing(26, 52);
    paintLooseTile(p, QPointF(96, 176), -4, lying, Style::Ivory, 5, 3);
    paintLooseTile(p, QPointF(149, 175), -2, lying, Style::Ivory, 3, 6);
    paintLooseTile(p, QPointF(190, 174), 0, standing, Style::Ivory, 6, 6);
    paintLooseTile(p, QPointF(231, 174), 2, lying, Style::Colourful, 6, 2);
    paintLooseTile(p, QPointF(284, 176), 4, lying, Style::Colourful, 2, 4);
    paintLooseTile(p, QPointF(352, 196), 28, QSizeF(24, 48), Style::Ivory, 1, 1, false);
    paintLooseTile(p, QPointF(56, 206), -24, QSizeF(24, 48), Style::Colourful, 1, 1, false);
    p.end();
    return pm;
}

QImage makeStyleSample(int v, qreal dpr) {
    constexpr int W = 166;
    constexpr int H = 66;
    const Style s = detail::styleOf(v);
    QImage pm = detail::canvas(W, H, dpr);
    QPainter p(&pm);
    detail::prepare(p);
    const QRectF a(7, 17, 58, 29);
    const QRectF b(67, 3, 29, 58);
    const QRectF c(98, 17, 58, 29);
    for (const QRectF& r : {a, b, c}) detail::paintShadow(p, r, 5, QPointF(1.2, 1.6), 1.4, 0.55);
    detail::paintTile(p, a, s, 5, 3, false);
    detail::paintTile(p, b, s, 3, 3, true);
    detail::paintTile(p, c, s, 3, 6, false);
    p.end();
    return pm;
}

QImage drawCursor(qreal dpr) {
    QImage pm = detail::canvas(32, 32, dpr);
    QPainter p(&pm);
    detail::prepare(p);
    // A pointing hand, its fingertip at the top-left corner.
    p.translate(2.3, 0.8);
    p.rotate(-20);
    QPainterPath hand;
    hand.addRoundedRect(QRectF(-2.6, 0, 5.2, 17), 2.6, 2.6);   // index finger
    hand.addRoundedRect(QRectF(2.0, 8.5, 4.6, 10), 2.3, 2.3);  // curled fingers
    hand.addRoundedRect(QRectF(6.0, 9.5, 4.4, 9.5), 2.2, 2.2);
    hand.addRoundedRect(QRectF(9.8, 11, 4.0, 8.5), 2.0, 2.0);
    QPainterPath palm;
    palm.moveTo(-2.6, 12);
    palm.lineTo(13.8, 14);
    palm.cubicTo(14.5, 20, 13, 24, 11.5, 27);
    palm.lineTo(0.5, 27);
    palm.cubicTo(-1.5, 24, -3.5, 21, -6.5, 17.5);
    palm.cubicTo(-7.8, 16, -6.5, 14.2, -4.8, 15);
    palm.lineTo(-2.6, 16.5);
    palm.closeSubpath();
    hand = hand.united(palm);
    p.setPen(QPen(QColor(0, 0, 0, 90), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(hand.translated(0.8, 0.8));
    QLinearGradient g(QPointF(-4, 0), QPointF(14, 26));
    g.setColorAt(0.0, QColor(255, 255, 255));
    g.setColorAt(1.0, QColor(214, 214, 220));
    p.setPen(QPen(QColor(0, 0, 0), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(hand);
    p.setPen(QPen(QColor(0, 0, 0, 150), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2.2, 13), QPointF(2.2, 17.5));
    p.drawLine(QPointF(6.3, 13.5), QPointF(6.3, 18.5));
    p.drawLine(QPointF(10, 14.5), QPointF(10, 19));
    // Cuff.
    p.setPen(QPen(QColor(0, 0, 0), 1.0));
    p.setBrush(QColor(kGold));
    p.drawRoundedRect(QRectF(0.2, 26.6, 11.6, 3.6), 1, 1);
    p.end();
    return pm;
}

QImage drawIcon(int size) {
    QImage pm = detail::canvas(size, size, 1);
    QPainter p(&pm);
    detail::prepare(p);
    const qreal s = size;
    if (size <= 24) {
        const QRectF body(s * 0.22, s * 0.02, s * 0.56, s * 0.96);
        detail::paintTile(p, body, Style::Ivory, 6, 6, true);
        p.end();
        return pm;
    }
    auto tile = [&](QPointF c, qreal angle, bool face, Style style, int a, int b) {
        p.save();
        p.translate(c);
        p.rotate(angle);
        const QRectF body(-s * 0.22, -s * 0.42, s * 0.44, s * 0.84);
        detail::paintShadow(p, body, s * 0.07, QPointF(s * 0.02, s * 0.03), s * 0.03, 0.6);
        if (face)
            detail::paintTile(p, body, style, a, b, true);
        else
            detail::paintBack(p, body, style);
        p.restore();
    };
    tile(QPointF(s * 0.64, s * 0.5), 16, false, Style::Ivory, 0, 0);
    tile(QPointF(s * 0.38, s * 0.5), -12, true, Style::Ivory, 6, 6);
    p.end();
    return pm;
}

}  // namespace

QPixmap handFace(int pedrax, qreal dpr) {
    return tilePicture(Picture::HandFace, pedrax, dpr);
}
QPixmap topRevealedFace(int pedrax, qreal dpr) {
    return tilePicture(Picture::TopRevealedFace, pedrax, dpr);
}
QPixmap sideRevealedFace(int pedrax, qreal dpr) {
    return tilePicture(Picture::SideRevealedFace, pedrax, dpr);
}
QPixmap sideBack(int pedrax, qreal dpr) {
    return tilePicture(Picture::SideBack, pedrax, dpr);
}
QPixmap topBack(int pedrax, qreal dpr) {
    return tilePicture(Picture::TopBack, pedrax, dpr);
}
QPixmap plainBackW(int pedrax, qreal dpr) {
    return tilePicture(Picture::PlainBackW, pedrax, dpr);
}
QPixmap plainBackH(int pedrax, qreal dpr) {
    return tilePicture(Picture::PlainBackH, pedrax, dpr);
}
QPixmap tableFaceW(int pedrax, qreal dpr) {
    return tilePicture(Picture::TableFaceW, pedrax, dpr);
}
QPixmap tableFaceH(int pedrax, qreal dpr) {
    return tilePicture(Picture::TableFaceH, pedrax, dpr);
}
QPixmap pileBack(int pedrax, qreal dpr) {
    return tilePicture(Picture::PileBack, pedrax, dpr);
}
QPixmap floatingTile(int pedrax, qreal dpr) {
    return tilePicture(Picture::FloatingTile, pedrax, dpr);
}
QPixmap halfH(int index, qreal dpr) {
    return cached(Picture::HalfH, std::clamp(index, 0, 13), dpr, makeHalfH);
}
QPixmap halfW(int index, qreal dpr) {
    return cached(Picture::HalfW, std::clamp(index, 0, 13), dpr, makeHalfW);
}

QPixmap tableBackground(qreal dpr) {
    return cached(Picture::TableBackground, 0, dpr, makeTableBackground);
}

void drawTableSet(int pedrax, qreal dpr) {
    dpr = validRatio(dpr);
    struct Job {
        Picture picture;
        int variant;
        Maker make;
        QImage image;
    };
    std::vector<Job> jobs;
    const auto add = [&](Picture picture, int variant, Maker make) {
        if (!keptPictures().contains(keyOf(picture, variant, dpr)))
            jobs.push_back({picture, variant, make, {}});
    };
    for (Picture tile : kTiles) add(tile, tileVariant(tile, pedrax), makeTile);
    const int firstHalf = styleIndex(pedrax) * 7;
    for (int value = 0; value <= 6; ++value) {
        add(Picture::HalfH, firstHalf + value, makeHalfH);
        add(Picture::HalfW, firstHalf + value, makeHalfW);
    }
    // The tiles are painted on images by helpers, each taking the next job
    // left; this thread paints the background, which has text on it, then
    // helps with what is left. Only this thread keeps pictures.
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++)
            jobs[i].image = jobs[i].make(jobs[i].variant, dpr);
    };
    constexpr size_t kHelpers = 2;
    std::vector<std::thread> helpers;
    for (size_t h = 0; h < std::min(kHelpers, jobs.size()); ++h) helpers.emplace_back(work);
    tableBackground(dpr);
    work();
    for (std::thread& helper : helpers) helper.join();
    for (Job& job : jobs)
        keptPictures().emplace(keyOf(job.picture, job.variant, dpr),
                               pixmapOf(std::move(job.image)));
}
QPixmap newGameBackground(qreal dpr) {
    return cached(Picture::NewGameBackground, 0, dpr, makeNewGameBackground);
}
QPixmap endOfMatchBackground(qreal dpr) {
    return cached(Picture::EndOfMatchBackground, 0, dpr, makeEndOfMatchBackground);
}
QRectF endOfMatchPanel() {
    return kEndOfMatchPanel;
}
QRectF endOfMatchTrophy() {
    return trophyArea(kEndOfMatchTrophyTop, kEndOfMatchTrophyScale);
}
QPixmap splashTitle(qreal dpr) {
    return cached(Picture::SplashTitle, 0, dpr, makeSplashTitle);
}
QPixmap styleSample(int pedrax, qreal dpr) {
    return cached(Picture::StyleSample, styleIndex(pedrax), dpr, makeStyleSample);
}
QPixmap resizeGrip(qreal dpr) {
    return cached(Picture::ResizeGrip, 0, dpr, makeResizeGrip);
}
QColor tableSurround() {
    return {36, 21, 15};
}

HalfPlaces halfPlaces(FaceKind kind, int pedrax) {
    const bool ivory = styleIndex(pedrax) == 0;
    switch (kind) {
        case FaceKind::Hand:
            return ivory ? HalfPlaces{{140, 130}, {140, 510}, true}
                         : HalfPlaces{{80, 95}, {80, 485}, true};
        case FaceKind::TopRevealed:
            return ivory ? HalfPlaces{{105, 105}, {105, 480}, true}
                         : HalfPlaces{{75, 75}, {75, 450}, true};
        case FaceKind::SideRevealed:
            return ivory ? HalfPlaces{{75, 105}, {465, 105}, false}
                         : HalfPlaces{{75, 75}, {465, 75}, false};
        case FaceKind::OpeningStanding:
            return {{75, 75}, {75, 450}, true};
        case FaceKind::OpeningLying:
            return {{75, 75}, {450, 75}, false};
        case FaceKind::TableStanding:
            return {{65, 75}, {65, 450}, true};
        case FaceKind::TableLying:
            return {{65, 75}, {440, 75}, false};
        case FaceKind::Floating:
            return ivory ? HalfPlaces{{70, 75}, {70, 450}, true}
                         : HalfPlaces{{80, 95}, {80, 485}, true};
    }
    return {};
}

QPixmap facePicture(FaceKind kind, int pedrax, qreal dpr) {
    switch (kind) {
        case FaceKind::Hand:
            return handFace(pedrax, dpr);
        case FaceKind::TopRevealed:
            return topRevealedFace(pedrax, dpr);
        case FaceKind::SideRevealed:
            return sideRevealedFace(pedrax, dpr);
        case FaceKind::OpeningStanding:
        case FaceKind::TableStanding:
            return tableFaceH(pedrax, dpr);
        case FaceKind::OpeningLying:
        case FaceKind::TableLying:
            return tableFaceW(pedrax, dpr);
        case FaceKind::Floating:
            return floatingTile(pedrax, dpr);
    }
    return {};
}

QPixmap messageBoxBackground(const MessageBoxFrame& frame, qreal dpr) {
    const int w = frame.size.width();
    const int h = frame.size.height();
    QImage pm = detail::canvas(w, h, dpr);
    QPainter p(&pm);
    detail::prepare(p);
    paintDialogBase(p, w, h, frame.stripHeight, frame.title, frame.stripHeight * 0.55);
    paintFeltPanel(p, frame.panel, 8, QColor(22, 84, 46), 29);
    detail::paintPlate(p, frame.plate, 6);
    paintWindowEdge(p, w, h);
    p.end();
    return pixmapOf(std::move(pm));
}

QCursor handCursor() {
    const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return QCursor(pixmapOf(drawCursor(dpr)), 0, 0);
}

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(pixmapOf(drawIcon(size)));
    return icon;
}

}  // namespace lajota::art
