#include "ui/art/splash_title.h"

#include <QCoreApplication>
#include <QRadialGradient>

#include "ui/art/decorations.h"
#include "ui/art/drawing.h"

namespace lajota::art {

using detail::Style;
using namespace detail;

QPixmap splashTitle(qreal dpr) {
    constexpr int W = 420;
    constexpr int H = 260;
    QImage pm = detail::canvas(W, H, dpr);
    detail::Surface surface(pm);
    QPainter p(surface.device());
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
                              QCoreApplication::translate("Pictures", "Dominó de mesa brasileiro"),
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
    return detail::pixmapOf(std::move(pm));
}

}  // namespace lajota::art
