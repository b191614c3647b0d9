#include "ui/board_animator.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "engine/game.h"
#include "engine/layout.h"
#include "engine/timing.h"
#include "ui/animation_skip.h"
#include "ui/dialogs/text_forms.h"
#include "ui/items.h"
#include "ui/language/shown_notices.h"
#include "ui/last_tile_mark.h"
#include "ui/match_hands.h"
#include "ui/message_line.h"
#include "ui/pair_marks.h"
#include "ui/sound_player.h"
#include "ui/table_dialogs.h"
#include "ui/table_scene.h"
#include "ui/table_view.h"
#include "ui/window_closing.h"

namespace lajota {

namespace {

// Int() of the step computations: rounds towards minus infinity.
int floorDiv(double value, int by) {
    return static_cast<int>(std::floor(value / by));
}

}  // namespace

BoardAnimator::BoardAnimator(QWidget& window, TableScene& scene, TableView& view, MessageLine& line,
                             TableDialogs& dialogs, MatchHands& matchHands,
                             const Preferences& preferences, const WindowClosing& closing,
                             AnimationSkip& skip, Hooks hooks)
    : m_window(window),
      m_scene(scene),
      m_view(view),
      m_line(line),
      m_dialogs(dialogs),
      m_matchHands(matchHands),
      m_preferences(preferences),
      m_skip(skip),
      m_hooks(std::move(hooks)),
      m_player(preferences, closing, skip) {
    m_line.setFadedHandler([this] {
        // A notice over the human's turn has faded: his prompt comes back.
        if (!m_turnPrompt.isEmpty() && m_turnSeat == kHuman && m_humanEnabled &&
            m_game != nullptr && m_game->humanMayPlay()) {
            showMessageText(m_turnPrompt.toStdString(), 0);
        }
    });
}

BoardAnimator::~BoardAnimator() = default;

int BoardAnimator::veloc() const {
    return std::max(1, m_preferences.Veloc);
}

// --- The deal

void BoardAnimator::createPileTile(int p) {
    if (inLine([=, this] { createPileTile(p); })) return;
    if (p < 1 || p > 28) return;
    delete m_scene.pile()[p];
    auto* image = new PictureItem;
    m_scene.scene()->addItem(image);
    image->setPicture(m_scene.pictures().pileBack(m_scene.pedrax(), m_scene.dpr()));
    image->setPos(layout::pileLeft(p), layout::pileTop(p));
    image->setZValue(6);
    image->hide();
    m_scene.pile()[p] = image;
}

void BoardAnimator::showPileTile(int p) {
    if (inLine([=, this] { showPileTile(p); })) return;
    if (p >= 1 && p <= 28 && m_scene.pile()[p] != nullptr) m_scene.pile()[p]->show();
}

void BoardAnimator::setPileEnabled(bool enabled) {
    if (inLine([=, this] { setPileEnabled(enabled); })) return;
    m_pileEnabled = enabled;
    if (enabled) m_hooks.picksBegin();
}

void BoardAnimator::flyPileTileToHand(int p, int seat, int slot) {
    if (inLine([=, this] { flyPileTileToHand(p, seat, slot); })) return;
    m_player.play(pickFlight(p, seat, slot));
}

void BoardAnimator::removePile() {
    if (inLine([=, this] { removePile(); })) return;
    for (PictureItem*& tile : m_scene.pile()) {
        delete tile;
        tile = nullptr;
    }
    m_pileEnabled = false;
}

void BoardAnimator::setDealCaption(int picks, bool visible) {
    if (inLine([=, this] { setDealCaption(picks, visible); })) return;
    m_dealPicks = picks;
    const QString shown = visible ? shownPickingCaption(picks) : QString();
    m_scene.dealCaption()->setText(shown);
    m_scene.dealCaptionShadow()->setText(shown);
    m_scene.dealCaption()->setVisible(visible);
    m_scene.dealCaptionShadow()->setVisible(visible);
}

void BoardAnimator::setNewGameCommandEnabled(bool enabled) {
    if (inLine([=, this] { setNewGameCommandEnabled(enabled); })) return;
    m_newGameEnabled = enabled;
}

// --- The hands

void BoardAnimator::hideHands() {
    if (inLine([=, this] { hideHands(); })) return;
    for (int slot = 1; slot <= 7; ++slot) {
        m_scene.human()[slot]->hide();
        m_scene.human()[slot]->setPos(layout::humanSlotLeft(slot), layout::kHumanHandTop);
        for (int seat = 1; seat < 4; ++seat) m_scene.computerHands()[seat][slot]->hide();
    }
}

void BoardAnimator::placeHumanSlot(int slot) {
    m_scene.human()[slot]->setPos(layout::humanSlotLeft(slot), humanSlotTop(slot));
}

qreal BoardAnimator::humanSlotTop(int slot) const {
    // Six pixels up, enough to see at a glance and well inside the hand row.
    constexpr int kLift = 90;
    const Tile& tile = m_humanTiles[slot];
    const bool lifted =
        m_preferences.DestacarPecas && !tile.empty() && m_playable[canonicalIndex(tile)];
    return layout::kHumanHandTop - (lifted ? kLift : 0);
}

void BoardAnimator::showHumanTile(int slot, const Tile& tile) {
    if (inLine([=, this] { showHumanTile(slot, tile); })) return;
    if (slot < 1 || slot > 7) return;
    TileItem* image = m_scene.human()[slot];
    m_humanTiles[slot] = tile;
    if (tile.empty()) {
        image->hide();
        return;
    }
    m_scene.dress(image, art::FaceKind::Hand, tile);
    if (!m_scene.drag().active && image->x() == layout::humanSlotLeft(slot)) placeHumanSlot(slot);
    image->show();
}

void BoardAnimator::showComputerTile(int seat, int slot) {
    if (inLine([=, this] { showComputerTile(seat, slot); })) return;
    PictureItem* image = seat >= 1 ? m_scene.handImage(seat, slot) : nullptr;
    if (image == nullptr) return;
    image->setPicture(seat == 2 ? m_scene.pictures().topBack(m_scene.pedrax(), m_scene.dpr())
                                : m_scene.pictures().sideBack(m_scene.pedrax(), m_scene.dpr()));
    image->show();
}

void BoardAnimator::setHumanEnabled(bool enabled) {
    if (inLine([=, this] { setHumanEnabled(enabled); })) return;
    m_humanEnabled = enabled;
    if (enabled) m_hooks.turnBegins();
}

void BoardAnimator::revealHands(const std::array<Hand, kSeats>& hands) {
    if (inLine([=, this] { revealHands(hands); })) return;
    for (int seat = 1; seat < 4; ++seat) {
        for (int slot = 1; slot <= 7; ++slot) {
            const Tile& tile = hands[seat][slot];
            if (tile.empty()) continue;
            auto* face = new TileItem;
            m_scene.scene()->addItem(face);
            face->setZValue(15);
            m_scene.dress(
                face, seat == 2 ? art::FaceKind::TopRevealed : art::FaceKind::SideRevealed, tile);
            face->setPos(m_scene.computerHands()[seat][slot]->pos());
            m_scene.revealed().push_back(face);
        }
    }
}

void BoardAnimator::slideHandTiles(int seat, int slot, const Hand& after) {
    if (inLine([=, this] { slideHandTiles(seat, slot, after); })) return;
    m_player.play(gapSlide(seat, slot, after));
}

void BoardAnimator::hopOut(int seat, int slot) {
    if (inLine([=, this] { hopOut(seat, slot); })) return;
    m_player.play(hopOutward(seat, slot));
}

void BoardAnimator::hopBack(int seat) {
    if (inLine([=, this] { hopBack(seat); })) return;
    m_player.play(hopHome(seat));
}

void BoardAnimator::setHopBlink(int seat, bool plainBack) {
    if (inLine([=, this] { setHopBlink(seat, plainBack); })) return;
    if (m_hopping == nullptr) return;
    const qreal ratio = m_scene.dpr();
    if (seat == 2) {
        m_hopping->setPicture(plainBack ? m_scene.pictures().plainBackH(m_scene.pedrax(), ratio)
                                        : m_scene.pictures().topBack(m_scene.pedrax(), ratio));
    } else {
        m_hopping->setPicture(plainBack ? m_scene.pictures().plainBackW(m_scene.pedrax(), ratio)
                                        : m_scene.pictures().sideBack(m_scene.pedrax(), ratio));
    }
}

// --- The table

void BoardAnimator::setOpeningTile(const Tile& tile) {
    if (inLine([=, this] { setOpeningTile(tile); })) return;
    m_tableTiles[0] = tile;
    m_scene.dress(m_scene.table()[0],
                  tile.isDouble() ? art::FaceKind::OpeningStanding : art::FaceKind::OpeningLying,
                  tile);
}

void BoardAnimator::placeTableTile(const TablePlacement& placement) {
    if (inLine([=, this] { placeTableTile(placement); })) return;
    if (placement.index < 1 || placement.index > 28) return;
    delete m_scene.table()[placement.index];
    m_tableTiles[placement.index] = placement.drawn;
    auto* tile = new TileItem;
    m_scene.scene()->addItem(tile);
    tile->setZValue(5);
    m_scene.dress(tile,
                  placement.vertical ? art::FaceKind::TableStanding : art::FaceKind::TableLying,
                  placement.drawn);
    tile->setPos(placement.left, placement.top);
    tile->hide();
    m_scene.table()[placement.index] = tile;
}

void BoardAnimator::prepareFlight(int seat, int slot) {
    if (inLine([=, this] { prepareFlight(seat, slot); })) return;
    PictureItem* image = seat >= 1 ? m_scene.handImage(seat, slot) : nullptr;
    if (image == nullptr) return;
    m_scene.flying()->setPicture(
        seat == 2 ? m_scene.pictures().plainBackH(m_scene.pedrax(), m_scene.dpr())
                  : m_scene.pictures().plainBackW(m_scene.pedrax(), m_scene.dpr()));
    m_scene.flying()->setPos(image->pos());
    m_scene.flying()->show();
    image->hide();
}

void BoardAnimator::flyToTable(int seat, int slot, int left, int top) {
    if (inLine([=, this] { flyToTable(seat, slot, left, top); })) return;
    m_player.play(tableFlight(seat, slot, left, top));
}

void BoardAnimator::showTableTile(int index) {
    if (inLine([=, this] { showTableTile(index); })) return;
    if (index < 0 || index > 28 || m_scene.table()[index] == nullptr) return;
    m_scene.table()[index]->show();
    // Tiles show in the order they are laid: this one is the last.
    m_scene.lastTile()->mark(m_scene.table()[index]->sceneBoundingRect());
    m_hooks.tableChanged();
}

void BoardAnimator::clearTable() {
    if (inLine([=, this] { clearTable(); })) return;
    for (int i = 1; i <= 28; ++i) {
        delete m_scene.table()[i];
        m_scene.table()[i] = nullptr;
    }
    for (TileItem* tile : m_scene.revealed()) delete tile;
    m_scene.revealed().clear();
    m_scene.table()[0]->hide();
    m_tableTiles.fill(Tile());
    m_scene.lastTile()->clear();
    m_hooks.tableChanged();
}

// --- The human's move

void BoardAnimator::slideDraggedTileBack(int left, int top) {
    if (inLine([=, this] { slideDraggedTileBack(left, top); })) return;
    m_player.play(refusedSlide(left, top));
}

void BoardAnimator::hideDraggedTile() {
    if (inLine([=, this] { hideDraggedTile(); })) return;
    m_scene.mover()->hide();
    m_scene.mover()->setZValue(30);
    m_scene.drag().end();
}

void BoardAnimator::setPassCommandVisible(bool visible) {
    if (inLine([=, this] { setPassCommandVisible(visible); })) return;
    m_scene.pass()->setVisible(visible);
    m_scene.passShadow()->setVisible(visible);
    m_hooks.passOffered(visible);
}

// --- Messages, names and scores

void BoardAnimator::showMessage(const Notice& notice, int ms) {
    if (inLine([=, this] { showMessage(notice, ms); })) return;
    showMessageText(shownNotice(notice).toStdString(), ms);
    m_shownNotice = notice;
}

void BoardAnimator::showMessageText(std::string_view text, int ms) {
    if (inLine([=, this, text = std::string(text)] { showMessageText(text, ms); })) return;
    m_shownNotice.reset();
    m_line.show(text, ms);
}

void BoardAnimator::hideMessage() {
    if (inLine([=, this] { hideMessage(); })) return;
    m_line.hide();
}

void BoardAnimator::blinkMessage() {
    if (inLine([=, this] { blinkMessage(); })) return;
    m_line.blink();
}

void BoardAnimator::showName(int seat, std::string_view name) {
    if (inLine([=, this, name = std::string(name)] { showName(seat, name); })) return;
    if (seat < 0 || seat > 3) return;
    m_scene.names()[seat]->setText(displayText(name));
    // The human's name is right-aligned: it ends where it starts at load.
    if (seat == kHuman)
        m_scene.names()[0]->setPos(4155 - m_scene.names()[0]->boundingRect().width(), 8340);
    m_scene.scores()[seat]->show();
    if (m_turnSeat == seat) markTurn(seat);
    updatePairMarks();
}

void BoardAnimator::markTurn(std::optional<int> seat) {
    if (inLine([=, this] { markTurn(seat); })) return;
    m_turnSeat = seat;
    if (seat != kHuman) {
        m_turnPrompt.clear();
        m_turnNotice.reset();
    }
    if (!seat || *seat < 0 || *seat > 3) {
        m_scene.turnMark()->hide();
    } else {
        m_scene.turnMark()->markArea(m_scene.names()[*seat]->sceneBoundingRect());
        m_scene.turnMark()->show();
    }
    m_hooks.tableChanged();
}

void BoardAnimator::showTurnPrompt(const Notice& notice) {
    if (inLine([=, this] { showTurnPrompt(notice); })) return;
    const QString text = shownNotice(notice);
    // The prompt stays while the human thinks: no timer hides it.
    m_line.holdStill();
    showMessageText(text.toStdString(), 0);
    m_shownNotice = notice;
    m_turnPrompt = text;
    m_turnNotice = notice;
}

void BoardAnimator::showPlayableTiles(const std::array<bool, kTilesInSet>& playable) {
    if (inLine([=, this] { showPlayableTiles(playable); })) return;
    m_playable = playable;
    for (int slot = 1; slot <= 7; ++slot) {
        if (!m_scene.drag().active || slot != m_scene.drag().slot) placeHumanSlot(slot);
    }
}

void BoardAnimator::showScores(const Scores& scores) {
    if (inLine([=, this] { showScores(scores); })) return;
    for (int seat = 0; seat < 4; ++seat) {
        m_scene.scores()[seat]->setText(
            QCoreApplication::translate("MainWindow", "%1 pts").arg(scores[seat]));
        m_scene.scores()[seat]->show();
    }
    m_shownScores = scores;
    updatePairMarks();
}

void BoardAnimator::retranslate() {
    showScores(m_shownScores);
    if (m_scene.dealCaption()->isVisible()) setDealCaption(m_dealPicks, true);
    if (m_turnNotice && !m_turnPrompt.isEmpty()) m_turnPrompt = shownNotice(*m_turnNotice);
    if (m_shownNotice && !m_line.text().isEmpty()) m_line.retell(shownNotice(*m_shownNotice));
}

// --- Modal windows

void BoardAnimator::showBox(const BoxNotice& box) {
    // The box of a hand's end offers the match's score sheet, with this hand:
    // the hands as they stand when the game tells the box, before the hand is
    // told to have ended, however late the box is shown.
    std::optional<dialogs::HandResults> hands;
    if (box.kind == BoxKind::HandEnded) {
        hands = m_matchHands.withHand(box.outcome, box.names, box.rules.pairs);
    }
    std::string text = shownBox(box).toStdString();
    if (inLine([this, text, hands] { m_dialogs.messageBox(text, hands); })) return;
    m_dialogs.messageBox(text, std::move(hands));
}

std::optional<NewGameChoice> BoardAnimator::newGameWindow(const SettingsValues& current,
                                                          bool cancelQuits) {
    m_newGameAsked = NewGameRequest{current, cancelQuits};
    return std::nullopt;
}

// --- Animation

QPointF BoardAnimator::towardFirstSlot(int seat) {
    switch (seat) {
        case 1:
            return {0, 1};
        case 3:
            return {0, -1};
        default:  // the human's row and the top seat run right to left
            return {-1, 0};
    }
}

QPointF BoardAnimator::stepTowards(QPointF from, QPointF to, int steps) {
    // Whole twips, rounded down like the original step computation, so that a
    // flight ends near its target and the tile then lands there.
    return {-static_cast<qreal>(floorDiv(from.x() - to.x(), steps)),
            -static_cast<qreal>(floorDiv(from.y() - to.y(), steps))};
}

// --- Sound and time

void BoardAnimator::playSound(Sound sound) {
    if (inLine([=, this] { playSound(sound); })) return;
    if (!m_preferences.TocarSom) return;
    if (m_sound == nullptr) m_sound = new SoundPlayer(&m_window);
    m_sound->play(sound);
}

void BoardAnimator::pause(int ms) {
    if (inLine([=, this] { pause(ms); })) return;
    m_player.play(pauseOf(ms));
}

void BoardAnimator::processEvents() {
    if (inLine([this] { processEvents(); })) return;
    m_player.play(eventsRun());
}

void BoardAnimator::repaint() {
    if (inLine([=, this] { repaint(); })) return;
    m_view.viewport()->repaint();
}

// --- Restyling

void BoardAnimator::redrawTiles() {
    const qreal ratio = m_scene.dpr();
    for (int slot = 1; slot <= 7; ++slot) {
        if (m_scene.human()[slot]->isVisible()) showHumanTile(slot, m_humanTiles[slot]);
    }
    // The backs of the computer hands, visibility unchanged.
    for (int seat = 1; seat < 4; ++seat) {
        for (int slot = 1; slot <= 7; ++slot) {
            m_scene.handImage(seat, slot)
                ->setPicture(seat == 2 ? m_scene.pictures().topBack(m_scene.pedrax(), ratio)
                                       : m_scene.pictures().sideBack(m_scene.pedrax(), ratio));
        }
    }
    for (int p = 1; p <= 28; ++p) {
        if (m_scene.pile()[p] != nullptr && m_scene.pile()[p]->isVisible()) {
            m_scene.pile()[p]->setPicture(m_scene.pictures().pileBack(m_scene.pedrax(), ratio));
        }
    }
    // Table tiles keep their places; each takes the face of its current shape.
    for (int i = 0; i <= 28; ++i) {
        TileItem* tile = m_scene.table()[i];
        const Tile& code = m_tableTiles[i];
        if (tile == nullptr || code.empty()) continue;
        const QRectF bounds = tile->boundingRect();
        const bool standing = bounds.height() >= bounds.width();
        const art::FaceKind kind =
            i == 0 ? (standing ? art::FaceKind::OpeningStanding : art::FaceKind::OpeningLying)
                   : (standing ? art::FaceKind::TableStanding : art::FaceKind::TableLying);
        m_scene.dress(tile, kind, code);
    }
}

void BoardAnimator::updatePairMarks() {
    std::array<QRectF, 4> names;
    std::array<QRectF, 4> scores;
    for (int seat = 0; seat < 4; ++seat) {
        names[seat] = m_scene.names()[seat]->sceneBoundingRect();
        scores[seat] = m_scene.scores()[seat]->sceneBoundingRect();
    }
    const bool pairs = m_game != nullptr && m_game->rules().pairs;
    m_scene.pairMarks()->update(pairs, names, scores, m_shownScores);
}

void BoardAnimator::messageBox(std::string_view text) {
    if (inLine([this, text = std::string(text)] { messageBox(text); })) return;
    m_dialogs.messageBox(text, std::nullopt);
}

void BoardAnimator::endOfMatchWindow(const MatchResult& result) {
    if (inLine([=, this] { endOfMatchWindow(result); })) return;
    m_dialogs.endOfMatch(result, m_matchHands);
}

}  // namespace lajota
