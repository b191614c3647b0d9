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
#include "ui/language/shown_notices.h"
#include "ui/last_tile_mark.h"
#include "ui/pair_marks.h"
#include "ui/resize_grip.h"
#include "ui/sound_player.h"
#include "ui/table_accessibility.h"
#include "ui/table_view.h"
#include "ui/window_place.h"
#include "ui/window_resizer.h"

namespace lajota {

namespace {

using art::kLightGrey;

// The outer edge of the table's wooden frame at the left, and the inner edge
// of the window's border at the right, in twips.
constexpr qreal kTableFrameLeft = 1110;
constexpr qreal kWindowRightEdge = 11955;

// How long a new size rests before the pictures are drawn for its scale.
constexpr int kSizeRestMs = 120;

// The scale the pictures are drawn for when the board is shown at `shown`.
qreal pictureScale(qreal shown) {
    return std::max(1.0, std::ceil(shown * 4 - 1e-6) / 4);
}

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

TextItem* addText(QGraphicsScene* scene, QRectF twips, const QFont& font, QColor colour,
                  Qt::Alignment alignment, qreal z, const QString& text = {}) {
    auto* item = new TextItem(twips.size(), font, colour, alignment);
    scene->addItem(item);
    item->setPos(twips.topLeft());
    item->setZValue(z);
    item->setText(text);
    return item;
}

}  // namespace

MainWindow::MainWindow(SettingsStore& store, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      m_store(store),
      m_scene(new QGraphicsScene(this)),
      m_view(new TableView(m_scene, this)),
      m_resizer(new WindowResizer(this)),
      m_grip(new ResizeGrip(this)) {
    setWindowTitle(QStringLiteral("Lajota"));
    setWindowIcon(art::programIcon());
    // Any size down to half the board's; the board keeps its shape inside it.
    setMinimumSize(layout::kClientWidth / layout::kTwipsPerPixel / 2,
                   layout::kClientHeight / layout::kTwipsPerPixel / 2);

    m_preferences = loadedSettings(m_store);
    const std::vector<ScreenArea> screens = applicationScreens();
    m_startPlace = startPlace(m_preferences, screens, screens.front());
    resize(m_startPlace.size());

    buildScene();
    m_displaySwitch = std::make_unique<dialogs::DisplaySwitch>(this, [this](bool) {
        fitBoard();
        if (!m_closing) saveWindowPlace();
    });
    m_resizer->watchEdges(m_view->viewport());
    m_resizer->watchGrip(m_grip);
    m_redrawForScale.setSingleShot(true);
    m_redrawForScale.setInterval(kSizeRestMs);
    connect(&m_redrawForScale, &QTimer::timeout, this, &MainWindow::updateBoardScale);
    fitBoard();
    updateBoardScale();

    m_view->setMouseHandlers({[this](QPointF at, Qt::MouseButton b) { onPress(at, b); },
                              [this](QPointF at, Qt::MouseButtons b) { onMove(at, b); },
                              [this](QPointF at, Qt::MouseButton b) { onRelease(at, b); }});

    // TimerMsg runs from the start, so its first tick clears the line once.
    m_timerMsg.setInterval(timing::kMessageTimerAtLoadMs);
    connect(&m_timerMsg, &QTimer::timeout, this, [this] {
        m_message->hide();
        m_messageShadow->hide();
        m_message->setText({});
        m_messageShadow->setText({});
        m_timerMsg.stop();
        // A notice over the human's turn has faded: his prompt comes back.
        if (!m_turnPrompt.isEmpty() && m_turnSeat == kHuman && m_humanEnabled &&
            m_game != nullptr && m_game->humanMayPlay()) {
            showMessageText(m_turnPrompt.toStdString(), 0);
        }
    });
    m_timerMsg.start();
    m_clock.start();
    m_blinkTimer.setInterval(timing::kBlinkTickMs);
    connect(&m_blinkTimer, &QTimer::timeout, this, [this] {
        ++m_blinkCount;
        m_message->setVisible(!m_message->isVisible());
        m_messageShadow->setVisible(!m_messageShadow->isVisible());
        if (m_blinkCount >= timing::kBlinkTicks) {
            m_blinkTimer.stop();
            m_blinkCount = 0;
            m_message->show();
            m_messageShadow->show();
        }
    });

    m_keys = new KeyboardInput(*this);
    m_hints = new HintAdvisor(*this);
    m_autoPass = new AutoPass(
        this, [this] { return m_game != nullptr && !m_drag.active && m_game->humanMayPass(); },
        [this] { clickCommand(Hot::Pass); });
    applyAids();
    TableAccessibility::watch(*this);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildScene() {
    const qreal ratio = dpr();
    m_scene->setSceneRect(0, 0, layout::kClientWidth, layout::kClientHeight);
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);

    m_background = new PictureItem;
    m_scene->addItem(m_background);
    m_background->setPicture(m_pictures.tableBackground(ratio));
    m_background->setPos(-15, 0);

    const QFont menuFont = art::menuFont();
    const std::vector<art::MenuPlace> line = art::menuLine();
    for (std::size_t i = 0; i < m_menu.size(); ++i) {
        const art::MenuPlace& place = line[i];
        m_menuShadows[i] = addText(m_scene, place.area.translated(15, 15), menuFont, Qt::black,
                                   Qt::AlignLeft, 1, place.caption);
        m_menu[i] =
            addText(m_scene, place.area, menuFont, kLightGrey, Qt::AlignLeft, 2, place.caption);
    }
    // "Dica" just under the line's start: the line is full up to the top hand.
    m_hintShadow = addText(m_scene, hintCommandArea().translated(15, 15), menuFont, Qt::black,
                           Qt::AlignLeft, 1, QCoreApplication::translate("MainWindow", "Dica"));
    m_hintCommand = addText(m_scene, hintCommandArea(), menuFont, kLightGrey, Qt::AlignLeft, 2,
                            QCoreApplication::translate("MainWindow", "Dica"));

    const QFont messageFont = windowFont(QStringLiteral("Arial"), 11.25, true);
    m_messageShadow = addText(m_scene, {3345, 5925, 5910, 570}, messageFont, QColor(0, 192, 0),
                              Qt::AlignHCenter | Qt::AlignTop, 20);
    m_message = addText(m_scene, {3345, 5910, 5910, 570}, messageFont, Qt::black,
                        Qt::AlignHCenter | Qt::AlignTop, 21);
    m_messageShadow->hide();
    m_message->hide();

    const QFont captionFont = windowFont(QStringLiteral("Arial"), 12, true);
    m_dealCaptionShadow = addText(m_scene, {1065, 7200, 9870, 285}, captionFont, QColor(0, 128, 0),
                                  Qt::AlignHCenter | Qt::AlignTop, 20);
    m_dealCaption = addText(m_scene, {1080, 7185, 9870, 285}, captionFont, Qt::black,
                            Qt::AlignHCenter | Qt::AlignTop, 21);
    m_dealCaptionShadow->hide();
    m_dealCaption->hide();

    const QFont passFont = windowFont(QStringLiteral("Arial"), 9, true);
    // One line, in the middle of the command's area.
    m_passShadow =
        addText(m_scene, passCommandArea().translated(15, 15), passFont, QColor(0, 0, 64),
                Qt::AlignCenter, 1, QCoreApplication::translate("MainWindow", "Passar a vez"));
    m_pass = addText(m_scene, passCommandArea(), passFont, kLightGrey, Qt::AlignCenter, 2,
                     QCoreApplication::translate("MainWindow", "Passar a vez"));
    m_passShadow->hide();
    m_pass->hide();

    // Names and scores; seats 0 and 3 are right-aligned labels sized to their
    // text. The human's name ends at 4155, left of his hand and clear of it.
    const QPointF namesAt[4] = {{4155, 8340}, {150, 2790}, {7980, 1155}, {11070, 6765}};
    const QPointF scoresAt[4] = {{3510, 8070}, {150, 2535}, {7995, 1410}, {11100, 7035}};
    const QFont nameFont = windowFont(QStringLiteral("Arial"), 9, true);
    const QFont scoreFont = windowFont(QStringLiteral("Arial"), 8.25, true);
    for (int seat = 0; seat < 4; ++seat) {
        const Qt::Alignment align = (seat == 0 || seat == 3) ? Qt::AlignRight : Qt::AlignLeft;
        m_names[seat] =
            addText(m_scene, {namesAt[seat], QSizeF(900, 240)}, nameFont, kLightGrey, align, 2);
        m_names[seat]->setAutoSize(true);
        // The side seats' names stay between the window's edge and the table's frame.
        if (seat == 1) m_names[seat]->setMaxWidth(kTableFrameLeft - namesAt[seat].x());
        if (seat == 3) m_names[seat]->setMaxWidth(kWindowRightEdge - namesAt[seat].x());
        m_scores[seat] =
            addText(m_scene, {scoresAt[seat], QSizeF(900, 225)}, scoreFont, kLightGrey, align, 2,
                    QCoreApplication::translate("MainWindow", "%1 pts").arg(0));
        m_scores[seat]->setAutoSize(true);
        m_scores[seat]->hide();
    }

    m_turnMark = new TurnMarkItem;
    m_scene->addItem(m_turnMark);
    m_turnMark->setZValue(1.5);
    m_turnMark->hide();
    m_pairMarks = std::make_unique<PairMarks>(*m_scene);

    // The hands, hidden until the deal shows them.
    for (int slot = 1; slot <= 7; ++slot) {
        m_human[slot] = new TileItem;
        m_scene->addItem(m_human[slot]);
        m_human[slot]->setZValue(10 + slot * 0.01);
        m_human[slot]->setPos(layout::humanSlotLeft(slot), layout::kHumanHandTopAtLoad);
        m_human[slot]->hide();
        for (int seat = 1; seat < 4; ++seat) {
            auto* image = new PictureItem;
            m_scene->addItem(image);
            image->setZValue(10 + slot * 0.01);
            image->setPos(layout::handSlotLeft(seat, slot), layout::handSlotTop(seat, slot));
            image->hide();
            m_computerHands[seat][slot] = image;
        }
    }

    // Table tile 0, the opening tile, at its fixed place in the middle of the area.
    m_table[0] = new TileItem;
    m_scene->addItem(m_table[0]);
    m_table[0]->setZValue(5);
    m_table[0]->setPos(layout::kOpeningLeft, layout::kOpeningTop);
    m_table[0]->hide();
    // Above the table tiles, below the hands.
    m_lastTile = new LastTileMark;
    m_scene->addItem(m_lastTile);
    m_lastTile->setZValue(5.5);

    m_flying = new PictureItem;
    m_scene->addItem(m_flying);
    m_flying->setZValue(40);
    m_flying->setPos(225, 7905);
    m_flying->hide();

    m_mover = new TileItem;
    m_scene->addItem(m_mover);
    m_mover->setZValue(30);
    m_mover->setPos(11430, 7995);
    m_mover->hide();
}

// --- Life of the window

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_activated) return;
    m_activated = true;
    QTimer::singleShot(0, this, &MainWindow::firstActivation);
}

