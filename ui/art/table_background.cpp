#include "ui/art/table_background.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <future>

#include "ui/art/colours.h"
#include "ui/art/decorations.h"
#include "ui/art/drawing.h"
#include "ui/art/menu_line.h"

namespace lajota::art {

namespace {

using detail::Style;
using namespace detail;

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

}  // namespace

QImage tableBackgroundImage(qreal dpr) {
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

    // The surround: dark leather under a soft light. The leather is opaque and
    // covers the whole picture, so, of the picture's size, it becomes the
    // picture itself, which spares the largest of the temporaries.
    QImage pm;
    QImage surround = leather.get();
    const QSize size(static_cast<int>(std::lround(W * dpr)),
                     static_cast<int>(std::lround(H * dpr)));
    if (surround.size() == size) {
        surround.convertTo(QImage::Format_ARGB32_Premultiplied);
        pm = std::move(surround);
    } else {
        pm = detail::canvas(W, H, dpr);
    }
    detail::Surface surface(pm);
    QPainter p(surface.device());
    detail::prepare(p);
    if (!surround.isNull()) p.drawImage(QPointF(0, 0), surround);
    surround = QImage();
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
                              QCoreApplication::translate("Pictures", "dominó de mesa"),
                              detail::sansFont(12, false), QColor(214, 186, 140, 200));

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
        const QRectF menu = menuRecess();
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

QPixmap resizeGrip(qreal dpr) {
    constexpr int kSide = kResizeGripSide;
    QImage pm = detail::canvas(kSide, kSide, dpr);
    detail::Surface surface(pm);
    QPainter p(surface.device());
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
    return detail::pixmapOf(std::move(pm));
}

QColor tableSurround() {
    return {36, 21, 15};
}

}  // namespace lajota::art
