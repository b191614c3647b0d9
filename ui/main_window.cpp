#include "ui/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "engine/layout.h"
#include "engine/players/worker_decision.h"
#include "engine/timing.h"
#include "settings/settings_store.h"
#include "texts/match_texts.h"
#include "texts/notice_texts.h"
#include "ui/art/pictures.h"
#include "ui/auto_pass.h"
#include "ui/dialogs/display_switch.h"
#include "ui/dialogs/end_of_match_window.h"
#include "ui/dialogs/game_message_box.h"
#include "ui/dialogs/new_game_window.h"
#include "ui/dialogs/rules_window.h"
#include "ui/dialogs/text_forms.h"
#include "ui/freed_memory.h"
#include "ui/hint_advisor.h"
#include "ui/items.h"
#include "ui/keyboard_input.h"
#include "ui/last_tile_mark.h"
#include "ui/message_line.h"
#include "ui/pair_marks.h"
#include "ui/resize_grip.h"
#include "ui/sound_player.h"
#include "ui/table_accessibility.h"
#include "ui/table_view.h"
#include "ui/window_chrome.h"
#include "ui/window_place.h"
#include "ui/window_resizer.h"

namespace lajota {

namespace {

using art::kLightGrey;

// Int() of the step computations: rounds towards minus infinity.
int floorDiv(double value, int by) {
    return static_cast<int>(std::floor(value / by));
}

SettingsValues loadedSettings(const SettingsStore& store) {
    SettingsValues values;
    store.loadPreferences(values);
    store.loadWindowPlace(values);
    return values;
}

}  // namespace

MainWindow::MainWindow(SettingsStore& store, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      m_store(store),
      m_tableScene(this, m_preferences),
      m_view(new TableView(m_tableScene.scene(), this)) {
    setWindowTitle(QStringLiteral("Lajota"));
    setWindowIcon(art::programIcon());
    // Any size down to half the board's; the board keeps its shape inside it.
    setMinimumSize(layout::kClientWidth / layout::kTwipsPerPixel / 2,
                   layout::kClientHeight / layout::kTwipsPerPixel / 2);

    m_preferences = loadedSettings(m_store);
    m_chrome = std::make_unique<WindowChrome>(*this, *m_view, m_tableScene, m_store, m_preferences,
                                              m_closing, [this] { redrawTiles(); });

    m_tableScene.build();
    m_chrome->start();
    connect(&m_closing, &WindowClosing::begun, this, &MainWindow::closingStarted);

    m_view->setMouseHandlers({[this](QPointF at, Qt::MouseButton b) { onPress(at, b); },
                              [this](QPointF at, Qt::MouseButtons b) { onMove(at, b); },
                              [this](QPointF at, Qt::MouseButton b) { onRelease(at, b); }});

    m_messageLine =
        std::make_unique<MessageLine>(m_tableScene.message(), m_tableScene.messageShadow());
    m_messageLine->setFadedHandler([this] {
        // A notice over the human's turn has faded: his prompt comes back.
        if (!m_turnPrompt.isEmpty() && m_turnSeat == kHuman && m_humanEnabled &&
            m_game != nullptr && m_game->humanMayPlay()) {
            showMessageText(m_turnPrompt.toStdString(), 0);
        }
    });
    m_clock.start();

    m_keys = new KeyboardInput(*this);
    m_hints = new HintAdvisor(*this);
    m_autoPass = new AutoPass(
        this, [this] { return m_game != nullptr && !m_drag.active && m_game->humanMayPass(); },
        [this] { clickCommand(Hot::Pass); });
    applyAids();
    TableAccessibility::watch(*this);
}

MainWindow::~MainWindow() = default;

// --- Life of the window

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_chrome->shown()) return;
    m_chrome->markShown();
    QTimer::singleShot(0, this, &MainWindow::firstActivation);
}

void MainWindow::firstActivation() {
    m_chrome->placeAtStart();
    if (m_game == nullptr) return;
    callEngine([this] {
        repaint();
        processEvents();
        if (m_startHandler) {
            m_startHandler();
        } else {
            m_game->start();
        }
    });
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Resized from an edge or the grip, by the display switch, or by a window
    // manager settling the size.
    m_chrome->fitBoard();
    m_chrome->rememberPlace();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    m_chrome->rememberPlace();
}

