#include "ui/auto_pass.h"

#include <QApplication>
#include <utility>

namespace lajota {

AutoPass::AutoPass(QObject* parent, std::function<bool()> mayPass, std::function<void()> pass)
    : QObject(parent), m_mayPass(std::move(mayPass)), m_pass(std::move(pass)) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &AutoPass::due);
}

void AutoPass::setWanted(bool wanted) {
    m_wanted = wanted;
    if (!m_wanted) {
        m_timer.stop();
    } else if (m_offered && !m_timer.isActive()) {
        m_timer.start();
    }
}

void AutoPass::passOffered(bool offered) {
    if (offered == m_offered) return;
    m_offered = offered;
    if (m_offered && m_wanted) {
        m_timer.start();
    } else {
        m_timer.stop();
    }
}

void AutoPass::due() {
    if (!m_offered || !m_wanted) return;
    // A window of the game over the table, or a moment the player could not
    // pass himself: another moment.
    if (QApplication::activeModalWidget() != nullptr || !m_mayPass()) {
        m_timer.start();
        return;
    }
    m_pass();
}

}  // namespace lajota