void MainWindow::firstActivation() {
    // CentraJanela, or the place where the last run left the window, full
    // screen again if it was left so.
    move(m_startPlace.topLeft());
    if (m_preferences.TelaCheia) toggleDisplay();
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
    fitBoard();
    rememberPlace();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    rememberPlace();
}

void MainWindow::fitBoard() {
    m_view->fill(size());
    // The new size shows at once with the pictures it has, smoothed; those for
    // its scale are drawn once the size has rested. Drawing the first set at a
    // scale takes a while, and resizing by an edge passes through many sizes.
    const qreal shown = m_view->boardScale();
    m_view->setRenderHint(QPainter::SmoothPixmapTransform, std::abs(shown - m_boardScale) > 1e-6);
    if (!qFuzzyCompare(pictureScale(shown), m_boardScale)) m_redrawForScale.start();
    // No grip in full screen, where the window keeps the screen's size.
    m_grip->setVisible(!displaySwitched());
    m_grip->placeInCorner();
}

void MainWindow::rememberPlace() {
    if (!m_activated || displaySwitched() || isMinimized() || isMaximized() || isFullScreen()) {
        return;
    }
    m_normalPlace = geometry();
}

void MainWindow::saveWindowPlace() {
    if (!m_normalPlace.isValid()) return;
    SettingsValues place = m_preferences;
    place.JanelaX = m_normalPlace.x();
    place.JanelaY = m_normalPlace.y();
    place.JanelaLargura = m_normalPlace.width();
    place.JanelaAltura = m_normalPlace.height();
    place.TelaCheia = displaySwitched();
    m_store.saveWindowPlace(place);
}

