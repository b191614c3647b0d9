#include "ui/board_animator.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGraphicsScene>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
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
      m_closing(closing),
      m_skip(skip),
      m_hooks(std::move(hooks)) {
    m_line.setFadedHandler([this] {
        // A notice over the human's turn has faded: his prompt comes back.
        if (!m_turnPrompt.isEmpty() && m_turnSeat == kHuman && m_humanEnabled &&
            m_game != nullptr && m_game->humanMayPlay()) {
            showMessageText(m_turnPrompt.toStdString(), 0);
        }
    });
    m_clock.start();
}

BoardAnimator::~BoardAnimator() = default;

int BoardAnimator::veloc() const {
    return std::max(1, m_preferences.Veloc);
}

// --- The deal

void BoardAnimator::createPileTile(int p) {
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
    if (p >= 1 && p <= 28 && m_scene.pile()[p] != nullptr) m_scene.pile()[p]->show();
}

void BoardAnimator::setPileEnabled(bool enabled) {
    m_pileEnabled = enabled;
    if (enabled) m_hooks.picksBegin();
}

void BoardAnimator::flyPileTileToHand(int p, int seat, int slot) {
    PictureItem* tile = p >= 1 && p <= 28 ? m_scene.pile()[p] : nullptr;
    PictureItem* target = m_scene.handImage(seat, slot);
    if (tile == nullptr || target == nullptr) return;
    m_pileFlying = p;
    tile->setPicture(m_scene.pictures().plainBackH(m_scene.pedrax(), m_scene.dpr()));
    tile->setZValue(35);
    const int steps = std::max(1, timing::pickFlightSteps(veloc()));
    const QPointF targetAt(seat == 0 ? layout::humanSlotLeft(slot) : target->left(),
                           seat == 0 ? layout::kHumanHandTop : target->top());
    animate(tile, stepTowards(tile->pos(), targetAt, steps), steps - 1, timing::kPickFlightStepMs);
    m_pileFlying = 0;
    tile->hide();
}

void BoardAnimator::removePile() {
    for (PictureItem*& tile : m_scene.pile()) {
        delete tile;
        tile = nullptr;
    }
    m_pileEnabled = false;
}

void BoardAnimator::setDealCaption(int picks, bool visible) {
    m_dealPicks = picks;
    const QString shown = visible ? shownPickingCaption(picks) : QString();
    m_scene.dealCaption()->setText(shown);
    m_scene.dealCaptionShadow()->setText(shown);
    m_scene.dealCaption()->setVisible(visible);
    m_scene.dealCaptionShadow()->setVisible(visible);
}

void BoardAnimator::setNewGameCommandEnabled(bool enabled) {
    m_newGameEnabled = enabled;
}

// --- The hands

void BoardAnimator::hideHands() {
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
    PictureItem* image = seat >= 1 ? m_scene.handImage(seat, slot) : nullptr;
    if (image == nullptr) return;
    image->setPicture(seat == 2 ? m_scene.pictures().topBack(m_scene.pedrax(), m_scene.dpr())
                                : m_scene.pictures().sideBack(m_scene.pedrax(), m_scene.dpr()));
    image->show();
}

void BoardAnimator::setHumanEnabled(bool enabled) {
    m_humanEnabled = enabled;
    if (enabled) m_hooks.turnBegins();
}

void BoardAnimator::revealHands(const std::array<Hand, kSeats>& hands) {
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
    if (slot < 1 || slot > 7 || seat < 0 || seat > 3) return;
    const int steps = timing::gapSlideSteps(veloc());
    // Each later tile slides one slot, 495 twips, toward slot 1.
    const QPointF step = towardFirstSlot(seat) * (495.0 / steps);
    for (int i = slot + 1; i <= 7; ++i) {
        PictureItem* moving = m_scene.handImage(seat, i);
        const QPointF home = moving->pos();
        animate(moving, step, steps, timing::kSlideStepMs);
        if (seat == kHuman) {
            showHumanTile(i - 1, after[i - 1]);
        } else {
            m_scene.handImage(seat, i - 1)->setVisible(moving->isVisible());
        }
        moving->hide();
        moving->setPos(home);
    }
}

void BoardAnimator::hopOut(int seat, int slot) {
    m_hopping = nullptr;
    if (seat < 1 || seat > 3 || slot < 1 || slot > 7) return;
    m_hopping = m_scene.computerHands()[seat][slot];
    const int steps = timing::hopSteps(veloc());
    const int length = static_cast<int>(
        std::floor(1.4 * (seat == 2 ? m_hopping->width() : m_hopping->height()) / steps));
    // The return uses the same step, so the image lands exactly on its slot.
    m_hopStep = towardFirstSlot(seat) * length;
    animate(m_hopping, m_hopStep, steps - 1, timing::kHopStepMs);
}

void BoardAnimator::hopBack(int seat) {
    if (m_hopping == nullptr || seat < 1 || seat > 3) return;
    animate(m_hopping, -m_hopStep, timing::hopSteps(veloc()) - 1, timing::kHopStepMs);
    m_hopping = nullptr;
}

void BoardAnimator::setHopBlink(int seat, bool plainBack) {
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
    m_tableTiles[0] = tile;
    m_scene.dress(m_scene.table()[0],
                  tile.isDouble() ? art::FaceKind::OpeningStanding : art::FaceKind::OpeningLying,
                  tile);
}