bool MainWindow::displaySwitched() const {
    return m_chrome != nullptr && m_chrome->displaySwitched();
}

void MainWindow::toggleDisplay() {
    m_chrome->toggleDisplay();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    endProgram();
    event->accept();
}

void MainWindow::endProgram() {
    if (m_closing.started()) return;
    m_closing.start();
    // The place for the next run, taken before the display is given back.
    m_chrome->saveWindowPlace();
    m_chrome->restoreDisplay();
    m_closing.announce();
    emit programEnded();
}

void MainWindow::callEngine(const std::function<void()>& call) {
    if (m_closing.started()) return;
    m_due = -1;
    struct Driving {
        AnimationSkip& skip;
        explicit Driving(AnimationSkip& s) : skip(s) { skip.enterTable(); }
        ~Driving() { skip.leaveTable(); }
    };
    try {
        const Driving driving(m_skip);
        m_keys->engineCalled();
        m_hints->engineCalled();
        call();
        runTable();
        m_keys->settle();
    } catch (const ProgramClosing&) {
        // The engine has unwound; the window is on its way out.
        endProgram();
        hide();
    }
}

void MainWindow::runTable() {
    if (m_game == nullptr) return;
    for (;;) {
        m_closing.check();
        const Phase phase = m_game->phase();
        if (phase == Phase::AwaitingNewGame) {
            answerNewGame();
            if (m_game->phase() == Phase::AwaitingNewGame) return;
            continue;
        }
        if (phase == Phase::ComputerThinking) {
            const Move move = decideDuringPause(timing::kComputerPlayMs, m_game->pendingThinking());
            if (!m_game->computerDecided(move)) return;
            continue;
        }
        if (!m_game->advance()) return;
    }
}

void MainWindow::updateBoardScale() {
    m_chrome->updateBoardScale();
}

int MainWindow::veloc() const {
    return std::max(1, m_preferences.Veloc);
}

// --- For tests

const TileItem* MainWindow::humanTile(int slot) const {
    return slot >= 1 && slot <= 7 ? m_tableScene.human()[slot] : nullptr;
}

const PictureItem* MainWindow::pileTile(int p) const {
    return p >= 1 && p <= 28 ? m_tableScene.pile()[p] : nullptr;
}

const TileItem* MainWindow::tableTile(int index) const {
    return index >= 0 && index <= 28 ? m_tableScene.table()[index] : nullptr;
}

int MainWindow::tableTilesShown() const {
    int shown = 0;
    for (const TileItem* tile : m_tableScene.table())
        shown += tile != nullptr && tile->isVisible() ? 1 : 0;
    return shown;
}

QString MainWindow::messageText() const {
    return m_messageLine->text();
}

bool MainWindow::messageVisible() const {
    return m_messageLine->visible();
}

QString MainWindow::nameText(int seat) const {
    return seat >= 0 && seat < 4 ? m_tableScene.names()[seat]->text() : QString();
}

QString MainWindow::scoreText(int seat) const {
    return seat >= 0 && seat < 4 ? m_tableScene.scores()[seat]->text() : QString();
}

bool MainWindow::passCommandVisible() const {
    return m_tableScene.pass()->isVisible();
}

QString MainWindow::dealCaption() const {
    return m_tableScene.dealCaption()->text();
}

bool MainWindow::dealCaptionVisible() const {
    return m_tableScene.dealCaption()->isVisible();
}

// --- The deal

void MainWindow::createPileTile(int p) {
    if (p < 1 || p > 28) return;
    delete m_tableScene.pile()[p];
    auto* image = new PictureItem;
    m_tableScene.scene()->addItem(image);
    image->setPicture(m_tableScene.pictures().pileBack(m_tableScene.pedrax(), m_tableScene.dpr()));
    image->setPos(layout::pileLeft(p), layout::pileTop(p));
    image->setZValue(6);
    image->hide();
    m_tableScene.pile()[p] = image;
}

