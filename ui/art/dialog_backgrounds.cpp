#include "ui/art/dialog_backgrounds.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "ui/art/colours.h"
#include "ui/art/decorations.h"
#include "ui/art/drawing.h"

namespace lajota::art {

namespace {

using detail::Style;
using namespace detail;

void paintDialogBase(QPainter& p, int w, int h, int strip, const QString& title, qreal titleSize) {
    p.drawImage(QPointF(0, 0),
                detail::leatherImage(w, h, p.device()->devicePixelRatioF(), kLeather, 61));
    detail::paintVignette(p, QRectF(0, 0, w, h), 150);
    paintBar(p, QRectF(0, 0, w, strip), false);
    paintGoldTitle(p, QRectF(18, 0, w - 36, strip), Qt::AlignLeft | Qt::AlignVCenter, title,
                   titleSize);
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

}  // namespace

QPixmap newGameBackground(qreal dpr) {
    constexpr int W = 479;
    constexpr int H = 298;
    QImage pm = detail::canvas(W, H, dpr);
    detail::Surface surface(pm);
    QPainter p(surface.device());
    detail::prepare(p);
    paintDialogBase(p, W, H, 53, QCoreApplication::translate("Pictures", "Lajota - Novo jogo"), 26);
    // Two tiles at the end of the title strip.
    paintLooseTile(p, QPointF(418, 27), 12, QSizeF(38, 19), Style::Ivory, 3, 5);
    paintLooseTile(p, QPointF(452, 26), -78, QSizeF(38, 19), Style::Colourful, 2, 4);
    paintFeltPanel(p, QRectF(10, 59, 459, 196), 8, QColor(22, 84, 46), 17);
    for (const QRectF& r :
         {QRectF(13, 269, 171, 17), QRectF(233, 269, 111, 17), QRectF(353, 269, 111, 17)})
        detail::paintPlate(p, r.adjusted(-3, -3.5, 3, 3.5), 6);
    paintWindowEdge(p, W, H);
    p.end();
    return detail::pixmapOf(std::move(pm));
}

QPixmap endOfMatchBackground(qreal dpr) {
    constexpr int W = 384;
    constexpr int H = 256;
    QImage pm = detail::canvas(W, H, dpr);
    detail::Surface surface(pm);
    QPainter p(surface.device());
    detail::prepare(p);
    paintDialogBase(p, W, H, 51, QCoreApplication::translate("Pictures", "Fim de jogo"), 26);
    paintFeltPanel(p, kEndOfMatchPanel, 8, QColor(22, 84, 46), 23);
    // Faint rules under the ranking rows, as far as the points may reach.
    const qreal rulesEnd = trophyArea(kEndOfMatchTrophyTop, kEndOfMatchTrophyScale).left() - 8;
    p.setPen(QPen(QColor(224, 224, 224, 40), 0.8));
    for (qreal y : {116.0, 141.0, 165.0, 190.0}) p.drawLine(QPointF(30, y), QPointF(rulesEnd, y));
    paintTrophy(p, kEndOfMatchTrophyTop, kEndOfMatchTrophyScale);
    detail::paintPlate(p, QRectF(286, 221, 54, 26), 6);
    paintWindowEdge(p, W, H);
    p.end();
    return detail::pixmapOf(std::move(pm));
}

QRectF endOfMatchPanel() {
    return kEndOfMatchPanel;
}

QRectF endOfMatchTrophy() {
    return trophyArea(kEndOfMatchTrophyTop, kEndOfMatchTrophyScale);
}

QPixmap messageBoxBackground(const MessageBoxFrame& frame, qreal dpr) {
    const int w = frame.size.width();
    const int h = frame.size.height();
    QImage pm = detail::canvas(w, h, dpr);
    detail::Surface surface(pm);
    QPainter p(surface.device());
    detail::prepare(p);
    paintDialogBase(p, w, h, frame.stripHeight, frame.title, frame.stripHeight * 0.55);
    paintFeltPanel(p, frame.panel, 8, QColor(22, 84, 46), 29);
    detail::paintPlate(p, frame.plate, 6);
    paintWindowEdge(p, w, h);
    p.end();
    return detail::pixmapOf(std::move(pm));
}

}  // namespace lajota::art
