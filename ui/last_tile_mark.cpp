#include "ui/last_tile_mark.h"

#include <QPainter>
#include <QPen>

#include "engine/layout.h"

namespace lajota {

namespace {

constexpr qreal kPixel = layout::kTwipsPerPixel;
constexpr qreal kRimGap = 1 * kPixel;  // between the tile and the rim
constexpr qreal kRimWidth = 2 * kPixel;
constexpr qreal kHalo = 4 * kPixel;  // the halo beyond the rim
const QColor kRim(255, 244, 170);

}  // namespace

LastTileMark::LastTileMark(QGraphicsItem* parent) : QGraphicsItem(parent) {
    hide();
}

void LastTileMark::mark(const QRectF& area) {
    if (area != m_area) {
        prepareGeometryChange();
        m_area = area;
    }
    updateShown();
}

void LastTileMark::setWanted(bool wanted) {
    m_wanted = wanted;
    updateShown();
}

void LastTileMark::updateShown() {
    setVisible(m_wanted && !m_area.isEmpty());
    update();
}

QRectF LastTileMark::boundingRect() const {
    const qreal out = kRimGap + kRimWidth + kHalo;
    return m_area.adjusted(-out, -out, out, out);
}

void LastTileMark::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (m_area.isEmpty()) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    const QRectF rim = m_area.adjusted(-kRimGap - kRimWidth / 2, -kRimGap - kRimWidth / 2,
                                       kRimGap + kRimWidth / 2, kRimGap + kRimWidth / 2);
    // The halo: wider, fainter lines under the rim.
    for (int i = 3; i >= 1; --i) {
        QColor halo = kRim;
        halo.setAlpha(40 * (4 - i));
        painter->setPen(QPen(halo, kRimWidth + i * kHalo / 2));
        painter->drawRoundedRect(rim, 3 * kPixel, 3 * kPixel);
    }
    painter->setPen(QPen(kRim, kRimWidth));
    painter->drawRoundedRect(rim, 3 * kPixel, 3 * kPixel);
    painter->restore();
}

}  // namespace lajota
