#include "ui/focus_frame.h"

#include <QPainter>
#include <QPen>

#include "engine/layout.h"

namespace lajota {

namespace {

// Measures in twips (15 to the pixel).
constexpr qreal kGap = 2 * layout::kTwipsPerPixel;        // between the area and the gold line
constexpr qreal kGoldWidth = 2 * layout::kTwipsPerPixel;  // the gold line
constexpr qreal kEdgeWidth = 4 * layout::kTwipsPerPixel;  // the dark edge beneath it
constexpr qreal kCorner = 4 * layout::kTwipsPerPixel;

const QColor kGold(226, 186, 100);
const QColor kDarkEdge(40, 24, 8, 200);

}  // namespace

FocusFrame::FocusFrame(Line line, QGraphicsItem* parent) : QGraphicsItem(parent), m_line(line) {}

void FocusFrame::surround(const QRectF& area) {
    if (area == m_area) return;
    prepareGeometryChange();
    m_area = area;
}

QRectF FocusFrame::outline() const {
    const QRectF around = m_area.adjusted(-kGap - kGoldWidth / 2, -kGap - kGoldWidth / 2,
                                          kGap + kGoldWidth / 2, kGap + kGoldWidth / 2);
    if (m_bounds.isEmpty()) return around;
    // The dark edge is the wider line: it too stays inside.
    const qreal half = kEdgeWidth / 2;
    const QRectF inside = m_bounds.adjusted(half, half, -half, -half);
    return around.intersected(inside);
}

QRectF FocusFrame::boundingRect() const {
    const qreal half = kEdgeWidth / 2;
    return outline().adjusted(-half, -half, half, half);
}

void FocusFrame::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (m_area.isEmpty()) return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    QPen edge(kDarkEdge, kEdgeWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    QPen gold(kGold, kGoldWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    if (m_line == Line::Dashed) {
        // Dashes of 8 pixels, 4 apart, on both lines (the pattern counts in line widths).
        edge.setDashPattern(
            {8 * layout::kTwipsPerPixel / kEdgeWidth, 4 * layout::kTwipsPerPixel / kEdgeWidth});
        gold.setDashPattern(
            {8 * layout::kTwipsPerPixel / kGoldWidth, 4 * layout::kTwipsPerPixel / kGoldWidth});
    }
    painter->setPen(edge);
    painter->drawRoundedRect(outline(), kCorner, kCorner);
    painter->setPen(gold);
    painter->drawRoundedRect(outline(), kCorner, kCorner);
    painter->restore();
}

}  // namespace lajota
