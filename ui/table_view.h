#pragma once

#include <QGraphicsView>
#include <functional>

namespace lajota {

// The view of the table scene, without frame or scroll bars: the whole board
// scaled evenly to the view's size (800 x 600 pixels show the twip scene at
// 1/15), centred, with the table's surround colour beside it. It hands the
// mouse to its owner in scene units.
class TableView : public QGraphicsView {
    Q_OBJECT
public:
    struct MouseHandlers {
        std::function<void(QPointF, Qt::MouseButton)> press;
        std::function<void(QPointF, Qt::MouseButtons)> move;
        std::function<void(QPointF, Qt::MouseButton)> release;
    };

    TableView(QGraphicsScene* scene, QWidget* parent);
    void setMouseHandlers(MouseHandlers handlers) { m_handlers = std::move(handlers); }
    // Takes the size `area` and shows the whole board in it, scaled evenly to
    // fill it one way, with bars of the surround the other way.
    void fill(QSize area);
    // How much larger than its own 800 x 600 the board is shown.
    qreal boardScale() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    MouseHandlers m_handlers;
};

}  // namespace lajota
