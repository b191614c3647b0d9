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
#include "ui/language/language.h"
#include "ui/main_window.h"
#include "ui/review/review_opening.h"
#include "ui/table_view.h"

namespace lajota {

namespace {

// The hot area of the caption bar, in twips.
const QRectF kCaptionBar(-45, -15, 10230, 900);

// With the ivory style the grab point of the floating tile is moved this much
// up and left, so the tile settles under the pointer at the first movement.
constexpr qreal kIvoryGrabShift = 45;

QRectF areaOf(const QGraphicsItem* item) {
    return item->sceneBoundingRect();
}

}  // namespace

// The table itself: the felt, the pile and the hands, not a command.
bool MainWindow::onTable(Hot hot) {
    return hot == Hot::None || hot == Hot::Pile || hot == Hot::Hand || hot == Hot::Mover;
}

MainWindow::Hit MainWindow::hitTest(QPointF at) const {
    if (m_mover->isVisible() && areaOf(m_mover).contains(at)) return {Hot::Mover, 0};
    for (int slot = 7; slot >= 1; --slot) {
        if (m_human[slot]->isVisible() && areaOf(m_human[slot]).contains(at)) {
            return {Hot::Hand, slot};
        }
    }
    for (int p = 28; p >= 1; --p) {
        if (m_pile[p] != nullptr && m_pile[p]->isVisible() && areaOf(m_pile[p]).contains(at)) {
            return {Hot::Pile, p};
        }
    }
    if (m_pass->isVisible() && passCommandArea().contains(at)) return {Hot::Pass, 0};
    for (const art::MenuPlace& place : art::menuLine()) {
        if (place.area.contains(at)) return {hotOf(place.command), 0};
    }
    if (closeButtonArea().contains(at)) return {Hot::Close, 0};
    if (minimiseButtonArea().contains(at)) return {Hot::Minimise, 0};
    if (displaySwitchButtonArea().contains(at)) return {Hot::DisplaySwitch, 0};
    if (kCaptionBar.contains(at)) return {Hot::CaptionBar, 0};
    return {};
}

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
    if (m_closing) return;
    const Hit hit = hitTest(at);
    // A press on the table while it runs finishes its animations, and its
    // release does nothing: the commands, the window buttons and a drag in
    // progress keep their clicks.
    if (!m_drag.active && onTable(hit.hot) && m_skip.request()) {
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
    if (slot < 1 || slot > 7 || !m_human[slot]->isVisible()) return;
    QPointF grab = at - m_mover->pos();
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
    m_human[slot]->hide();
    m_mover->setZValue(50);
    m_mover->setPicture(m_pictures.floatingTile(pedrax(), dpr()));
    m_mover->setPos(m_drag.originLeft, layout::kHumanHandTop);
    dress(m_mover, art::FaceKind::Floating, m_humanTiles[slot]);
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
    if (m_closing) return;
    if (m_captionArmed && (buttons & Qt::LeftButton)) {
        m_captionArmed = false;
        if (windowHandle() != nullptr) windowHandle()->startSystemMove();
        return;
    }
    const Hit hit = hitTest(at);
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
    const TileItem* tile = m_human[slot];
    m_mover->setPicture(tile->picture());
    m_mover->setHalves(tile->firstHalf().picture(), tile->firstHalf().pos(),
                       tile->secondHalf().picture(), tile->secondHalf().pos());
    m_mover->setPos(tile->pos());
    m_mover->show();
    m_hoveredSlot = slot;
}

void MainWindow::dragTo(QPointF at) {
    const qreal maxLeft = m_background->width() - m_mover->width();
    const qreal maxTop = m_background->height() - m_mover->height();
    // The grab point stays under the pointer; the tile never leaves the window.
    const qreal left = std::clamp(at.x() - m_drag.grab.x(), 0.0, maxLeft);
    const qreal top = std::clamp(at.y() - m_drag.grab.y(), 0.0, maxTop);
    m_mover->setPos(left, top);
    rearrange();
}

void MainWindow::rearrange() {
    const qreal moverLeft = m_mover->left();
    const qreal moverWidth = m_mover->width();
    if (m_mover->top() < layout::kHumanHandTop - m_mover->height() / 1.3) return;
    const TileItem* first = m_human[1];
    const TileItem* last = m_human[7];
    if (!(moverLeft > first->left() - first->width() && moverLeft < last->left() + last->width())) {
        return;
    }
    for (int i = 1; i <= 7; ++i) {
        const int selected = m_drag.slot;
        if (i == selected || !m_human[i]->isVisible()) continue;
        const qreal w = m_human[i]->width();
        const qreal l = m_human[i]->left();
        const bool toLeft = i < selected && l - moverWidth < moverLeft && moverLeft < l - w / 5;
        const bool toRight = i > selected && l + w / 5 < moverLeft && moverLeft < l + w;
        if (!toLeft && !toRight) continue;
        const int from = selected;
        bool moved = false;
        callEngine([&] { moved = m_game->humanMovesInHand(from, i); });
        if (!moved) return;
        m_drag.slot = i;
        m_hoveredSlot = i;
        m_human[i]->hide();
        m_drag.originLeft = static_cast<int>(l);
        m_drag.moved = true;
    }
}

void MainWindow::onRelease(QPointF at, Qt::MouseButton button) {
    if (m_closing) return;
    m_captionArmed = false;
    const Hit pressed = m_pressed;
    m_pressed = {};
    if (m_drag.active) {
        if (button == Qt::RightButton) return;
        const int slot = m_drag.slot;
        const int left = static_cast<int>(std::lround(m_mover->left()));
        const int top = static_cast<int>(std::lround(m_mover->top()));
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
    if (pressed.hot != Hot::None && hitTest(at) == pressed) clickCommand(pressed.hot);
}

void MainWindow::clickCommand(Hot hot) {
    switch (hot) {
        case Hot::NewGame:
            if (!m_newGameEnabled || m_game->busy()) return;
            callEngine([this] { m_game->newGameCommand(); });
            return;
        case Hot::Options:
            if (m_game->busy()) return;
            m_mover->hide();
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
            m_mover->hide();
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
            m_mover->hide();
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
    values.PermitirDesfazer = m_preferences.PermitirDesfazer;
    values.Idioma = m_preferences.Idioma;
    dialogs::PreferencesWindow window(values, m_game->state().names, this);
    connect(this, &MainWindow::closingStarted, &window, &QDialog::reject);
    window.exec();
    checkClosing();
    const std::optional<SettingsValues> chosen = window.chosen();
    if (!chosen) return;
    m_game->applyPreferences(*chosen);
    m_store.savePreferences(*chosen);
    const bool restyled = chosen->pipHalfOffset() != m_preferences.pipHalfOffset();
    m_preferences = *chosen;
    applyAids();
    if (m_languageHandler) m_languageHandler(m_preferences.Idioma);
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
    connect(this, &MainWindow::closingStarted, &window, &QDialog::reject);
    window.exec();
    checkClosing();
}

void MainWindow::openScoreSheet() {
    checkClosing();
    dialogs::MatchScoreSheet sheet(m_matchHands.hands(), this, reviewOfferFor(m_matchHands));
    connect(this, &MainWindow::closingStarted, &sheet, &QDialog::reject);
    sheet.exec();
    checkClosing();
}

MainWindow::Hot MainWindow::hotOf(art::MenuCommand command) {
    switch (command) {
        case art::MenuCommand::NewGame:
            return Hot::NewGame;
        case art::MenuCommand::Options:
            return Hot::Options;
        case art::MenuCommand::Help:
            return Hot::Help;
        case art::MenuCommand::Statistics:
            return Hot::Statistics;
        case art::MenuCommand::ScoreSheet:
            return Hot::ScoreSheet;
        case art::MenuCommand::Hint:
            return Hot::Hint;
    }
    return Hot::None;
}

void MainWindow::openHelp() {
    dialogs::HelpWindow::showFor(this, findDataFile(QStringLiteral("ajuda.html")), [this] {
        return languageCode(languageOfSetting(m_preferences.Idioma));
    });
}

}  // namespace lajota