bool MainWindow::displaySwitched() const {
    return m_displaySwitch && m_displaySwitch->isSwitched();
}

void MainWindow::toggleDisplay() {
    if (m_displaySwitch && !m_closing) m_displaySwitch->toggle();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    endProgram();
    event->accept();
}

void MainWindow::endProgram() {
    if (m_closing) return;
    m_closing = true;
    // The place for the next run, taken before the display is given back.
    saveWindowPlace();
    // Leave the desktop as it was, from either state of the display.
    if (m_displaySwitch) m_displaySwitch->restore();
    emit closingStarted();
    emit programEnded();
}

void MainWindow::checkClosing() const {
    if (m_closing) throw ProgramClosing{};
}

void MainWindow::callEngine(const std::function<void()>& call) {
    if (m_closing) return;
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
        checkClosing();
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

qreal MainWindow::dpr() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return (screen != nullptr ? screen->devicePixelRatio() : 1.0) * m_boardScale;
}

void MainWindow::updateBoardScale() {
    // Pictures are drawn for the scale the board is shown at, so that a larger
    // board stays crisp; the scale is rounded up to quarters so that resizing
    // draws a new set only at each quarter, not at each pixel. A board smaller
    // than its own size shows the pictures of its own size, scaled down. Only
    // pictures shown at another scale than they were drawn for are smoothed,
    // so a board at its drawn scale keeps every pixel as drawn.
    const qreal shown = m_view->boardScale();
    const qreal scale = pictureScale(shown);
    m_view->setRenderHint(QPainter::SmoothPixmapTransform, std::abs(shown - scale) > 1e-6);
    if (qFuzzyCompare(scale, m_boardScale)) return;
    m_boardScale = scale;
    // The whole set at once, the tiles drawn beside the background.
    m_pictures.drawTableSet(pedrax(), dpr());
    m_background->setPicture(m_pictures.tableBackground(dpr()));
    redrawTiles();
    // The temporaries of the drawing and the pictures of the scale before are free now.
    returnFreedMemory();
}