void MainWindow::showPileTile(int p) {
    if (p >= 1 && p <= 28 && m_tableScene.pile()[p] != nullptr) m_tableScene.pile()[p]->show();
}

void MainWindow::setPileEnabled(bool enabled) {
    m_pileEnabled = enabled;
    if (enabled) m_keys->picksBegin();
}

void MainWindow::flyPileTileToHand(int p, int seat, int slot) {
    PictureItem* tile = p >= 1 && p <= 28 ? m_tableScene.pile()[p] : nullptr;
    PictureItem* target = m_tableScene.handImage(seat, slot);
    if (tile == nullptr || target == nullptr) return;
    m_pileFlying = p;
    tile->setPicture(m_tableScene.pictures().plainBackH(m_tableScene.pedrax(), m_tableScene.dpr()));
    tile->setZValue(35);
    const int steps = std::max(1, timing::pickFlightSteps(veloc()));
    const QPointF targetAt(seat == 0 ? layout::humanSlotLeft(slot) : target->left(),
                           seat == 0 ? layout::kHumanHandTop : target->top());
    animate(tile, stepTowards(tile->pos(), targetAt, steps), steps - 1, timing::kPickFlightStepMs);
    m_pileFlying = 0;
    tile->hide();
}

void MainWindow::removePile() {
    for (PictureItem*& tile : m_tableScene.pile()) {
        delete tile;
        tile = nullptr;
    }
    m_pileEnabled = false;
}

void MainWindow::setDealCaption(int picks, bool visible) {
    const QString shown = visible ? displayText(pickingCaption(picks)) : QString();
    m_tableScene.dealCaption()->setText(shown);
    m_tableScene.dealCaptionShadow()->setText(shown);
    m_tableScene.dealCaption()->setVisible(visible);
    m_tableScene.dealCaptionShadow()->setVisible(visible);
}

void MainWindow::setNewGameCommandEnabled(bool enabled) {
    m_newGameEnabled = enabled;
}

// --- The hands

void MainWindow::hideHands() {
    for (int slot = 1; slot <= 7; ++slot) {
        m_tableScene.human()[slot]->hide();
        m_tableScene.human()[slot]->setPos(layout::humanSlotLeft(slot), layout::kHumanHandTop);
        for (int seat = 1; seat < 4; ++seat) m_tableScene.computerHands()[seat][slot]->hide();
    }
}

void MainWindow::placeHumanSlot(int slot) {
    m_tableScene.human()[slot]->setPos(layout::humanSlotLeft(slot), humanSlotTop(slot));
}

qreal MainWindow::humanSlotTop(int slot) const {
    // Six pixels up, enough to see at a glance and well inside the hand row.
    constexpr int kLift = 90;
    const Tile& tile = m_humanTiles[slot];
    const bool lifted =
        m_preferences.DestacarPecas && !tile.empty() && m_playable[canonicalIndex(tile)];
    return layout::kHumanHandTop - (lifted ? kLift : 0);
}

void MainWindow::showHumanTile(int slot, const Tile& tile) {
    if (slot < 1 || slot > 7) return;
    TileItem* image = m_tableScene.human()[slot];
    m_humanTiles[slot] = tile;
    if (tile.empty()) {
        image->hide();
        return;
    }
    m_tableScene.dress(image, art::FaceKind::Hand, tile);
    if (!m_drag.active && image->x() == layout::humanSlotLeft(slot)) placeHumanSlot(slot);
    image->show();
}

void MainWindow::showComputerTile(int seat, int slot) {
    PictureItem* image = seat >= 1 ? m_tableScene.handImage(seat, slot) : nullptr;
    if (image == nullptr) return;
    image->setPicture(
        seat == 2 ? m_tableScene.pictures().topBack(m_tableScene.pedrax(), m_tableScene.dpr())
                  : m_tableScene.pictures().sideBack(m_tableScene.pedrax(), m_tableScene.dpr()));
    image->show();
}

void MainWindow::setHumanEnabled(bool enabled) {
    m_humanEnabled = enabled;
    if (enabled) m_keys->turnBegins();
}

