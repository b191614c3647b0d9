#include "ui/art/cursor_and_icon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <iterator>
#include <map>

#include "ui/art/colours.h"
#include "ui/art/drawing.h"

namespace lajota::art {

namespace {

using detail::Style;

QImage drawCursor(qreal dpr) {
    QImage pm = detail::canvas(32, 32, dpr);
    detail::Surface surface(pm);
    QPainter p(surface.device());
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
    detail::Surface surface(pm);
    QPainter p(surface.device());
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

constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int kLargestKeptIcon = 64;

// The program's icon drawn at the size asked for: a drawn size when the size
// is one of the icon's, the nearest larger one scaled down otherwise.
class ProgramIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = drawnSide(std::min(size.width(), size.height()));
        QPixmap drawn = drawnPixmap(side);
        if (drawn.size() == size) return drawn;
        return drawn.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : kIconSizes) sizes.append(QSize(side, side));
        return sizes;
    }
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("lajota-program-icon"); }

private:
    static int drawnSide(int side) {
        for (int drawn : kIconSizes)
            if (drawn >= side) return drawn;
        return kIconSizes[std::size(kIconSizes) - 1];
    }
    QPixmap drawnPixmap(int side) {
        if (side > kLargestKeptIcon) return detail::pixmapOf(drawIcon(side));
        auto found = m_kept.find(side);
        if (found == m_kept.end())
            found = m_kept.emplace(side, detail::pixmapOf(drawIcon(side))).first;
        return found->second;
    }
    std::map<int, QPixmap> m_kept;
};

}  // namespace

QCursor handCursor() {
    const qreal dpr = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return QCursor(detail::pixmapOf(drawCursor(dpr)), 0, 0);
}

QIcon programIcon() {
    return QIcon(new ProgramIconEngine);
}

}  // namespace lajota::art
