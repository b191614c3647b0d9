#include "ui/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/layout.h"
#include "engine/timing.h"
#include "settings/settings_store.h"
#include "texts/match_texts.h"
#include "texts/notice_texts.h"
#include "ui/art/pictures.h"
#include "ui/auto_pass.h"
#include "ui/decision_runner.h"
#include "ui/dialogs/new_game_window.h"
#include "ui/dialogs/text_forms.h"
#include "ui/hint_advisor.h"
#include "ui/input_controller.h"
#include "ui/items.h"
#include "ui/keyboard_input.h"
#include "ui/last_tile_mark.h"
#include "ui/message_line.h"
#include "ui/pair_marks.h"
#include "ui/sound_player.h"
#include "ui/table_accessibility.h"
#include "ui/table_dialogs.h"
#include "ui/table_view.h"
#include "ui/take_back.h"
#include "ui/window_chrome.h"

namespace lajota {

namespace {

SettingsValues loadedSettings(const SettingsStore& store) {
    SettingsValues values;
    store.loadPreferences(values);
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
    m_chrome = std::make_unique<WindowChrome>(*this, *m_view, m_tableScene, m_store, m_closing,
                                              [this] { redrawTiles(); });

    m_tableScene.build();
    m_dialogs = std::make_unique<TableDialogs>(*this, m_store, m_preferences, m_closing, m_skip,
                                               [this] { endProgram(); });
    connect(&m_closing, &WindowClosing::begun, this, &MainWindow::closingStarted);

    m_messageLine =
        std::make_unique<MessageLine>(m_tableScene.message(), m_tableScene.messageShadow());
    BoardAnimator::Hooks boardHooks;
    boardHooks.picksBegin = [this] { m_keys->picksBegin(); };
    boardHooks.turnBegins = [this] { m_keys->turnBegins(); };
    boardHooks.tableChanged = [this] { TableAccessibility::tableChanged(*this); };
    boardHooks.passOffered = [this](bool offered) { m_autoPass->passOffered(offered); };
    m_board = std::make_unique<BoardAnimator>(*this, m_tableScene, *m_view, *m_messageLine,
                                              *m_dialogs, m_matchHands, m_preferences, m_closing,
                                              m_skip, std::move(boardHooks));
    // The board laid over the window and its pictures drawn, the tiles on show with them.
    m_chrome->start();

    DecisionRunner::Hooks runnerHooks;
    runnerHooks.engineCalled = [this] {
        m_keys->engineCalled();
        m_hints->engineCalled();
    };
    runnerHooks.settled = [this] { m_keys->settle(); };
    runnerHooks.closed = [this] {
        endProgram();
        hide();
    };
    m_runner = std::make_unique<DecisionRunner>(*m_board, *m_dialogs, m_closing, m_skip,
                                                std::move(runnerHooks));

    InputController::Hooks inputHooks;
    inputHooks.hint = [this] { m_hints->ask(); };
    inputHooks.preferencesChosen = [this](const SettingsValues& chosen) {
        applyPreferences(chosen);
    };
    m_input = std::make_unique<InputController>(
        *this, m_tableScene, *m_view, *m_board, *m_runner, *m_dialogs, *m_chrome, m_store,
        m_preferences, m_matchHands, m_closing, m_skip, std::move(inputHooks));
    m_view->setMouseHandlers(
        {[this](QPointF at, Qt::MouseButton b) { m_input->onPress(at, b); },
         [this](QPointF at, Qt::MouseButtons b) { m_input->onMove(at, b); },
         [this](QPointF at, Qt::MouseButton b) { m_input->onRelease(at, b); }});

    KeyboardInput::Hooks keyHooks;
    keyHooks.framedMoved = [this] { TableAccessibility::framedMoved(*this); };
    keyHooks.framedRenamed = [this] { TableAccessibility::framedRenamed(*this); };
    m_keys = new KeyboardInput(*this, m_tableScene, *m_board, *m_input, m_closing, m_skip,
                               std::move(keyHooks));
    m_hints = new HintAdvisor(this, m_tableScene, *m_board, m_closing);
    m_autoPass = new AutoPass(
        this,
        [this] {
            return m_game != nullptr && !m_tableScene.drag().active && !m_skip.tableRunning() &&
                   m_game->humanMayPass();
        },
        [this] { m_input->clickCommand(TableScene::Hot::Pass); });
    m_takeBack =
        new TakeBack(*this, m_tableScene, *m_board, m_closing, m_skip, *m_autoPass,
                     [this](const std::function<void()>& call) { m_runner->callEngine(call); });
    applyAids();
    TableAccessibility::watch(*this, {m_tableScene, *m_board, *m_messageLine, *m_keys, *m_view,
                                      [this]() -> const Game* { return m_game; },
                                      [this](TableScene::Hot hot) {
                                          if (!m_closing.started() && m_game != nullptr)
                                              m_input->clickCommand(hot);
                                      }});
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
    m_runner->callEngine([this] {
        m_board->repaint();
        m_board->processEvents();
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
    if (m_chrome == nullptr) return;
    m_chrome->fitBoard();
    m_chrome->rememberPlace();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (m_chrome != nullptr) m_chrome->rememberPlace();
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

void MainWindow::updateBoardScale() {
    m_chrome->updateBoardScale();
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

void MainWindow::play(Game& game) {
    m_game = &game;
    // Each hand keeps its history for its review.
    game.keepHistory();
    game.addListener(m_matchHands);
    m_takeBack->follow(game);
    m_board->follow(game);
    m_runner->drive(game);
    m_input->drive(game);
    m_keys->follow(game);
    m_hints->follow(game);
}

std::optional<SettingsValues> MainWindow::newGameWindowOffering(const SavedMatchSummary& saved,
                                                                const SettingsValues& current) {
    SettingsValues settings = current;
    if (m_dialogs->newGame(settings, true, &saved) == NewGameWindow::Outcome::Resume) return {};
    return settings;
}

void MainWindow::setDatabase(store::GameDatabase* database) {
    m_input->setDatabase(database);
}

// --- The board

bool MainWindow::deciding() const {
    return m_runner->deciding();
}

const SoundPlayer* MainWindow::soundPlayer() const {
    return m_board->soundPlayer();
}

void MainWindow::showMessageText(std::string_view text, int ms) {
    m_board->showMessageText(text, ms);
}

void MainWindow::messageBox(std::string_view text) {
    m_board->messageBox(text);
}

void MainWindow::showScores(const Scores& scores) {
    m_board->showScores(scores);
}

void MainWindow::markTurn(std::optional<int> seat) {
    m_board->markTurn(seat);
}

void MainWindow::repaint() {
    m_board->repaint();
}

void MainWindow::redrawTiles() {
    m_board->redrawTiles();
}

}  // namespace lajota