int MainWindow::veloc() const {
    return std::max(1, m_preferences.Veloc);
}

int MainWindow::pedrax() const {
    return m_preferences.Pedrax;
}

PictureItem* MainWindow::handImage(int seat, int slot) const {
    if (slot < 1 || slot > 7) return nullptr;
    if (seat == 0) return m_human[slot];
    if (seat >= 1 && seat <= 3) return m_computerHands[seat][slot];
    return nullptr;
}

// --- For tests

const TileItem* MainWindow::humanTile(int slot) const {
    return slot >= 1 && slot <= 7 ? m_human[slot] : nullptr;
}

const PictureItem* MainWindow::pileTile(int p) const {
    return p >= 1 && p <= 28 ? m_pile[p] : nullptr;
}

const TileItem* MainWindow::tableTile(int index) const {
    return index >= 0 && index <= 28 ? m_table[index] : nullptr;
}

int MainWindow::tableTilesShown() const {
    int shown = 0;
    for (const TileItem* tile : m_table) shown += tile != nullptr && tile->isVisible() ? 1 : 0;
    return shown;
}

QString MainWindow::messageText() const {
    return m_message->text();
}

bool MainWindow::messageVisible() const {
    return m_message->isVisible();
}

QString MainWindow::nameText(int seat) const {
    return seat >= 0 && seat < 4 ? m_names[seat]->text() : QString();
}

QString MainWindow::scoreText(int seat) const {
    return seat >= 0 && seat < 4 ? m_scores[seat]->text() : QString();
}

bool MainWindow::passCommandVisible() const {
    return m_pass->isVisible();
}

QString MainWindow::dealCaption() const {
    return m_dealCaption->text();
}

bool MainWindow::dealCaptionVisible() const {
    return m_dealCaption->isVisible();
}

QRectF MainWindow::newGameCommandArea() {
    return art::menuArea(art::MenuCommand::NewGame);
}

