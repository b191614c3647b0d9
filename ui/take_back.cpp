#include "ui/take_back.h"

#include <QKeySequence>
#include <QShortcut>
#include <utility>

#include "engine/game.h"
#include "ui/auto_pass.h"
#include "ui/main_window.h"

namespace lajota {

namespace {

// How long the message line tells the take-back before the turn prompt returns.
constexpr int kToldMs = 1500;
// How often a take-back that waits looks for the human's turn.
constexpr int kWaitTickMs = 40;

}  // namespace

TakeBack::TakeBack(MainWindow& window, CallEngine callEngine)
    : QObject(&window),
      m_window(window),
      m_callEngine(std::move(callEngine)),
      m_shortcut(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), &window)) {
    m_shortcut->setContext(Qt::WindowShortcut);
    m_shortcut->setAutoRepeat(false);
    connect(m_shortcut, &QShortcut::activated, this, &TakeBack::request);
    m_wait.setInterval(kWaitTickMs);
    connect(&m_wait, &QTimer::timeout, this, &TakeBack::waited);
}

void TakeBack::follow(Game& game) {
    m_game = &game;
    m_game->allowTakeBack(m_wanted);
}

void TakeBack::setWanted(bool wanted) {
    m_wanted = wanted;
    if (m_game != nullptr) m_game->allowTakeBack(wanted);
    if (!wanted) m_wait.stop();
}

void TakeBack::request() {
    if (!m_wanted || m_game == nullptr || m_window.programClosing() || m_window.dragActive()) {
        return;
    }
    if (m_game->humanMayTakeBack()) {
        takeBackNow();
        return;
    }
    // The table is answering his move: it finishes at once, and his move is
    // taken back when his turn comes.
    if (m_window.animationSkip().request()) {
        m_wait.start();
        return;
    }
    if (m_game->humanMayPlay()) {
        m_window.showMessageText(tr("Nada a desfazer").toStdString(), kToldMs);
    }
}

void TakeBack::waited() {
    if (m_game->busy()) return;
    m_wait.stop();
    if (m_game->humanMayTakeBack()) takeBackNow();
}

void TakeBack::takeBackNow() {
    m_wait.stop();
    m_callEngine([this] {
        if (!m_game->takeBack()) return;
        while (m_window.autoPass().wanted() && m_game->humanMayPass() &&
               m_game->humanMayTakeBack()) {
            m_game->takeBack();
        }
        m_window.showMessageText(tr("Jogada desfeita").toStdString(), kToldMs);
    });
}

}  // namespace lajota
