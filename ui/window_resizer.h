#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace lajota {

// Resizing of a borderless window from its edges, its corners and its grip. A
// left press within a few pixels of an edge (or on the grip) hands the window
// to the window system's own resizing; where the window system cannot do that
// (no window manager), the window follows the pointer itself until the button
// is released. Nothing is resized while the window is full screen or maximised.
class WindowResizer : public QObject {
    Q_OBJECT
public:
    // How far from an edge a press resizes, and how far along an edge from a
    // corner it takes the corner, in pixels.
    static constexpr int kEdgeBand = 5;
    static constexpr int kCornerReach = 16;

    explicit WindowResizer(QWidget* window);

    // Watches the mouse over `surface`, a widget that covers the window: near
    // the edges it shows the size cursors and takes the presses.
    void watchEdges(QWidget* surface);
    // Watches the mouse over the grip, which resizes from the bottom-right corner.
    void watchGrip(QWidget* grip);

    bool followingPointer() const { return m_edges != Qt::Edges(); }

    // The edges that a press at `at` in a window of `size` moves; none in the middle.
    static Qt::Edges edgesAt(QSize size, QPoint at);
    // The window's geometry after the pointer moved by `moved` since the press,
    // dragging `edges` of `start`: the other edges stay put, and the size stays
    // within `minimum` and `maximum`.
    static QRect resized(const QRect& start, Qt::Edges edges, QPoint moved, QSize minimum,
                         QSize maximum);
    static Qt::CursorShape cursorFor(Qt::Edges edges);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mayResize() const;
    void begin(Qt::Edges edges, QPoint globalPress);
    void showCursor(QWidget* surface, Qt::Edges edges);

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_surface;
    QPointer<QWidget> m_grip;
    // While the window follows the pointer: the edges dragged, where the press
    // was and the geometry then.
    Qt::Edges m_edges;
    QPoint m_pressedAt;
    QRect m_startGeometry;
    bool m_edgeCursor = false;  // the surface shows a size cursor
};

}  // namespace lajota