QRectF MainWindow::statisticsCommandArea() {
    return art::menuArea(art::MenuCommand::Statistics);
}

QRectF MainWindow::hintCommandArea() {
    return {420, 1380, 600, 195};
}

QRectF MainWindow::passCommandArea() {
    // Wide enough for "Passar a vez" on one line; it grows to the right, away
    // from the hand.
    return {7920, 8160, 1350, 495};
}

QRectF MainWindow::closeButtonArea() {
    return {11175, 390, 450, 435};
}

QRectF MainWindow::minimiseButtonArea() {
    return {10350, 405, 375, 375};
}

QRectF MainWindow::displaySwitchButtonArea() {
    return {10740, 375, 450, 465};
}

// --- The deal

void MainWindow::createPileTile(int p) {
    if (p < 1 || p > 28) return;
    delete m_pile[p];
    auto* image = new PictureItem;
    m_scene->addItem(image);
    image->setPicture(m_pictures.pileBack(pedrax(), dpr()));
    image->setPos(layout::pileLeft(p), layout::pileTop(p));
    image->setZValue(6);
    image->hide();
    m_pile[p] = image;
}

void MainWindow::showPileTile(int p) {
    if (p >= 1 && p <= 28 && m_pile[p] != nullptr) m_pile[p]->show();
}

void MainWindow::setPileEnabled(bool enabled) {
    m_pileEnabled = enabled;
    if (enabled) m_keys->picksBegin();
}

void MainWindow::flyPileTileToHand(int p, int seat, int slot) {
    PictureItem* tile = p >= 1 && p <= 28 ? m_pile[p] : nullptr;
    PictureItem* target = handImage(seat, slot);
    if (tile == nullptr || target == nullptr) return;
    m_pileFlying = p;
    tile->setPicture(m_pictures.plainBackH(pedrax(), dpr()));
    tile->setZValue(35);
    const int steps = std::max(1, timing::pickFlightSteps(veloc()));
    const QPointF targetAt(seat == 0 ? layout::humanSlotLeft(slot) : target->left(),
                           seat == 0 ? layout::kHumanHandTop : target->top());
    animate(tile, stepTowards(tile->pos(), targetAt, steps), steps - 1, timing::kPickFlightStepMs);
    m_pileFlying = 0;
    tile->hide();
}

void MainWindow::removePile() {
    for (PictureItem*& tile : m_pile) {
        delete tile;
        tile = nullptr;
    }
    m_pileEnabled = false;
}

void MainWindow::setDealCaption(int picks, bool visible) {
    m_dealPicks = picks;
    const QString shown = visible ? shownPickingCaption(picks) : QString();
    m_dealCaption->setText(shown);
    m_dealCaptionShadow->setText(shown);
    m_dealCaption->setVisible(visible);
    m_dealCaptionShadow->setVisible(visible);
}

void MainWindow::setNewGameCommandEnabled(bool enabled) {
    m_newGameEnabled = enabled;
}

// --- The hands

void MainWindow::hideHands() {
    for (int slot = 1; slot <= 7; ++slot) {
        m_human[slot]->hide();
        m_human[slot]->setPos(layout::humanSlotLeft(slot), layout::kHumanHandTop);
        for (int seat = 1; seat < 4; ++seat) m_computerHands[seat][slot]->hide();
    }
}

void MainWindow::placeHumanSlot(int slot) {
    m_human[slot]->setPos(layout::humanSlotLeft(slot), humanSlotTop(slot));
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
    TileItem* image = m_human[slot];
    m_humanTiles[slot] = tile;
    if (tile.empty()) {
        image->hide();
        return;
    }
    dress(image, art::FaceKind::Hand, tile);
    if (!m_drag.active && image->x() == layout::humanSlotLeft(slot)) placeHumanSlot(slot);
    image->show();
}

void MainWindow::showComputerTile(int seat, int slot) {
    PictureItem* image = seat >= 1 ? handImage(seat, slot) : nullptr;
    if (image == nullptr) return;
    image->setPicture(seat == 2 ? m_pictures.topBack(pedrax(), dpr())
                                : m_pictures.sideBack(pedrax(), dpr()));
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
            m_scene->addItem(face);
            face->setZValue(15);
            dress(face, seat == 2 ? art::FaceKind::TopRevealed : art::FaceKind::SideRevealed, tile);
            face->setPos(m_computerHands[seat][slot]->pos());
            m_revealed.push_back(face);
        }
    }
}

