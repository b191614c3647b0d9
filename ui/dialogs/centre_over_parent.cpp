#include "ui/dialogs/centre_over_parent.h"

#include <QWidget>

#include "ui/dialogs/centre_on_screen.h"

namespace lajota::dialogs {

void centreOverParent(QWidget* window) {
    if (window == nullptr) return;
    const QWidget* parent = window->parentWidget();
    const QWidget* over = parent != nullptr ? parent->window() : nullptr;
    if (over == nullptr) {
        centreOnScreen(window);
        return;
    }
    window->move(over->geometry().center() - window->rect().center());
}

}  // namespace lajota::dialogs
