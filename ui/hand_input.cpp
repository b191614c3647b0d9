// The mouse on the table: commands and window buttons, the pile, and the
// human's hand (the floating copy, turning over, dragging and rearranging).

#include <QWindow>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/layout.h"
#include "settings/settings_store.h"
#include "store/game_database.h"
#include "ui/art/pictures.h"
#include "ui/data_files.h"
#include "ui/dialogs/help_window.h"
#include "ui/dialogs/match_score_sheet.h"
#include "ui/dialogs/preferences_window.h"
#include "ui/dialogs/statistics_window.h"
#include "ui/hint_advisor.h"
#include "ui/items.h"
#include "ui/main_window.h"
#include "ui/table_view.h"

namespace lajota {

namespace {

// With the ivory style the grab point of the floating tile is moved this much
// up and left, so the tile settles under the pointer at the first movement.
constexpr qreal kIvoryGrabShift = 45;

}  // namespace

void MainWindow::updateCursor(const Hit& hit) {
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
            m_view->viewport()->setCursor(art::handCursor());
            break;
        default:
            m_view->viewport()->unsetCursor();
    }
}

void MainWindow::onPress(QPointF at, Qt::MouseButton button) {
    if (m_closing.started()) return;
    const Hit hit = m_tableScene.hitTest(at);
    // A press on the table while it runs finishes its animations, and its
    // release does nothing: the commands, the window buttons and a drag in
    // progress keep their clicks.
    if (!m_drag.active && TableScene::onTable(hit.hot) && m_skip.request()) {
        m_pressed = {};
        m_captionArmed = false;
        return;
    }
    m_pressed = hit;
    m_captionArmed = hit.hot == Hot::CaptionBar && button == Qt::LeftButton;
    // A press on a hand tile with no copy over it (turned over just now, and
    // the pointer not moved since) lays the copy first, as a movement would.
    if (hit.hot == Hot::Hand && !m_drag.active && m_humanEnabled && !m_game->busy() &&
        m_game->humanMayPlay()) {
        hover(hit.index);
        m_pressed = {Hot::Mover, 0};
    } else if (hit.hot != Hot::Mover || m_drag.active) {
        return;
    }

    // The tile lifted is the one the floating copy lies over at the press.
    const int slot = m_hoveredSlot;
    if (slot < 1 || slot > 7 || !m_tableScene.human()[slot]->isVisible()) return;
    QPointF grab = at - m_tableScene.mover()->pos();
    if (m_preferences.tileStyle() == TileStyle::Ivory) {
        grab -= QPointF(kIvoryGrabShift, kIvoryGrabShift);
    }
    if (m_game->busy() || !m_game->humanMayPlay()) return;
    if (button == Qt::RightButton) {
        callEngine([this, slot] { m_game->humanTurnsOver(slot); });
        return;
    }
    callEngine([this, slot, grab] { startDrag(slot, grab); });
}

void MainWindow::startDrag(int slot, QPointF grab) {
    // The whole drag state is set before any pending event can run, so a
    // release that arrives while the tile is being lifted drops this tile.
    m_drag = DragState{true, slot, false, grab, layout::humanSlotLeft(slot), m_drag.number + 1};
    const int number = m_drag.number;
    const auto stillLifting = [this, number] { return m_drag.active && m_drag.number == number; };
    playSound(Sound::Clic5);
    m_tableScene.human()[slot]->hide();
    m_tableScene.mover()->setZValue(50);
    m_tableScene.mover()->setPicture(
        m_tableScene.pictures().floatingTile(m_tableScene.pedrax(), m_tableScene.dpr()));
    m_tableScene.mover()->setPos(m_drag.originLeft, layout::kHumanHandTop);
    m_tableScene.dress(m_tableScene.mover(), art::FaceKind::Floating, m_humanTiles[slot]);
    processEvents();
    if (!stillLifting()) return;
    processEvents();
}

void MainWindow::endDrag() {
    m_drag.active = false;
    m_drag.moved = false;
    m_drag.slot = 0;
}