void MainWindow::slideHandTiles(int seat, int slot, const Hand& after) {
    if (slot < 1 || slot > 7 || seat < 0 || seat > 3) return;
    const int steps = timing::gapSlideSteps(veloc());
    // Each later tile slides one slot, 495 twips, toward slot 1.
    const QPointF step = towardFirstSlot(seat) * (495.0 / steps);
    for (int i = slot + 1; i <= 7; ++i) {
        PictureItem* moving = handImage(seat, i);
        const QPointF home = moving->pos();
        animate(moving, step, steps, timing::kSlideStepMs);
        if (seat == kHuman) {
            showHumanTile(i - 1, after[i - 1]);
        } else {
            handImage(seat, i - 1)->setVisible(moving->isVisible());
        }
        moving->hide();
        moving->setPos(home);
    }
}

void MainWindow::hopOut(int seat, int slot) {
    m_hopping = nullptr;
    if (seat < 1 || seat > 3 || slot < 1 || slot > 7) return;
    m_hopping = m_computerHands[seat][slot];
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
    const qreal ratio = dpr();
    if (seat == 2) {
        m_hopping->setPicture(plainBack ? m_pictures.plainBackH(pedrax(), ratio)
                                        : m_pictures.topBack(pedrax(), ratio));
    } else {
        m_hopping->setPicture(plainBack ? m_pictures.plainBackW(pedrax(), ratio)
                                        : m_pictures.sideBack(pedrax(), ratio));
    }
}

// --- The table

void MainWindow::setOpeningTile(const Tile& tile) {
    m_tableTiles[0] = tile;
    dress(m_table[0],
          tile.isDouble() ? art::FaceKind::OpeningStanding : art::FaceKind::OpeningLying, tile);
}

void MainWindow::dress(TileItem* item, art::FaceKind kind, const Tile& tile) {
    const qreal ratio = dpr();
    const int desloc = m_preferences.pipHalfOffset();
    const art::HalfPlaces places = art::halfPlaces(kind, pedrax());
    const auto half = [&](int pips) {
        return places.standing ? m_pictures.halfH(desloc + pips, ratio)
                               : m_pictures.halfW(desloc + pips, ratio);
    };
    item->setPicture(m_pictures.facePicture(kind, pedrax(), ratio));
    item->setHalves(half(tile.first()), places.first, half(tile.second()), places.second);
}

void MainWindow::placeTableTile(const TablePlacement& placement) {
    if (placement.index < 1 || placement.index > 28) return;
    delete m_table[placement.index];
    m_tableTiles[placement.index] = placement.drawn;
    auto* tile = new TileItem;
    m_scene->addItem(tile);
    tile->setZValue(5);
    dress(tile, placement.vertical ? art::FaceKind::TableStanding : art::FaceKind::TableLying,
          placement.drawn);
    tile->setPos(placement.left, placement.top);
    tile->hide();
    m_table[placement.index] = tile;
}

void MainWindow::prepareFlight(int seat, int slot) {
    PictureItem* image = seat >= 1 ? handImage(seat, slot) : nullptr;
    if (image == nullptr) return;
    m_flying->setPicture(seat == 2 ? m_pictures.plainBackH(pedrax(), dpr())
                                   : m_pictures.plainBackW(pedrax(), dpr()));
    m_flying->setPos(image->pos());
    m_flying->show();
    image->hide();
}

void MainWindow::flyToTable(int seat, int slot, int left, int top) {
    const int steps = timing::tableFlightSteps(veloc());
    PictureItem* holder = seat == kHuman ? static_cast<PictureItem*>(m_mover) : m_flying;
    animate(holder, stepTowards(holder->pos(), QPointF(left, top), steps), steps - 1,
            timing::kTableFlightStepMs);
    holder->hide();
    if (seat == kHuman) {
        endDrag();
        if (slot >= 1 && slot <= 7) {
            m_human[slot]->hide();
            placeHumanSlot(slot);
        }
    } else {
        processEvents();
    }
}