void BoardAnimator::placeTableTile(const TablePlacement& placement) {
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
    const int steps = timing::tableFlightSteps(veloc());
    PictureItem* holder =
        seat == kHuman ? static_cast<PictureItem*>(m_scene.mover()) : m_scene.flying();
    animate(holder, stepTowards(holder->pos(), QPointF(left, top), steps), steps - 1,
            timing::kTableFlightStepMs);
    holder->hide();
    if (seat == kHuman) {
        m_scene.drag().end();
        if (slot >= 1 && slot <= 7) {
            m_scene.human()[slot]->hide();
            placeHumanSlot(slot);
        }
    } else {
        processEvents();
    }
}

void BoardAnimator::showTableTile(int index) {
    if (index < 0 || index > 28 || m_scene.table()[index] == nullptr) return;
    m_scene.table()[index]->show();
    // Tiles show in the order they are laid: this one is the last.
    m_scene.lastTile()->mark(m_scene.table()[index]->sceneBoundingRect());
    m_hooks.tableChanged();
}

void BoardAnimator::clearTable() {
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
    const int steps = timing::refusedSlideSteps(veloc());
    animate(m_scene.mover(), stepTowards(m_scene.mover()->pos(), QPointF(left, top), steps), steps,
            timing::kSlideStepMs);
}

void BoardAnimator::hideDraggedTile() {
    m_scene.mover()->hide();
    m_scene.mover()->setZValue(30);
    m_scene.drag().end();
}

void BoardAnimator::setPassCommandVisible(bool visible) {
    m_scene.pass()->setVisible(visible);
    m_scene.passShadow()->setVisible(visible);
    m_hooks.passOffered(visible);
}

// --- Messages, names and scores

void BoardAnimator::showMessage(const Notice& notice, int ms) {
    showMessageText(shownNotice(notice).toStdString(), ms);
    m_shownNotice = notice;
}

void BoardAnimator::showMessageText(std::string_view text, int ms) {
    m_shownNotice.reset();
    m_line.show(text, ms);
}

void BoardAnimator::hideMessage() {
    m_line.hide();
}

void BoardAnimator::blinkMessage() {
    m_line.blink();
}

void BoardAnimator::showName(int seat, std::string_view name) {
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
    const QString text = shownNotice(notice);
    // The prompt stays while the human thinks: no timer hides it.
    m_line.holdStill();
    showMessageText(text.toStdString(), 0);
    m_shownNotice = notice;
    m_turnPrompt = text;
    m_turnNotice = notice;
}

void BoardAnimator::showPlayableTiles(const std::array<bool, kTilesInSet>& playable) {
    m_playable = playable;
    for (int slot = 1; slot <= 7; ++slot) {
        if (!m_scene.drag().active || slot != m_scene.drag().slot) placeHumanSlot(slot);
    }
}

void BoardAnimator::showScores(const Scores& scores) {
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
    // The box of a hand's end offers the match's score sheet, with this hand.
    std::optional<dialogs::HandResults> hands;
    if (box.kind == BoxKind::HandEnded) {
        hands = m_matchHands.withHand(box.outcome, box.names, box.rules.pairs);
    }
    m_dialogs.messageBox(shownBox(box).toStdString(), std::move(hands));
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

void BoardAnimator::animate(QGraphicsItem* item, QPointF step, int moves, int stepMs) {
    for (int k = 0; k < moves; ++k) {
        if (m_skip.active()) {
            // Skipped: the rest of the moves at once, to the same place.
            const int left = moves - k;
            item->moveBy(step.x() * left, step.y() * left);
            processEvents();
            return;
        }
        processEvents();
        item->moveBy(step.x(), step.y());
        processEvents();
        pause(stepMs);
    }
}

// --- Sound and time

void BoardAnimator::playSound(Sound sound) {
    if (!m_preferences.TocarSom) return;
    if (m_sound == nullptr) m_sound = new SoundPlayer(&m_window);
    m_sound->play(sound);
}

void BoardAnimator::pause(int ms) {
    m_closing.check();
    if (m_skip.active()) {
        // Skipped: the window repaints, and the schedule starts over after.
        m_due = -1;
        processEvents();
        return;
    }
    // The pauses keep to their documented total: each ends at its place in a
    // running schedule, so the drawing and computing between them is caught up.
    // Far behind the schedule means the game was waiting (for the player, a
    // message box), and the schedule starts over. The fast pace makes each
    // pause a third as long; the schedule keeps the fractions of milliseconds,
    // so a run of short steps still adds up to a third of its total.
    constexpr qint64 kNsPerMs = 1'000'000;
    constexpr qint64 kPacingGapNs = 100 * kNsPerMs;
    const qint64 divisor = m_preferences.JogoRapido ? timing::kFastPaceDivisor : 1;
    const qint64 now = m_clock.nsecsElapsed();
    if (m_due < 0 || now - m_due > kPacingGapNs) m_due = now;
    m_due += ms * kNsPerMs / divisor;
    if (m_due > now) {
        QEventLoop loop;
        const qint64 waitMs = (m_due - now + kNsPerMs - 1) / kNsPerMs;
        QTimer::singleShot(std::chrono::milliseconds(waitMs), Qt::PreciseTimer, &loop,
                           &QEventLoop::quit);
        QObject::connect(&m_closing, &WindowClosing::begun, &loop, &QEventLoop::quit);
        loop.exec();
    }
    m_closing.check();
}

void BoardAnimator::processEvents() {
    m_closing.check();
    QCoreApplication::processEvents();
    m_closing.check();
}

void BoardAnimator::repaint() {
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
    m_dialogs.messageBox(text, std::nullopt);
}

void BoardAnimator::endOfMatchWindow(const MatchResult& result) {
    m_dialogs.endOfMatch(result, m_matchHands);
}

}  // namespace lajota