void MainWindow::revealHands(const std::array<Hand, kSeats>& hands) {
    for (int seat = 1; seat < 4; ++seat) {
        for (int slot = 1; slot <= 7; ++slot) {
            const Tile& tile = hands[seat][slot];
            if (tile.empty()) continue;
            auto* face = new TileItem;
            m_tableScene.scene()->addItem(face);
            face->setZValue(15);
            m_tableScene.dress(
                face, seat == 2 ? art::FaceKind::TopRevealed : art::FaceKind::SideRevealed, tile);
            face->setPos(m_tableScene.computerHands()[seat][slot]->pos());
            m_tableScene.revealed().push_back(face);
        }
    }
}

void MainWindow::slideHandTiles(int seat, int slot, const Hand& after) {
    if (slot < 1 || slot > 7 || seat < 0 || seat > 3) return;
    const int steps = timing::gapSlideSteps(veloc());
    // Each later tile slides one slot, 495 twips, toward slot 1.
    const QPointF step = towardFirstSlot(seat) * (495.0 / steps);
    for (int i = slot + 1; i <= 7; ++i) {
        PictureItem* moving = m_tableScene.handImage(seat, i);
        const QPointF home = moving->pos();
        animate(moving, step, steps, timing::kSlideStepMs);
        if (seat == kHuman) {
            showHumanTile(i - 1, after[i - 1]);
        } else {
            m_tableScene.handImage(seat, i - 1)->setVisible(moving->isVisible());
        }
        moving->hide();
        moving->setPos(home);
    }
}

void MainWindow::hopOut(int seat, int slot) {
    m_hopping = nullptr;
    if (seat < 1 || seat > 3 || slot < 1 || slot > 7) return;
    m_hopping = m_tableScene.computerHands()[seat][slot];
    const int steps = timing::hopSteps(veloc());
    const int length = static_cast<int>(
        std::floor(1.4 * (seat == 2 ? m_hopping->width() : m_hopping->height()) / steps));
    // The return uses the same step, so the image lands exactly on its slot.
    m_hopStep = towardFirstSlot(seat) * length;
    animate(m_hopping, m_hopStep, steps - 1, timing::kHopStepMs);
}

void MainWindow::hopBack(int seat) {
    if (m_hopping == nullptr || seat < 1 || seat > 3) return;
    animate(m_hopping, -m_hopStep, timing::hopSteps(veloc()) - 1, timing::kHopStepMs);
    m_hopping = nullptr;
}

void MainWindow::setHopBlink(int seat, bool plainBack) {
    if (m_hopping == nullptr) return;
    const qreal ratio = m_tableScene.dpr();
    if (seat == 2) {
        m_hopping->setPicture(plainBack
                                  ? m_tableScene.pictures().plainBackH(m_tableScene.pedrax(), ratio)
                                  : m_tableScene.pictures().topBack(m_tableScene.pedrax(), ratio));
    } else {
        m_hopping->setPicture(plainBack
                                  ? m_tableScene.pictures().plainBackW(m_tableScene.pedrax(), ratio)
                                  : m_tableScene.pictures().sideBack(m_tableScene.pedrax(), ratio));
    }
}

// --- The table

void MainWindow::setOpeningTile(const Tile& tile) {
    m_tableTiles[0] = tile;
    m_tableScene.dress(
        m_tableScene.table()[0],
        tile.isDouble() ? art::FaceKind::OpeningStanding : art::FaceKind::OpeningLying, tile);
}

void MainWindow::placeTableTile(const TablePlacement& placement) {
    if (placement.index < 1 || placement.index > 28) return;
    delete m_tableScene.table()[placement.index];
    m_tableTiles[placement.index] = placement.drawn;
    auto* tile = new TileItem;
    m_tableScene.scene()->addItem(tile);
    tile->setZValue(5);
    m_tableScene.dress(
        tile, placement.vertical ? art::FaceKind::TableStanding : art::FaceKind::TableLying,
        placement.drawn);
    tile->setPos(placement.left, placement.top);
    tile->hide();
    m_tableScene.table()[placement.index] = tile;
}