void MainWindow::showTableTile(int index) {
    if (index < 0 || index > 28 || m_table[index] == nullptr) return;
    m_table[index]->show();
    // Tiles show in the order they are laid: this one is the last.
    m_lastTile->mark(m_table[index]->sceneBoundingRect());
    TableAccessibility::tableChanged(*this);
}

void MainWindow::clearTable() {
    for (int i = 1; i <= 28; ++i) {
        delete m_table[i];
        m_table[i] = nullptr;
    }
    for (TileItem* tile : m_revealed) delete tile;
    m_revealed.clear();
    m_table[0]->hide();
    m_tableTiles.fill(Tile());
    m_lastTile->clear();
    TableAccessibility::tableChanged(*this);
}

// --- The human's move

void MainWindow::slideDraggedTileBack(int left, int top) {
    const int steps = timing::refusedSlideSteps(veloc());
    animate(m_mover, stepTowards(m_mover->pos(), QPointF(left, top), steps), steps,
            timing::kSlideStepMs);
}

void MainWindow::hideDraggedTile() {
    m_mover->hide();
    m_mover->setZValue(30);
    endDrag();
}

void MainWindow::setPassCommandVisible(bool visible) {
    m_pass->setVisible(visible);
    m_passShadow->setVisible(visible);
    m_autoPass->passOffered(visible);
}

// --- Messages, names and scores

void MainWindow::showMessage(const Notice& notice, int ms) {
    showMessageText(shownNotice(notice).toStdString(), ms);
    m_shownNotice = notice;
}

void MainWindow::showMessageText(std::string_view text, int ms) {
    m_shownNotice.reset();
    const QString shown = displayText(text);
    m_message->setText(shown);
    m_messageShadow->setText(shown);
    m_message->show();
    m_messageShadow->show();
    // With 0 the timer is left alone: a running one still hides the line.
    if (ms > 0) {
        m_timerMsg.setInterval(ms);
        m_timerMsg.start();
    }
}

void MainWindow::hideMessage() {
    m_message->hide();
    m_messageShadow->hide();
    m_message->setText({});
    m_messageShadow->setText({});
    m_timerMsg.stop();
}

void MainWindow::blinkMessage() {
    m_blinkTimer.start();
}

void MainWindow::showName(int seat, std::string_view name) {
    if (seat < 0 || seat > 3) return;
    m_names[seat]->setText(displayText(name));
    // The human's name is right-aligned: it ends where it starts at load.
    if (seat == kHuman) m_names[0]->setPos(4155 - m_names[0]->boundingRect().width(), 8340);
    m_scores[seat]->show();
    if (m_turnSeat == seat) markTurn(seat);
    updatePairMarks();
}

void MainWindow::markTurn(std::optional<int> seat) {
    m_turnSeat = seat;
    if (seat != kHuman) {
        m_turnPrompt.clear();
        m_turnNotice.reset();
    }
    if (!seat || *seat < 0 || *seat > 3) {
        m_turnMark->hide();
    } else {
        m_turnMark->markArea(m_names[*seat]->sceneBoundingRect());
        m_turnMark->show();
    }
    TableAccessibility::tableChanged(*this);
}

void MainWindow::showTurnPrompt(const Notice& notice) {
    const QString text = shownNotice(notice);
    // The prompt stays while the human thinks: no timer hides it.
    m_timerMsg.stop();
    m_blinkTimer.stop();
    m_blinkCount = 0;
    showMessageText(text.toStdString(), 0);
    m_shownNotice = notice;
    m_turnPrompt = text;
    m_turnNotice = notice;
}

void MainWindow::showPlayableTiles(const std::array<bool, kTilesInSet>& playable) {
    m_playable = playable;
    for (int slot = 1; slot <= 7; ++slot) {
        if (!m_drag.active || slot != m_drag.slot) placeHumanSlot(slot);
    }
}

