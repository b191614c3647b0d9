#include "ui/table_view.h"

#include <QMouseEvent>
#include <algorithm>

#include "engine/layout.h"

namespace lajota {

TableView::TableView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSceneRect(0, 0, layout::kClientWidth, layout::kClientHeight);
    setTransform(QTransform::fromScale(1.0 / layout::kTwipsPerPixel, 1.0 / layout::kTwipsPerPixel));
    setFixedSize(layout::kClientWidth / layout::kTwipsPerPixel,
                 layout::kClientHeight / layout::kTwipsPerPixel);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // Black behind the board: the bars beside the full-screen board, and the last
    // pixel column, which the background picture (one pixel left of the edge)
    // leaves uncovered at the board's own size.
    setBackgroundBrush(Qt::black);
}

void TableView::fill(QSize area) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(area);
    const qreal scale = std::min(area.width() / qreal(layout::kClientWidth),
                                 area.height() / qreal(layout::kClientHeight));
    setTransform(QTransform::fromScale(scale, scale));
    setAlignment(Qt::AlignCenter);
}

void TableView::showAtOwnSize() {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransform(QTransform::fromScale(1.0 / layout::kTwipsPerPixel, 1.0 / layout::kTwipsPerPixel));
    setFixedSize(layout::kClientWidth / layout::kTwipsPerPixel,
                 layout::kClientHeight / layout::kTwipsPerPixel);
    move(0, 0);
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