void MainWindow::onMove(QPointF at, Qt::MouseButtons buttons) {
    if (m_closing.started()) return;
    if (m_captionArmed && (buttons & Qt::LeftButton)) {
        m_captionArmed = false;
        if (windowHandle() != nullptr) windowHandle()->startSystemMove();
        return;
    }
    const Hit hit = m_tableScene.hitTest(at);
    updateCursor(hit);
    if (m_drag.active) {
        if (m_game->busy()) return;
        dragTo(at);
        return;
    }
    // Hovering over a hand tile lays the floating copy over it.
    if (!m_humanEnabled || m_game->busy() || !m_game->humanMayPlay()) return;
    if (buttons == Qt::RightButton) return;
    if (hit.hot == Hot::Hand) hover(hit.index);
}

void MainWindow::hover(int slot) {
    const TileItem* tile = m_tableScene.human()[slot];
    m_tableScene.mover()->setPicture(tile->picture());
    m_tableScene.mover()->setHalves(tile->firstHalf().picture(), tile->firstHalf().pos(),
                                    tile->secondHalf().picture(), tile->secondHalf().pos());
    m_tableScene.mover()->setPos(tile->pos());
    m_tableScene.mover()->show();
    m_hoveredSlot = slot;
}

void MainWindow::dragTo(QPointF at) {
    const qreal maxLeft = m_tableScene.background()->width() - m_tableScene.mover()->width();
    const qreal maxTop = m_tableScene.background()->height() - m_tableScene.mover()->height();
    // The grab point stays under the pointer; the tile never leaves the window.
    const qreal left = std::clamp(at.x() - m_drag.grab.x(), 0.0, maxLeft);
    const qreal top = std::clamp(at.y() - m_drag.grab.y(), 0.0, maxTop);
    m_tableScene.mover()->setPos(left, top);
    rearrange();
}

void MainWindow::rearrange() {
    const qreal moverLeft = m_tableScene.mover()->left();
    const qreal moverWidth = m_tableScene.mover()->width();
    if (m_tableScene.mover()->top() < layout::kHumanHandTop - m_tableScene.mover()->height() / 1.3)
        return;
    const TileItem* first = m_tableScene.human()[1];
    const TileItem* last = m_tableScene.human()[7];
    if (!(moverLeft > first->left() - first->width() && moverLeft < last->left() + last->width())) {
        return;
    }
    for (int i = 1; i <= 7; ++i) {
        const int selected = m_drag.slot;
        if (i == selected || !m_tableScene.human()[i]->isVisible()) continue;
        const qreal w = m_tableScene.human()[i]->width();
        const qreal l = m_tableScene.human()[i]->left();
        const bool toLeft = i < selected && l - moverWidth < moverLeft && moverLeft < l - w / 5;
        const bool toRight = i > selected && l + w / 5 < moverLeft && moverLeft < l + w;
        if (!toLeft && !toRight) continue;
        const int from = selected;
        bool moved = false;
        callEngine([&] { moved = m_game->humanMovesInHand(from, i); });
        if (!moved) return;
        m_drag.slot = i;
        m_hoveredSlot = i;
        m_tableScene.human()[i]->hide();
        m_drag.originLeft = static_cast<int>(l);
        m_drag.moved = true;
    }
}

void MainWindow::onRelease(QPointF at, Qt::MouseButton button) {
    if (m_closing.started()) return;
    m_captionArmed = false;
    const Hit pressed = m_pressed;
    m_pressed = {};
    if (m_drag.active) {
        if (button == Qt::RightButton) return;
        const int slot = m_drag.slot;
        const int left = static_cast<int>(std::lround(m_tableScene.mover()->left()));
        const int top = static_cast<int>(std::lround(m_tableScene.mover()->top()));
        const bool moved = m_drag.moved;
        endDrag();
        callEngine([this, slot, left, top, moved] {
            if (!m_game->humanDrops(slot, left, top, moved)) {
                // Not the human's move after all: the tile goes home.
                showHumanTile(slot, m_humanTiles[slot]);
                hideDraggedTile();
            }
        });
        return;
    }
    if (button != Qt::LeftButton) return;
    if (pressed.hot == Hot::Pile) {
        // The pile image that was pressed gets the release, wherever it happens.
        const int p = pressed.index;
        if (!m_pileEnabled || m_game->busy() || p == m_pileFlying) return;
        callEngine([this, p] { m_game->humanPicks(p); });
        return;
    }
    if (pressed.hot != Hot::None && m_tableScene.hitTest(at) == pressed) clickCommand(pressed.hot);
}