void MainWindow::showScores(const Scores& scores) {
    for (int seat = 0; seat < 4; ++seat) {
        m_scores[seat]->setText(
            QCoreApplication::translate("MainWindow", "%1 pts").arg(scores[seat]));
        m_scores[seat]->show();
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
    openMessageBox(shownBox(box).toStdString(), std::move(hands));
}

void MainWindow::play(Game& game) {
    m_game = &game;
    game.addListener(m_matchHands);
}

void MainWindow::messageBox(std::string_view text) {
    openMessageBox(text, std::nullopt);
}

void MainWindow::openMessageBox(std::string_view text, std::optional<dialogs::HandResults> hands) {
    checkClosing();
    const AnimationSkip::Reading reading(m_skip);
    dialogs::GameMessageBox box(displayText(text), this, std::move(hands));
    connect(this, &MainWindow::closingStarted, &box, [&box] { box.done(0); });
    box.exec();
    checkClosing();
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
    checkClosing();
    const AnimationSkip::Reading reading(m_skip);
    NewGameWindow window(settings, m_store, cancelQuits, this,
                         saved != nullptr ? std::optional(*saved) : std::nullopt);
    connect(this, &MainWindow::closingStarted, &window, &QDialog::reject);
    // The new-game window shows `settings`, and refreshes its summary when the
    // handler returns.
    window.setModifyRulesHandler([this, &window, &settings] {
        dialogs::RulesWindow rules(settings, &window);
        connect(this, &MainWindow::closingStarted, &rules, &QDialog::reject);
        rules.exec();
        const std::optional<SettingsValues> chosen = rules.chosen();
        if (!chosen) return;
        // The rules window changes only the rules of the values it was given.
        settings = *chosen;
        m_store.saveRules(*chosen);
    });
    window.exec();
    checkClosing();
    if (window.outcome() == NewGameWindow::Outcome::Quit) {
        endProgram();
        throw ProgramClosing{};
    }
    return window.outcome();
}

void MainWindow::endOfMatchWindow(const MatchResult& result) {
    checkClosing();
    const AnimationSkip::Reading reading(m_skip);
    EndOfMatchText text = endOfMatchText(result);
    text.line = shownWinnerLine(result).toStdString();
    dialogs::EndOfMatchWindow window(text, this);
    connect(this, &MainWindow::closingStarted, &window, &QDialog::reject);
    window.exec();
    checkClosing();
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
    checkClosing();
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
        connect(this, &MainWindow::closingStarted, &loop, &QEventLoop::quit);
        loop.exec();
    }
    checkClosing();
}

Move MainWindow::decideDuringPause(int ms, const Thinking& thinking) {
    checkClosing();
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
        connect(this, &MainWindow::closingStarted, &loop, &QEventLoop::quit);
        loop.exec();
        checkClosing();
    }
    // The schedule of pauses starts over after a long think.
    m_due = -1;
    return worker.move();
}

void MainWindow::processEvents() {
    checkClosing();
    QCoreApplication::processEvents();
    checkClosing();
}

void MainWindow::repaint() {
    m_view->viewport()->repaint();
}

// --- Restyling

void MainWindow::redrawTiles() {
    const qreal ratio = dpr();
    for (int slot = 1; slot <= 7; ++slot) {
        if (m_human[slot]->isVisible()) showHumanTile(slot, m_humanTiles[slot]);
    }
    // The backs of the computer hands, visibility unchanged.
    for (int seat = 1; seat < 4; ++seat) {
        for (int slot = 1; slot <= 7; ++slot) {
            handImage(seat, slot)
                ->setPicture(seat == 2 ? m_pictures.topBack(pedrax(), ratio)
                                       : m_pictures.sideBack(pedrax(), ratio));
        }
    }
    for (int p = 1; p <= 28; ++p) {
        if (m_pile[p] != nullptr && m_pile[p]->isVisible()) {
            m_pile[p]->setPicture(m_pictures.pileBack(pedrax(), ratio));
        }
    }
    // Table tiles keep their places; each takes the face of its current shape.
    for (int i = 0; i <= 28; ++i) {
        TileItem* tile = m_table[i];
        const Tile& code = m_tableTiles[i];
        if (tile == nullptr || code.empty()) continue;
        const QRectF bounds = tile->boundingRect();
        const bool standing = bounds.height() >= bounds.width();
        const art::FaceKind kind =
            i == 0 ? (standing ? art::FaceKind::OpeningStanding : art::FaceKind::OpeningLying)
                   : (standing ? art::FaceKind::TableStanding : art::FaceKind::TableLying);
        dress(tile, kind, code);
    }
}

}  // namespace lajota
