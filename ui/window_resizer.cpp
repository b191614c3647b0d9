#include "ui/window_resizer.h"

#include <QMouseEvent>
#include <QWindow>
#include <algorithm>

namespace lajota {

WindowResizer::WindowResizer(QWidget* window) : QObject(window), m_window(window) {}

void WindowResizer::watchEdges(QWidget* surface) {
    m_surface = surface;
    surface->setMouseTracking(true);
    surface->installEventFilter(this);
}

void WindowResizer::watchGrip(QWidget* grip) {
    m_grip = grip;
    grip->setCursor(cursorFor(Qt::BottomEdge | Qt::RightEdge));
    grip->installEventFilter(this);
}

Qt::Edges WindowResizer::edgesAt(QSize size, QPoint at) {
    const bool left = at.x() < kEdgeBand;
    const bool right = at.x() >= size.width() - kEdgeBand;
    const bool top = at.y() < kEdgeBand;
    const bool bottom = at.y() >= size.height() - kEdgeBand;
    if (!left && !right && !top && !bottom) return {};
    // Near a corner the press takes the corner, which is easier to hit than
    // the edge band alone.
    Qt::Edges edges;
    if (left || ((top || bottom) && at.x() < kCornerReach)) edges |= Qt::LeftEdge;
    if (right || ((top || bottom) && at.x() >= size.width() - kCornerReach)) {
        edges |= Qt::RightEdge;
    }
    if (top || ((left || right) && at.y() < kCornerReach)) edges |= Qt::TopEdge;
    if (bottom || ((left || right) && at.y() >= size.height() - kCornerReach)) {
        edges |= Qt::BottomEdge;
    }
    return edges;
}

QRect WindowResizer::resized(const QRect& start, Qt::Edges edges, QPoint moved, QSize minimum,
                             QSize maximum) {
    // Edges as coordinates past the window, so that width = right - left.
    int left = start.x();
    int top = start.y();
    int right = start.x() + start.width();
    int bottom = start.y() + start.height();
    if (edges & Qt::LeftEdge) {
        left = std::clamp(left + moved.x(), right - maximum.width(), right - minimum.width());
    } else if (edges & Qt::RightEdge) {
        right = std::clamp(right + moved.x(), left + minimum.width(), left + maximum.width());
    }
    if (edges & Qt::TopEdge) {
        top = std::clamp(top + moved.y(), bottom - maximum.height(), bottom - minimum.height());
    } else if (edges & Qt::BottomEdge) {
        bottom = std::clamp(bottom + moved.y(), top + minimum.height(), top + maximum.height());
    }
    return {left, top, right - left, bottom - top};
}

Qt::CursorShape WindowResizer::cursorFor(Qt::Edges edges) {
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        // Top-left and bottom-right pull along the falling diagonal.
        const bool falling = ((edges & Qt::LeftEdge) && (edges & Qt::TopEdge)) ||
                             ((edges & Qt::RightEdge) && (edges & Qt::BottomEdge));
        return falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    return horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
}

bool WindowResizer::mayResize() const {
    return m_window && m_window->isVisible() &&
           !(m_window->windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized));
}

void WindowResizer::begin(Qt::Edges edges, QPoint globalPress) {
    QWindow* handle = m_window->windowHandle();
    if (handle != nullptr && handle->startSystemResize(edges)) return;
    m_edges = edges;
    m_pressedAt = globalPress;
    m_startGeometry = m_window->geometry();
}

void WindowResizer::showCursor(QWidget* surface, Qt::Edges edges) {
    if (edges) {
        surface->setCursor(cursorFor(edges));
        m_edgeCursor = true;
    } else if (m_edgeCursor) {
        surface->unsetCursor();
        m_edgeCursor = false;
    }
}

bool WindowResizer::eventFilter(QObject* watched, QEvent* event) {
    const bool onGrip = watched == m_grip;
    if (!m_window || (!onGrip && watched != m_surface)) return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || mouse->buttons() != Qt::LeftButton) {
                return onGrip;
            }
            const QPoint inWindow = widget->mapTo(m_window, mouse->position().toPoint());
            const Qt::Edges edges =
                onGrip ? Qt::BottomEdge | Qt::RightEdge : edgesAt(m_window->size(), inWindow);
            if (!edges || !mayResize()) return onGrip;
            begin(edges, mouse->globalPosition().toPoint());
            return true;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (followingPointer()) {
                if (!(mouse->buttons() & Qt::LeftButton)) {
                    m_edges = {};
                    return true;
                }
                const QPoint moved = mouse->globalPosition().toPoint() - m_pressedAt;
                m_window->setGeometry(resized(m_startGeometry, m_edges, moved,
                                              m_window->minimumSize(), m_window->maximumSize()));
                return true;
            }
            if (onGrip || mouse->buttons() != Qt::NoButton) return onGrip;
            const QPoint inWindow = widget->mapTo(m_window, mouse->position().toPoint());
            const Qt::Edges edges = mayResize() ? edgesAt(m_window->size(), inWindow) : Qt::Edges();
            showCursor(widget, edges);
            // Over the edges the pointer belongs to the frame, not to the table.
            return bool(edges);
        }
        case QEvent::MouseButtonRelease:
            if (followingPointer()) {
                m_edges = {};
                return true;
            }
            return onGrip;
        case QEvent::Leave:
            if (!onGrip) showCursor(widget, {});
            return false;
        default:
            return false;
    }
}

}  // namespace lajota