void MainWindow::prepareFlight(int seat, int slot) {
    PictureItem* image = seat >= 1 ? m_tableScene.handImage(seat, slot) : nullptr;
    if (image == nullptr) return;
    m_tableScene.flying()->setPicture(
        seat == 2 ? m_tableScene.pictures().plainBackH(m_tableScene.pedrax(), m_tableScene.dpr())
                  : m_tableScene.pictures().plainBackW(m_tableScene.pedrax(), m_tableScene.dpr()));
    m_tableScene.flying()->setPos(image->pos());
    m_tableScene.flying()->show();
    image->hide();
}

void MainWindow::flyToTable(int seat, int slot, int left, int top) {
    const int steps = timing::tableFlightSteps(veloc());
    PictureItem* holder =
        seat == kHuman ? static_cast<PictureItem*>(m_tableScene.mover()) : m_tableScene.flying();
    animate(holder, stepTowards(holder->pos(), QPointF(left, top), steps), steps - 1,
            timing::kTableFlightStepMs);
    holder->hide();
    if (seat == kHuman) {
        endDrag();
        if (slot >= 1 && slot <= 7) {
            m_tableScene.human()[slot]->hide();
            placeHumanSlot(slot);
        }
    } else {
        processEvents();
    }
}

void MainWindow::showTableTile(int index) {
    if (index < 0 || index > 28 || m_tableScene.table()[index] == nullptr) return;
    m_tableScene.table()[index]->show();
    // Tiles show in the order they are laid: this one is the last.
    m_tableScene.lastTile()->mark(m_tableScene.table()[index]->sceneBoundingRect());
    TableAccessibility::tableChanged(*this);
}

void MainWindow::clearTable() {
    for (int i = 1; i <= 28; ++i) {
        delete m_tableScene.table()[i];
        m_tableScene.table()[i] = nullptr;
    }
    for (TileItem* tile : m_tableScene.revealed()) delete tile;
    m_tableScene.revealed().clear();
    m_tableScene.table()[0]->hide();
    m_tableTiles.fill(Tile());
    m_tableScene.lastTile()->clear();
    TableAccessibility::tableChanged(*this);
}

// --- The human's move

void MainWindow::slideDraggedTileBack(int left, int top) {
    const int steps = timing::refusedSlideSteps(veloc());
    animate(m_tableScene.mover(),
            stepTowards(m_tableScene.mover()->pos(), QPointF(left, top), steps), steps,
            timing::kSlideStepMs);
}

void MainWindow::hideDraggedTile() {
    m_tableScene.mover()->hide();
    m_tableScene.mover()->setZValue(30);
    endDrag();
}

void MainWindow::setPassCommandVisible(bool visible) {
    m_tableScene.pass()->setVisible(visible);
    m_tableScene.passShadow()->setVisible(visible);
    m_autoPass->passOffered(visible);
}

// --- Messages, names and scores

void MainWindow::showMessage(const Notice& notice, int ms) {
    showMessageText(noticeText(notice), ms);
}

void MainWindow::showMessageText(std::string_view text, int ms) {
    m_messageLine->show(text, ms);
}

void MainWindow::hideMessage() {
    m_messageLine->hide();
}

void MainWindow::blinkMessage() {
    m_messageLine->blink();
}

void MainWindow::showName(int seat, std::string_view name) {
    if (seat < 0 || seat > 3) return;
    m_tableScene.names()[seat]->setText(displayText(name));
    // The human's name is right-aligned: it ends where it starts at load.
    if (seat == kHuman)
        m_tableScene.names()[0]->setPos(4155 - m_tableScene.names()[0]->boundingRect().width(),
                                        8340);
    m_tableScene.scores()[seat]->show();
    if (m_turnSeat == seat) markTurn(seat);
    updatePairMarks();
}

void MainWindow::markTurn(std::optional<int> seat) {
    m_turnSeat = seat;
    if (seat != kHuman) m_turnPrompt.clear();
    if (!seat || *seat < 0 || *seat > 3) {
        m_tableScene.turnMark()->hide();
    } else {
        m_tableScene.turnMark()->markArea(m_tableScene.names()[*seat]->sceneBoundingRect());
        m_tableScene.turnMark()->show();
    }
    TableAccessibility::tableChanged(*this);
}

