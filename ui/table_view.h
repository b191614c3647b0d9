#pragma once

#include <QGraphicsView>
#include <functional>

namespace lajota {

// The view of the table scene: 800 x 600 pixels showing the twip scene at 1/15,
// without frame or scroll bars. It hands the mouse to its owner in scene units.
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
    // Shows the whole board scaled up evenly to fill `area`, bars at the sides.
    void fill(QSize area);
    // Back to the board at its own 800 x 600 size.
    void showAtOwnSize();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    MouseHandlers m_handlers;
};

}  // namespace lajota
