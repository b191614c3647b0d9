// The table in the language in force: a change of language reaches the main
// window as QEvent::LanguageChange, and every text it shows is said again in
// the new words, the painted menu line and background with them.

#include <QCoreApplication>
#include <QEvent>

#include "ui/hint_advisor.h"
#include "ui/items.h"
#include "ui/keyboard_input.h"
#include "ui/language/shown_notices.h"
#include "ui/main_window.h"
#include "ui/table_accessibility.h"

namespace lajota {

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void MainWindow::retranslate() {
    // The menu line, laid out again for its new captions, and the recess behind it.
    const std::vector<art::MenuPlace> line = art::menuLine();
    for (std::size_t i = 0; i < m_menu.size(); ++i) {
        const art::MenuPlace& place = line[i];
        for (TextItem* caption : {m_menu[i], m_menuShadows[i]}) {
            caption->setSize(place.area.size());
            caption->setText(place.caption);
        }
        m_menuShadows[i]->setPos(place.area.topLeft() + QPointF(15, 15));
        m_menu[i]->setPos(place.area.topLeft());
    }
    m_pictures.forgetTableBackground();
    m_background->setPicture(m_pictures.tableBackground(dpr()));

    const QString hint = QCoreApplication::translate("MainWindow", "Dica");
    m_hintCommand->setText(hint);
    m_hintShadow->setText(hint);
    const QString pass = QCoreApplication::translate("MainWindow", "Passar a vez");
    m_pass->setText(pass);
    m_passShadow->setText(pass);
    showScores(m_shownScores);
    if (m_dealCaption->isVisible()) setDealCaption(m_dealPicks, true);
    if (m_turnNotice && !m_turnPrompt.isEmpty()) m_turnPrompt = shownNotice(*m_turnNotice);
    if (m_shownNotice && !m_message->text().isEmpty()) {
        const QString shown = shownNotice(*m_shownNotice);
        m_message->setText(shown);
        m_messageShadow->setText(shown);
    }
    m_keys->retranslate();
    TableAccessibility::tableChanged(*this);
}

}  // namespace lajota
