#include "ui/take_back.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

#include "engine/game.h"
#include "ui/animation_skip.h"
#include "ui/auto_pass.h"
#include "ui/board_animator.h"
#include "ui/table_busy.h"
#include "ui/table_scene.h"
#include "ui/window_closing.h"

namespace lajota {

namespace {

// How long the message line tells the take-back before the turn prompt returns.
constexpr int kToldMs = 1500;
// How often a take-back that waits looks for the human's turn.
constexpr int kWaitTickMs = 40;

}  // namespace

TakeBack::TakeBack(QWidget& window, const TableScene& scene, BoardAnimator& board,
                   const WindowClosing& closing, AnimationSkip& skip, const AutoPass& autoPass,
                   CallEngine callEngine)
    : QObject(&window),
      m_window(window),
      m_scene(scene),
      m_board(board),
      m_closing(closing),
      m_skip(skip),
      m_autoPass(autoPass),
      m_callEngine(std::move(callEngine)) {
    window.installEventFilter(this);
    m_wait.setInterval(kWaitTickMs);
    connect(&m_wait, &QTimer::timeout, this, &TakeBack::waited);
}

bool TakeBack::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_window || event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() != Qt::Key_Z || modifiers != Qt::ControlModifier) return false;
    if (!key->isAutoRepeat()) request();
    return true;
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
    if (!m_wanted || m_game == nullptr || m_closing.started() || m_scene.drag().active) {
        return;
    }
    if (!tableBusy(*m_game, m_skip) && m_game->humanMayTakeBack()) {
        takeBackNow();
        return;
    }
    // The table is answering his move: it finishes at once, and his move is
    // taken back when his turn comes.
    if (m_skip.request()) {
        m_wait.start();
        return;
    }
    if (m_game->humanMayPlay()) {
        m_board.showMessageText(
            QCoreApplication::translate("TakeBack", "Nada a desfazer").toStdString(), kToldMs);
    }
}

void TakeBack::waited() {
    if (tableBusy(*m_game, m_skip)) return;
    m_wait.stop();
    if (m_game->humanMayTakeBack()) takeBackNow();
}

void TakeBack::takeBackNow() {
    m_wait.stop();
    m_callEngine([this] {
        if (!m_game->takeBack()) return;
        while (m_autoPass.wanted() && m_game->humanMayPass() && m_game->humanMayTakeBack()) {
            m_game->takeBack();
        }
        m_board.showMessageText(
            QCoreApplication::translate("TakeBack", "Jogada desfeita").toStdString(), kToldMs);
    });
}

}  // namespace lajota