void MainWindow::showTurnPrompt(const Notice& notice) {
    const std::string text = noticeText(notice);
    // The prompt stays while the human thinks: no timer hides it.
    m_messageLine->holdStill();
    showMessageText(text, 0);
    m_turnPrompt = displayText(text);
}

void MainWindow::showPlayableTiles(const std::array<bool, kTilesInSet>& playable) {
    m_playable = playable;
    for (int slot = 1; slot <= 7; ++slot) {
        if (!m_drag.active || slot != m_drag.slot) placeHumanSlot(slot);
    }
}

void MainWindow::showScores(const Scores& scores) {
    for (int seat = 0; seat < 4; ++seat) {
        m_tableScene.scores()[seat]->setText(QString::number(scores[seat]) +
                                             QStringLiteral(" pts"));
        m_tableScene.scores()[seat]->show();
    }
    m_shownScores = scores;
    updatePairMarks();
}

// --- Modal windows

void MainWindow::showBox(const BoxNotice& box) {
    // The box of a hand's end offers the match's score sheet, with this hand.
    std::optional<dialogs::HandResults> hands;
    if (box.kind == BoxKind::HandEnded) {
        hands = m_matchHands.withHand(box.outcome, box.names, box.rules.pairs);
    }
    openMessageBox(boxText(box), std::move(hands));
}

void MainWindow::play(Game& game) {
    m_game = &game;
    game.addListener(m_matchHands);
}

void MainWindow::messageBox(std::string_view text) {
    openMessageBox(text, std::nullopt);
}

void MainWindow::openMessageBox(std::string_view text, std::optional<dialogs::HandResults> hands) {
    m_closing.check();
    const AnimationSkip::Reading reading(m_skip);
    dialogs::GameMessageBox box(displayText(text), this, std::move(hands));
    connect(&m_closing, &WindowClosing::begun, &box, [&box] { box.done(0); });
    box.exec();
    m_closing.check();
}

std::optional<NewGameChoice> MainWindow::newGameWindow(const SettingsValues& current,
                                                       bool cancelQuits) {
    m_newGameAsked = NewGameRequest{current, cancelQuits};
    return std::nullopt;
}

void MainWindow::answerNewGame() {
    NewGameChoice choice{NewGameAnswer::Cancel, m_newGameAsked.current};
    const bool cancelQuits = m_newGameAsked.cancelQuits;
    if (runNewGameWindow(choice.settings, cancelQuits, nullptr) == NewGameWindow::Outcome::Play) {
        choice.answer = NewGameAnswer::Play;
    }
    m_game->newGameAnswered(choice);
}

std::optional<SettingsValues> MainWindow::newGameWindowOffering(const SavedMatchSummary& saved,
                                                                const SettingsValues& current) {
    SettingsValues settings = current;
    if (runNewGameWindow(settings, true, &saved) == NewGameWindow::Outcome::Resume) return {};
    return settings;
}

NewGameWindow::Outcome MainWindow::runNewGameWindow(SettingsValues& settings, bool cancelQuits,
                                                    const SavedMatchSummary* saved) {
    m_closing.check();
    const AnimationSkip::Reading reading(m_skip);
    NewGameWindow window(settings, m_store, cancelQuits, this,
                         saved != nullptr ? std::optional(*saved) : std::nullopt);
    connect(&m_closing, &WindowClosing::begun, &window, &QDialog::reject);
    // The new-game window shows `settings`, and refreshes its summary when the
    // handler returns.
    window.setModifyRulesHandler([this, &window, &settings] {
        dialogs::RulesWindow rules(settings, &window);
        connect(&m_closing, &WindowClosing::begun, &rules, &QDialog::reject);
        rules.exec();
        const std::optional<SettingsValues> chosen = rules.chosen();
        if (!chosen) return;
        // The rules window changes only the rules of the values it was given.
        settings = *chosen;
        m_store.saveRules(*chosen);
    });
    window.exec();
    m_closing.check();
    if (window.outcome() == NewGameWindow::Outcome::Quit) {
        endProgram();
        throw ProgramClosing{};
    }
    return window.outcome();
}

