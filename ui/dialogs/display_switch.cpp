#include "ui/dialogs/display_switch.h"

#include <QGuiApplication>
#include <QScreen>
#include <utility>

#include "ui/dialogs/centre_on_screen.h"

namespace lajota::dialogs {

DisplaySwitch::DisplaySwitch(QWidget* window, std::function<void(bool switched)> onChange)
    : m_window(window), m_onChange(std::move(onChange)) {}

void DisplaySwitch::toggle() {
    if (m_switched)
        switchOff();
    else
        switchOn();
}

void DisplaySwitch::restore() {
    if (m_switched) switchOff();
}

void DisplaySwitch::switchOn() {
    m_switched = true;
    if (m_window) {
        m_minimumSize = m_window->minimumSize();
        m_maximumSize = m_window->maximumSize();
        m_normalSize = m_window->size();
        m_window->setMinimumSize(0, 0);
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        const QScreen* screen = m_window->screen();
        if (screen == nullptr) screen = QGuiApplication::primaryScreen();
        // The window takes the screen's geometry first: without a window manager the
        // full-screen state alone does not resize it, and the window is told of the
        // change with its new size already in place. (Changing the geometry after the
        // state would take the window out of the full-screen state again.)
        if (screen != nullptr) m_window->setGeometry(screen->geometry());
        m_window->showFullScreen();
    }
    if (m_onChange) m_onChange(true);
}

void DisplaySwitch::switchOff() {
    m_switched = false;
    if (m_window) {
        m_window->showNormal();
        m_window->setMinimumSize(m_minimumSize);
        m_window->setMaximumSize(m_maximumSize);
        m_window->resize(m_normalSize);
        centreOnScreen(m_window);
    }
    if (m_onChange) m_onChange(false);
}

}  // namespace lajota::dialogs