void MainWindow::clickCommand(Hot hot) {
    switch (hot) {
        case Hot::NewGame:
            if (!m_newGameEnabled || m_game->busy()) return;
            callEngine([this] { m_game->newGameCommand(); });
            return;
        case Hot::Options:
            if (m_game->busy()) return;
            m_tableScene.mover()->hide();
            callEngine([this] {
                playSound(Sound::Clic3);
                openPreferences();
            });
            return;
        case Hot::Help:
            callEngine([this] { playSound(Sound::Clic3); });
            openHelp();
            return;
        case Hot::Statistics:
            if (m_game->busy()) return;
            m_tableScene.mover()->hide();
            callEngine([this] {
                playSound(Sound::Clic3);
                openStatistics();
            });
            return;
        case Hot::Hint:
            m_hints->ask();
            return;
        case Hot::ScoreSheet:
            if (m_game->busy()) return;
            m_tableScene.mover()->hide();
            callEngine([this] {
                playSound(Sound::Clic3);
                openScoreSheet();
            });
            return;
        case Hot::Pass:
            if (m_game->busy()) return;
            callEngine([this] { m_game->humanPasses(); });
            return;
        case Hot::Minimise:
            showMinimized();
            return;
        case Hot::DisplaySwitch:
            toggleDisplay();
            return;
        case Hot::Close:
            callEngine([this] { playSound(Sound::Clic3); });
            close();
            return;
        default:
            return;
    }
}

void MainWindow::openPreferences() {
    SettingsValues values = m_game->settings();
    // The pace is the window's own: the game never reads it.
    values.JogoRapido = m_preferences.JogoRapido;
    values.MarcarUltimaPeca = m_preferences.MarcarUltimaPeca;
    values.PassarAutomaticamente = m_preferences.PassarAutomaticamente;
    dialogs::PreferencesWindow window(values, m_game->state().names, this);
    connect(&m_closing, &WindowClosing::begun, &window, &QDialog::reject);
    window.exec();
    m_closing.check();
    const std::optional<SettingsValues> chosen = window.chosen();
    if (!chosen) return;
    m_game->applyPreferences(*chosen);
    m_store.savePreferences(*chosen);
    const bool restyled = chosen->pipHalfOffset() != m_preferences.pipHalfOffset();
    m_preferences = *chosen;
    applyAids();
    if (restyled) redrawTiles();
    showPlayableTiles(m_playable);
}

void MainWindow::openStatistics() {
    // The figures of the name the human plays under at this table.
    const QString name = QString::fromStdString(m_game->state().names[kHuman]);
    const QString shown =
        name.isEmpty() ? QString::fromStdString(m_game->settings().names[0]) : name;
    // Without a database the window says it has no figures, as with one that
    // cannot be opened.
    std::unique_ptr<store::GameDatabase> none;
    if (m_database == nullptr) none = std::make_unique<store::GameDatabase>(QString());
    dialogs::StatisticsWindow window(m_database != nullptr ? *m_database : *none, shown, this);
    connect(&m_closing, &WindowClosing::begun, &window, &QDialog::reject);
    window.exec();
    m_closing.check();
}

void MainWindow::openScoreSheet() {
    m_closing.check();
    dialogs::MatchScoreSheet sheet(m_matchHands.hands(), this);
    connect(&m_closing, &WindowClosing::begun, &sheet, &QDialog::reject);
    sheet.exec();
    m_closing.check();
}

void MainWindow::openHelp() {
    dialogs::HelpWindow::showFor(this, findDataFile(QStringLiteral("ajuda.html")));
}

}  // namespace lajota