void MainWindow::endOfMatchWindow(const MatchResult& result) {
    m_closing.check();
    const AnimationSkip::Reading reading(m_skip);
    dialogs::EndOfMatchWindow window(endOfMatchText(result), this);
    connect(&m_closing, &WindowClosing::begun, &window, &QDialog::reject);
    window.exec();
    m_closing.check();
}

// --- Animation

QPointF MainWindow::towardFirstSlot(int seat) {
    switch (seat) {
        case 1:
            return {0, 1};
        case 3:
            return {0, -1};
        default:  // the human's row and the top seat run right to left
            return {-1, 0};
    }
}

QPointF MainWindow::stepTowards(QPointF from, QPointF to, int steps) {
    // Whole twips, rounded down like the original step computation, so that a
    // flight ends near its target and the tile then lands there.
    return {-static_cast<qreal>(floorDiv(from.x() - to.x(), steps)),
            -static_cast<qreal>(floorDiv(from.y() - to.y(), steps))};
}

void MainWindow::animate(QGraphicsItem* item, QPointF step, int moves, int stepMs) {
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

void MainWindow::playSound(Sound sound) {
    if (!m_preferences.TocarSom) return;
    if (m_sound == nullptr) m_sound = new SoundPlayer(this);
    m_sound->play(sound);
}

void MainWindow::pause(int ms) {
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
        connect(&m_closing, &WindowClosing::begun, &loop, &QEventLoop::quit);
        loop.exec();
    }
    m_closing.check();
}

Move MainWindow::decideDuringPause(int ms, const Thinking& thinking) {
    m_closing.check();
    m_deciding = true;
    struct Deciding {
        bool& flag;
        ~Deciding() { flag = false; }
    } deciding{m_deciding};
    // Leaving early (the program closing) stops the thinking and joins its thread.
    WorkerDecision worker(thinking);
    pause(ms);
    while (!worker.done()) {
        QEventLoop loop;
        QTimer::singleShot(std::chrono::milliseconds(5), Qt::PreciseTimer, &loop,
                           &QEventLoop::quit);
        connect(&m_closing, &WindowClosing::begun, &loop, &QEventLoop::quit);
        loop.exec();
        m_closing.check();
    }
    // The schedule of pauses starts over after a long think.
    m_due = -1;
    return worker.move();
}

void MainWindow::processEvents() {
    m_closing.check();
    QCoreApplication::processEvents();
    m_closing.check();
}

void MainWindow::repaint() {
    m_view->viewport()->repaint();
}

// --- Restyling

void MainWindow::redrawTiles() {
    const qreal ratio = m_tableScene.dpr();
    for (int slot = 1; slot <= 7; ++slot) {
        if (m_tableScene.human()[slot]->isVisible()) showHumanTile(slot, m_humanTiles[slot]);
    }
    // The backs of the computer hands, visibility unchanged.
    for (int seat = 1; seat < 4; ++seat) {
        for (int slot = 1; slot <= 7; ++slot) {
            m_tableScene.handImage(seat, slot)
                ->setPicture(seat == 2
                                 ? m_tableScene.pictures().topBack(m_tableScene.pedrax(), ratio)
                                 : m_tableScene.pictures().sideBack(m_tableScene.pedrax(), ratio));
        }
    }
    for (int p = 1; p <= 28; ++p) {
        if (m_tableScene.pile()[p] != nullptr && m_tableScene.pile()[p]->isVisible()) {
            m_tableScene.pile()[p]->setPicture(
                m_tableScene.pictures().pileBack(m_tableScene.pedrax(), ratio));
        }
    }
    // Table tiles keep their places; each takes the face of its current shape.
    for (int i = 0; i <= 28; ++i) {
        TileItem* tile = m_tableScene.table()[i];
        const Tile& code = m_tableTiles[i];
        if (tile == nullptr || code.empty()) continue;
        const QRectF bounds = tile->boundingRect();
        const bool standing = bounds.height() >= bounds.width();
        const art::FaceKind kind =
            i == 0 ? (standing ? art::FaceKind::OpeningStanding : art::FaceKind::OpeningLying)
                   : (standing ? art::FaceKind::TableStanding : art::FaceKind::TableLying);
        m_tableScene.dress(tile, kind, code);
    }
}

}  // namespace lajota
