#include "ui/table_view.h"

#include <QMouseEvent>
#include <algorithm>

#include "engine/layout.h"
#include "ui/art/pictures.h"

namespace lajota {

TableView::TableView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSceneRect(0, 0, layout::kClientWidth, layout::kClientHeight);
    fill(QSize(layout::kClientWidth / layout::kTwipsPerPixel,
               layout::kClientHeight / layout::kTwipsPerPixel));
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // The surround beside the board; drawBackground keeps the board itself black.
    setBackgroundBrush(art::tableSurround());
}

void TableView::fill(QSize area) {
    resize(area);
    const qreal scale = std::min(area.width() / qreal(layout::kClientWidth),
                                 area.height() / qreal(layout::kClientHeight));
    setTransform(QTransform::fromScale(scale, scale));
    setAlignment(Qt::AlignCenter);
}

qreal TableView::boardScale() const {
    return transform().m11() * layout::kTwipsPerPixel;
}

void TableView::drawBackground(QPainter* painter, const QRectF& rect) {
    QGraphicsView::drawBackground(painter, rect);
    // Black under the board: the last pixel column, which the background picture
    // (one pixel left of the edge) leaves uncovered, shows black as at its own size.
    painter->fillRect(rect.intersected(sceneRect()), Qt::black);
}

void TableView::mousePressEvent(QMouseEvent* event) {
    if (m_handlers.press)
        m_handlers.press(mapToScene(event->position().toPoint()), event->button());
    event->accept();
}

void TableView::mouseMoveEvent(QMouseEvent* event) {
    if (m_handlers.move) m_handlers.move(mapToScene(event->position().toPoint()), event->buttons());
    event->accept();
}

void TableView::mouseReleaseEvent(QMouseEvent* event) {
    if (m_handlers.release) {
        m_handlers.release(mapToScene(event->position().toPoint()), event->button());
    }
    event->accept();
}

void TableView::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click is a second press for the table.
    mousePressEvent(event);
}

void TableView::wheelEvent(QWheelEvent* event) {
    // The table never scrolls.
    event->accept();
}

}  // namespace lajota
