#include "ui/input_controller.h"

#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/game.h"
#include "engine/layout.h"
#include "settings/settings_store.h"
#include "ui/animation_skip.h"
#include "ui/art/pictures.h"
#include "ui/board_animator.h"
#include "ui/decision_runner.h"
#include "ui/items.h"
#include "ui/match_hands.h"
#include "ui/table_busy.h"
#include "ui/table_dialogs.h"
#include "ui/table_view.h"
#include "ui/window_chrome.h"
#include "ui/window_closing.h"

namespace lajota {

namespace {

// With the ivory style the grab point of the floating tile is moved this much
// up and left, so the tile settles under the pointer at the first movement.
constexpr qreal kIvoryGrabShift = 45;

}  // namespace

InputController::InputController(QWidget& window, TableScene& scene, TableView& view,
                                 BoardAnimator& board, DecisionRunner& runner,
                                 TableDialogs& dialogs, WindowChrome& chrome, SettingsStore& store,
                                 const Preferences& preferences, const MatchHands& matchHands,
                                 const WindowClosing& closing, AnimationSkip& skip, Hooks hooks)
    : m_window(window),
      m_scene(scene),
      m_view(view),
      m_board(board),
      m_runner(runner),
      m_dialogs(dialogs),
      m_chrome(chrome),
      m_store(store),
      m_preferences(preferences),
      m_matchHands(matchHands),
      m_closing(closing),
      m_skip(skip),
      m_hooks(std::move(hooks)) {}

void InputController::updateCursor(const Hit& hit) {
    switch (hit.hot) {
        case Hot::NewGame:
        case Hot::Options:
        case Hot::Help:
        case Hot::Statistics:
        case Hot::Hint:
        case Hot::ScoreSheet:
        case Hot::Pass:
        case Hot::Close:
        case Hot::Minimise:
        case Hot::DisplaySwitch:
        case Hot::Pile:
            m_view.viewport()->setCursor(art::handCursor());
            break;
        default:
            m_view.viewport()->unsetCursor();
    }
}

void InputController::onPress(QPointF at, Qt::MouseButton button) {
    if (m_closing.started()) return;
    const Hit hit = m_scene.hitTest(at);
    // A press on the table while it runs finishes its animations, and its
    // release does nothing: the commands, the window buttons and a drag in
    // progress keep their clicks.
    if (!m_scene.drag().active && TableScene::onTable(hit.hot) && m_skip.request()) {
        m_pressed = {};
        m_captionArmed = false;
        return;
    }
    m_pressed = hit;
    m_captionArmed = hit.hot == Hot::CaptionBar && button == Qt::LeftButton;
    // A press on a hand tile with no copy over it (turned over just now, and
    // the pointer not moved since) lays the copy first, as a movement would.
    if (hit.hot == Hot::Hand && !m_scene.drag().active && m_board.humanEnabled() &&
        !tableBusy(*m_game, m_skip) && m_game->humanMayPlay()) {
        hover(hit.index);
        m_pressed = {Hot::Mover, 0};
    } else if (hit.hot != Hot::Mover || m_scene.drag().active) {
        return;
    }

    // The tile lifted is the one the floating copy lies over at the press.
    const int slot = m_hoveredSlot;
    if (slot < 1 || slot > 7 || !m_scene.human()[slot]->isVisible()) return;
    QPointF grab = at - m_scene.mover()->pos();
    if (m_preferences.tileStyle() == TileStyle::Ivory) {
        grab -= QPointF(kIvoryGrabShift, kIvoryGrabShift);
    }
    if (tableBusy(*m_game, m_skip) || !m_game->humanMayPlay()) return;
    if (button == Qt::RightButton) {
        turnOver(slot);
        return;
    }
    m_runner.callEngine([this, slot, grab] { startDrag(slot, grab); });
}

void InputController::startDrag(int slot, QPointF grab) {
    // The whole drag state is set, then the window's events run before the
    // table goes on: a release already waiting drops this tile.
    m_scene.drag() = TableScene::Drag{true, slot, false, grab};
    liftFromHand(slot);
    m_board.processEvents();
}

void InputController::liftFromHand(int slot) {
    m_board.playSound(Sound::Clic5);
    m_scene.human()[slot]->hide();
    m_scene.mover()->setZValue(50);
    m_scene.mover()->setPicture(m_scene.pictures().floatingTile(m_scene.pedrax(), m_scene.dpr()));
    m_scene.mover()->setPos(layout::humanSlotLeft(slot), layout::kHumanHandTop);
    m_scene.dress(m_scene.mover(), art::FaceKind::Floating, m_board.humanTiles()[slot]);
    m_scene.mover()->show();
}

void InputController::sendHome(int slot) {
    m_board.showHumanTile(slot, m_board.humanTiles()[slot]);
    m_board.hideDraggedTile();
}

void InputController::playTile(int slot, Side side) {
    m_hoveredSlot = 0;
    liftFromHand(slot);
    m_runner.callEngine([this, slot, side] {
        if (!m_game->humanPlays(slot, side)) sendHome(slot);
    });
    m_scene.drag().end();
}

void InputController::pick(int p) {
    if (p == m_board.pileFlying()) return;
    m_runner.callEngine([this, p] { m_game->humanPicks(p); });
}

void InputController::turnOver(int slot) {
    m_runner.callEngine([this, slot] { m_game->humanTurnsOver(slot); });
}

void InputController::setDownInHand(int from, int to, const std::function<void()>& moved) {
    m_runner.callEngine([this, from, to, &moved] {
        if (!m_game->humanMovesInHand(from, to)) return;
        m_board.showHumanTile(to, m_game->position().hands[kHuman][to]);
        moved();
    });
}

void InputController::hideHoverCopy() {
    if (m_scene.drag().active) return;
    m_scene.mover()->hide();
    m_hoveredSlot = 0;
}

void InputController::onMove(QPointF at, Qt::MouseButtons buttons) {
    if (m_closing.started()) return;
    if (m_captionArmed && (buttons & Qt::LeftButton)) {
        m_captionArmed = false;
        if (m_window.windowHandle() != nullptr) m_window.windowHandle()->startSystemMove();
        return;
    }
    const Hit hit = m_scene.hitTest(at);
    updateCursor(hit);
    if (m_scene.drag().active) {
        if (tableBusy(*m_game, m_skip)) return;
        dragTo(at);
        return;
    }
    // Hovering over a hand tile lays the floating copy over it.
    if (!m_board.humanEnabled() || tableBusy(*m_game, m_skip) || !m_game->humanMayPlay()) return;
    if (buttons == Qt::RightButton) return;
    if (hit.hot == Hot::Hand) hover(hit.index);
}

void InputController::hover(int slot) {
    const TileItem* tile = m_scene.human()[slot];
    m_scene.mover()->setPicture(tile->picture());
    m_scene.mover()->setHalves(tile->firstHalf().picture(), tile->firstHalf().pos(),
                               tile->secondHalf().picture(), tile->secondHalf().pos());
    m_scene.mover()->setPos(tile->pos());
    m_scene.mover()->show();
    m_hoveredSlot = slot;
}

void InputController::dragTo(QPointF at) {
    const qreal maxLeft = m_scene.background()->width() - m_scene.mover()->width();
    const qreal maxTop = m_scene.background()->height() - m_scene.mover()->height();
    // The grab point stays under the pointer; the tile never leaves the window.
    const qreal left = std::clamp(at.x() - m_scene.drag().grab.x(), 0.0, maxLeft);
    const qreal top = std::clamp(at.y() - m_scene.drag().grab.y(), 0.0, maxTop);
    m_scene.mover()->setPos(left, top);
    rearrange();
}

void InputController::rearrange() {
    const qreal moverLeft = m_scene.mover()->left();
    const qreal moverWidth = m_scene.mover()->width();
    if (m_scene.mover()->top() < layout::kHumanHandTop - m_scene.mover()->height() / 1.3) return;
    const TileItem* first = m_scene.human()[1];
    const TileItem* last = m_scene.human()[7];
    if (!(moverLeft > first->left() - first->width() && moverLeft < last->left() + last->width())) {
        return;
    }
    for (int i = 1; i <= 7; ++i) {
        const int selected = m_scene.drag().slot;
        if (i == selected || !m_scene.human()[i]->isVisible()) continue;
        const qreal w = m_scene.human()[i]->width();
        const qreal l = m_scene.human()[i]->left();
        const bool toLeft = i < selected && l - moverWidth < moverLeft && moverLeft < l - w / 5;
        const bool toRight = i > selected && l + w / 5 < moverLeft && moverLeft < l + w;
        if (!toLeft && !toRight) continue;
        const int from = selected;
        bool moved = false;
        m_runner.callEngine([&] { moved = m_game->humanMovesInHand(from, i); });
        if (!moved) return;
        m_scene.drag().slot = i;
        m_hoveredSlot = i;
        m_scene.human()[i]->hide();
        m_scene.drag().moved = true;
    }
}

void InputController::onRelease(QPointF at, Qt::MouseButton button) {
    if (m_closing.started()) return;
    m_captionArmed = false;
    const Hit pressed = m_pressed;
    m_pressed = {};
    if (m_scene.drag().active) {
        if (button == Qt::RightButton) return;
        const int slot = m_scene.drag().slot;
        const int left = static_cast<int>(std::lround(m_scene.mover()->left()));
        const int top = static_cast<int>(std::lround(m_scene.mover()->top()));
        const bool moved = m_scene.drag().moved;
        m_scene.drag().end();
        m_runner.callEngine([this, slot, left, top, moved] {
            // Not the human's move after all: the tile goes home.
            if (!m_game->humanDrops(slot, left, top, moved)) sendHome(slot);
        });
        return;
    }
    if (button != Qt::LeftButton) return;
    if (pressed.hot == Hot::Pile) {
        // The pile image that was pressed gets the release, wherever it happens.
        const int p = pressed.index;
        if (!m_board.pileEnabled() || tableBusy(*m_game, m_skip)) return;
        pick(p);
        return;
    }
    if (pressed.hot != Hot::None && m_scene.hitTest(at) == pressed) clickCommand(pressed.hot);
}

void InputController::clickCommand(Hot hot) {
    switch (hot) {
        case Hot::NewGame:
            if (!m_board.newGameEnabled() || tableBusy(*m_game, m_skip)) return;
            m_runner.callEngine([this] { m_game->newGameCommand(); });
            return;
        case Hot::Options:
            if (tableBusy(*m_game, m_skip)) return;
            m_scene.mover()->hide();
            m_runner.callEngine([this] {
                m_board.playSound(Sound::Clic3);
                openPreferences();
            });
            return;
        case Hot::Help:
            m_runner.callEngine([this] { m_board.playSound(Sound::Clic3); });
            m_dialogs.help();
            return;
        case Hot::Statistics:
            if (tableBusy(*m_game, m_skip)) return;
            m_scene.mover()->hide();
            m_runner.callEngine([this] {
                m_board.playSound(Sound::Clic3);
                openStatistics();
            });
            return;
        case Hot::Hint:
            m_hooks.hint();
            return;
        case Hot::ScoreSheet:
            if (tableBusy(*m_game, m_skip)) return;
            m_scene.mover()->hide();
            m_runner.callEngine([this] {
                m_board.playSound(Sound::Clic3);
                m_dialogs.scoreSheet(m_matchHands);
            });
            return;
        case Hot::Pass:
            if (tableBusy(*m_game, m_skip)) return;
            m_runner.callEngine([this] { m_game->humanPasses(); });
            return;
        case Hot::Minimise:
            m_window.showMinimized();
            return;
        case Hot::DisplaySwitch:
            m_chrome.toggleDisplay();
            return;
        case Hot::Close:
            m_runner.callEngine([this] { m_board.playSound(Sound::Clic3); });
            m_window.close();
            return;
        default:
            return;
    }
}

void InputController::openPreferences() {
    SettingsValues values = m_game->settings();
    // The pace is the window's own: the game never reads it.
    values.JogoRapido = m_preferences.JogoRapido;
    values.MarcarUltimaPeca = m_preferences.MarcarUltimaPeca;
    values.PassarAutomaticamente = m_preferences.PassarAutomaticamente;
    values.PermitirDesfazer = m_preferences.PermitirDesfazer;
    values.Idioma = m_preferences.Idioma;
    const std::optional<SettingsValues> chosen =
        m_dialogs.preferences(values, m_game->state().names);
    if (!chosen) return;
    m_game->applyPreferences(*chosen);
    m_store.savePreferences(*chosen);
    m_hooks.preferencesChosen(*chosen);
}

void InputController::openStatistics() {
    // The figures of the name the human plays under at this table.
    const QString name = QString::fromStdString(m_game->state().names[kHuman]);
    const QString shown =
        name.isEmpty() ? QString::fromStdString(m_game->settings().names[0]) : name;
    m_dialogs.statistics(m_database, shown);
}

}  // namespace lajota
