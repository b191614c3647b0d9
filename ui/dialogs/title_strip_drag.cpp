#include "ui/dialogs/title_strip_drag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace lajota::dialogs {

TitleStripDrag::TitleStripDrag(QWidget* window, int stripHeight)
    : QObject(window), m_window(window), m_stripHeight(stripHeight) {
    window->installEventFilter(this);
}

bool TitleStripDrag::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_window) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* press = static_cast<QMouseEvent*>(event);
            if (press->button() != Qt::LeftButton || press->position().y() >= m_stripHeight)
                return false;
            QWindow* handle = m_window->windowHandle();
            if (handle != nullptr && handle->startSystemMove()) return true;
            m_dragging = true;
            m_offset = press->globalPosition().toPoint() - m_window->frameGeometry().topLeft();
            return true;
        }
        case QEvent::MouseMove: {
            if (!m_dragging) return false;
            auto* move = static_cast<QMouseEvent*>(event);
            m_window->move(move->globalPosition().toPoint() - m_offset);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* release = static_cast<QMouseEvent*>(event);
            if (!m_dragging || release->button() != Qt::LeftButton) return false;
            m_dragging = false;
            return true;
        }
        default:
            return false;
    }
}

}  // namespace lajota::dialogs
