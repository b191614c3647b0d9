#include "ui/art/tile_pictures.h"

#include <QPainter>
#include <algorithm>

#include "ui/art/drawing.h"

namespace lajota::art {

namespace {

using detail::Style;

struct TileShape {
    int w, h;
    QRectF body;
    bool standing;
    qreal divider;  // where the line between the halves runs; negative for backs
    bool shadow;
};

QImage drawTile(const TileShape& shape, Style style, bool face, qreal dpr) {
    QImage pm = detail::canvas(shape.w, shape.h, dpr);
    detail::Surface surface(pm);
    QPainter p(surface.device());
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

TileLook lookOf(TilePicture picture) {
    switch (picture) {
        case TilePicture::HandFace:
            return {handFaceShape, true};
        case TilePicture::TopRevealedFace:
            return {topRevealedShape, true};
        case TilePicture::SideRevealedFace:
            return {sideRevealedShape, true};
        case TilePicture::SideBack:
            return {sideBackShape, false};
        case TilePicture::TopBack:
            return {topBackShape, false};
        case TilePicture::PlainBackW:
            return {plainBackWShape, false};
        case TilePicture::PlainBackH:
            return {plainBackHShape, false};
        case TilePicture::TableFaceW:
            return {tableFaceWShape, true};
        case TilePicture::TableFaceH:
            return {tableFaceHShape, true};
        case TilePicture::PileBack:
            return {pileBackShape, false};
        default:
            return {floatingShape, true};
    }
}

QImage makeHalf(int index, qreal dpr, bool standing) {
    const Style s = index >= 7 ? Style::Colourful : Style::Ivory;
    const int value = index % 7;
    const bool ivory = s == Style::Ivory;
    const int w = ivory && !standing ? 20 : 17;
    const int h = ivory && standing ? 20 : 17;
    QImage pm = detail::canvas(w, h, dpr);
    pm.fill(detail::faceColour(s));
    detail::Surface surface(pm);
    QPainter p(surface.device());
    detail::prepare(p);
    detail::paintPips(p, QRectF(0, 0, w, h), value, s, standing);
    p.end();
    return pm;
}

}  // namespace

QImage tileImage(TilePicture picture, int pedrax, qreal dpr) {
    const TileLook look = lookOf(picture);
    const Style style = detail::styleOf(pedrax);
    return drawTile(look.shape(style), style, look.face, dpr);
}

QImage halfImage(int index, bool standing, qreal dpr) {
    return makeHalf(std::clamp(index, 0, 13), dpr, standing);
}

HalfPlaces halfPlaces(FaceKind kind, int pedrax) {
    const bool ivory = pedrax != 1;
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

TilePicture facePictureOf(FaceKind kind) {
    switch (kind) {
        case FaceKind::Hand:
            return TilePicture::HandFace;
        case FaceKind::TopRevealed:
            return TilePicture::TopRevealedFace;
        case FaceKind::SideRevealed:
            return TilePicture::SideRevealedFace;
        case FaceKind::OpeningStanding:
        case FaceKind::TableStanding:
            return TilePicture::TableFaceH;
        case FaceKind::OpeningLying:
        case FaceKind::TableLying:
            return TilePicture::TableFaceW;
        case FaceKind::Floating:
            break;
    }
    return TilePicture::FloatingTile;
}

QPixmap styleSample(int pedrax, qreal dpr) {
    constexpr int W = 166;
    constexpr int H = 66;
    const Style s = detail::styleOf(pedrax);
    QImage pm = detail::canvas(W, H, dpr);
    detail::Surface surface(pm);
    QPainter p(surface.device());
    detail::prepare(p);
    const QRectF a(7, 17, 58, 29);
    const QRectF b(67, 3, 29, 58);
    const QRectF c(98, 17, 58, 29);
    for (const QRectF& r : {a, b, c}) detail::paintShadow(p, r, 5, QPointF(1.2, 1.6), 1.4, 0.55);
    detail::paintTile(p, a, s, 5, 3, false);
    detail::paintTile(p, b, s, 3, 3, true);
    detail::paintTile(p, c, s, 3, 6, false);
    p.end();
    return detail::pixmapOf(std::move(pm));
}

}  // namespace lajota::art
