// The table in the language in force: a change of language reaches the main
// window as QEvent::LanguageChange, and every text it shows is said again in
// the new words, the painted menu line and background with them.

#include <QEvent>

#include "ui/board_animator.h"
#include "ui/keyboard_input.h"
#include "ui/main_window.h"
#include "ui/table_accessibility.h"

namespace lajota {

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void MainWindow::retranslate() {
    m_tableScene.retranslate();
    m_board->retranslate();
    m_keys->retranslate();
    TableAccessibility::tableChanged(*this);
}

}  // namespace lajota
