#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/board.h"
#include "engine/game.h"
#include "engine/random_source.h"
#include "ui/animation_skip.h"
#include "ui/art/menu_line.h"
#include "ui/art/pictures.h"
#include "ui/dialogs/new_game_window.h"
#include "ui/match_hands.h"
#include "ui/table_scene.h"
#include "ui/window_closing.h"

class QGraphicsItem;
class QGraphicsScene;

namespace lajota {

namespace store {
class GameDatabase;
}
class AutoPass;
class HintAdvisor;
class KeyboardInput;
class LastTileMark;
class MessageLine;
class PairMarks;
class PictureItem;
class ResizeGrip;
class SettingsStore;
class SoundPlayer;
class TableView;
class TextItem;
class TileItem;
class TurnMarkItem;
class WindowChrome;

// Form1: the borderless main window, 800 x 600 unless resized from its edges
// or its grip; the board scales evenly to any size. It owns the game engine
// and carries out the engine's board operations on a twip scene: pictures,
// animations with their steps and pauses, the message line, sounds and the
// modal windows; it turns the mouse into the engine's entry points. It starts
// where it was left in the last run, if that place still fits a screen.
//
// Pauses and modal windows run nested event loops. When the program is closing
// every one of them ends at once and the board operation throws ProgramClosing,
// which unwinds the action under way back to the window's event handler that
// called it. After each entry point the window drives the table on, one
// action at a time, until the human is to act again (runTable).
class MainWindow : public QWidget, public Board {
    Q_OBJECT
public:
    // The window draws with the display preferences stored in `store`.
    explicit MainWindow(SettingsStore& store, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The game this window shows and plays; the window's first showing starts it.
    void play(Game& game);
    // What the first showing runs instead of starting the game, as an engine
    // call (the program offers a saved match there).
    void setStartHandler(std::function<void()> handler) { m_startHandler = std::move(handler); }
    // The database "Estatísticas" shows the figures of; without one the
    // statistics window says it has none. It must outlive the window.
    void setDatabase(store::GameDatabase* database) { m_database = database; }
    // At start-up with a saved match: the new-game window offers it first.
    // Nothing when the player resumes it; the settings to play a new match
    // with when he chooses "Jogar". "Sair" ends the program (ProgramClosing).
    std::optional<SettingsValues> newGameWindowOffering(const SavedMatchSummary& saved,
                                                        const SettingsValues& current);
    // The hands of the match in play, that "Placar da partida" lists.
    MatchHands& matchHands() { return m_matchHands; }
    Game& game() { return *m_game; }
    const Game& game() const { return *m_game; }
    const SettingsValues& preferences() const { return m_preferences; }
    TableView* view() const { return m_view; }
    bool programClosing() const { return m_closing.started(); }
    bool displaySwitched() const;
    // The display button: full screen with the board scaled up, or back.
    void toggleDisplay();
    // Draws the pictures for the scale the board is shown at. A resize does it
    // by itself once the new size has rested.
    void updateBoardScale();
    // Redraws every visible tile in the current style (hands, pile, table)
    // (RedesenhaPedras).
    void redrawTiles();

    // What the window shows, for tests.
    const TileItem* humanTile(int slot) const;
    const TileItem* floatingTile() const { return m_tableScene.mover(); }
    bool dragActive() const { return m_drag.active; }
    const PictureItem* pileTile(int p) const;
    const TileItem* tableTile(int index) const;
    int tableTilesShown() const;
    QString messageText() const;
    bool messageVisible() const;
    QString nameText(int seat) const;
    QString scoreText(int seat) const;
    bool passCommandVisible() const;
    QString dealCaption() const;
    bool dealCaptionVisible() const;
    const SoundPlayer* soundPlayer() const { return m_sound; }
    // The pictures the window shows, kept for the scale on screen.
    art::PictureCache& pictures() { return m_tableScene.pictures(); }
    // The aids beside the game: the mark of the last tile laid, the partners'
    // chips, the automatic pass, and the mark of the seat to play.
    const LastTileMark& lastTileMark() const { return *m_tableScene.lastTile(); }
    const PairMarks& pairMarks() const { return *m_tableScene.pairMarks(); }
    const AutoPass& autoPass() const { return *m_autoPass; }
    const TurnMarkItem& turnMark() const { return *m_tableScene.turnMark(); }
    // What the keys act on (keyboard_input.h).
    const KeyboardInput& keyboard() const { return *m_keys; }
    // The "Dica" command (hint_advisor.h).
    HintAdvisor& hintAdvisor() const { return *m_hints; }
    // A click on the table or Space while the table runs finishes its
    // animations and pauses at once (animation_skip.h).
    AnimationSkip& animationSkip() { return m_skip; }
    const AnimationSkip& animationSkip() const { return m_skip; }
    // The hot areas of the commands, in twips.
    static QRectF newGameCommandArea() { return TableScene::newGameCommandArea(); }
    static QRectF statisticsCommandArea() { return TableScene::statisticsCommandArea(); }
    static QRectF hintCommandArea() { return TableScene::hintCommandArea(); }
    static QRectF passCommandArea() { return TableScene::passCommandArea(); }
    static QRectF closeButtonArea() { return TableScene::closeButtonArea(); }
    static QRectF minimiseButtonArea() { return TableScene::minimiseButtonArea(); }
    static QRectF displaySwitchButtonArea() { return TableScene::displaySwitchButtonArea(); }
    // The scene and its items.
    TableScene& tableScene() { return m_tableScene; }
    const TableScene& tableScene() const { return m_tableScene; }

    // --- Board
    void createPileTile(int p) override;
    void showPileTile(int p) override;
    void setPileEnabled(bool enabled) override;
    void flyPileTileToHand(int p, int seat, int slot) override;
    void removePile() override;
    void setDealCaption(int picks, bool visible) override;
    void setNewGameCommandEnabled(bool enabled) override;
    void hideHands() override;
    void showHumanTile(int slot, const Tile& tile) override;
    void showComputerTile(int seat, int slot) override;
    void setHumanEnabled(bool enabled) override;
    void revealHands(const std::array<Hand, kSeats>& hands) override;
    void slideHandTiles(int seat, int slot, const Hand& after) override;
    void hopOut(int seat, int slot) override;
    void hopBack(int seat) override;
    void setHopBlink(int seat, bool plainBack) override;
    void setOpeningTile(const Tile& tile) override;
    void placeTableTile(const TablePlacement& placement) override;
    void prepareFlight(int seat, int slot) override;
    void flyToTable(int seat, int slot, int left, int top) override;
    void showTableTile(int index) override;
    void clearTable() override;
    void slideDraggedTileBack(int left, int top) override;
    void hideDraggedTile() override;
    void setPassCommandVisible(bool visible) override;
    void showMessage(const Notice& notice, int ms) override;
    void showMessageText(std::string_view text, int ms);
    void hideMessage() override;
    void blinkMessage() override;
    void showName(int seat, std::string_view name) override;
    void showScores(const Scores& scores) override;
    void markTurn(std::optional<int> seat) override;
    void showTurnPrompt(const Notice& notice) override;
    void showPlayableTiles(const std::array<bool, kTilesInSet>& playable) override;
    // A hand's end offers "Placar da partida" with the match's hands and this one.
    void showBox(const BoxNotice& box) override;
    // A message box with this text and one OK button.
    void messageBox(std::string_view text);
    // Remembers what to show; the window opens once the action has returned.
    std::optional<NewGameChoice> newGameWindow(const SettingsValues& current,
                                               bool cancelQuits) override;
    void endOfMatchWindow(const MatchResult& result) override;
    void playSound(Sound sound) override;
    void pause(int ms) override;
    void processEvents() override;
    void repaint() override;

    // A computer seat's thinking on a worker thread while the window waits out
    // the pause before its move, and no longer than it needs.
    Move decideDuringPause(int ms, const Thinking& thinking);
    bool deciding() const { return m_deciding; }

signals:
    // The program is closing: every nested loop and modal window ends.
    void closingStarted();
    // The program has ended; main() leaves its event loop.
    void programEnded();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // The keys and the table's accessible interface reach the scene as the mouse does.
    friend class KeyboardInput;
    friend class HintAdvisor;
    friend class TableAccessibility;

    using Hot = TableScene::Hot;
    using Hit = TableScene::Hit;

    void firstActivation();
    // Runs an engine entry point from a window event, then the table's actions
    // that follow it; a closing program ends here.
    void callEngine(const std::function<void()>& call);
    // Advances the game while it needs advancing: opens the new-game window it
    // waits for, and runs a computer seat's thinking during its pause.
    void runTable();
    void answerNewGame();
    void endProgram();
    int veloc() const;
    // The one animation primitive: `moves` moves of `step` twips, `stepMs`
    // apart, letting the window repaint between them.
    void animate(QGraphicsItem* item, QPointF step, int moves, int stepMs);
    // The step of an animation of `steps` steps from one place toward another.
    static QPointF stepTowards(QPointF from, QPointF to, int steps);
    // The direction along a seat's hand from its later slots toward slot 1.
    static QPointF towardFirstSlot(int seat);
    void placeHumanSlot(int slot);
    // The top of a human's slot: lifted a little when its tile may be played
    // and the player asked for it.
    qreal humanSlotTop(int slot) const;

    // The mouse (hand_input.cpp).
    void onPress(QPointF at, Qt::MouseButton button);
    void onMove(QPointF at, Qt::MouseButtons buttons);
    void onRelease(QPointF at, Qt::MouseButton button);
    void hover(int slot);
    void startDrag(int slot, QPointF grab);
    void dragTo(QPointF at);
    void rearrange();
    void clickCommand(Hot hot);
    void openHelp();
    void openStatistics();
    void openScoreSheet();
    // A message box, offering the score sheet of these hands when given.
    // A message box, with the "Placar da partida" command when given the hands.
    void openMessageBox(std::string_view text, std::optional<dialogs::HandResults> hands);
    // The new-game window, with a saved match offered first when given.
    NewGameWindow::Outcome runNewGameWindow(SettingsValues& settings, bool cancelQuits,
                                            const SavedMatchSummary* saved);
    void openPreferences();
    // The window's own aids follow the preferences.
    void applyAids();
    void updatePairMarks();
    void updateCursor(const Hit& hit);

    SettingsStore& m_store;
    Game* m_game = nullptr;  // owned by the program
    std::function<void()> m_startHandler;
    // What the new-game window the game waits for shows.
    struct NewGameRequest {
        SettingsValues current;
        bool cancelQuits = true;
    };
    NewGameRequest m_newGameAsked;
    store::GameDatabase* m_database = nullptr;  // owned by the program
    MatchHands m_matchHands;

    // The display preferences the window draws and sounds with.
    SettingsValues m_preferences;
    TableScene m_tableScene;
    TableView* m_view;
    SoundPlayer* m_sound = nullptr;  // created with the first sound
    QElapsedTimer m_clock;           // the pauses' schedule
    qint64 m_due = -1;               // when the last pause was due to end, in ns; -1: no schedule
    AnimationSkip m_skip;
    WindowClosing m_closing;
    std::unique_ptr<WindowChrome> m_chrome;
    std::unique_ptr<MessageLine> m_messageLine;

    std::optional<int> m_turnSeat;
    // The human's turn prompt, shown again when a notice over it fades.
    QString m_turnPrompt;
    Scores m_shownScores{};
    AutoPass* m_autoPass = nullptr;  // child of this window
    // The human's tiles that may be played now, lifted when the player wants.
    std::array<bool, kTilesInSet> m_playable{};
    // What the window shows, kept for redrawing in another style: the human's
    // tiles by slot, and the table tiles as drawn.
    std::array<Tile, 8> m_humanTiles{};
    std::array<Tile, 29> m_tableTiles{};
    PictureItem* m_hopping = nullptr;
    QPointF m_hopStep;

    bool m_deciding = false;
    bool m_pileEnabled = false;
    bool m_humanEnabled = false;
    bool m_newGameEnabled = false;
    int m_pileFlying = 0;

    // The drag of a hand tile, all of it in one place (PedraSelecionada,
    // Arrastando, JMoveu, PegaX/PegaY, Origleft). It is reset whenever a drop
    // ends, whatever its outcome.
    struct DragState {
        bool active = false;  // a tile is lifted and follows the pointer
        int slot = 0;         // the hand slot of the lifted tile
        bool moved = false;   // the drag rearranged the hand
        QPointF grab;         // where the tile was grabbed, from its top-left
        int originLeft = 0;   // the left of the slot it came from
        int number = 0;       // counts the drags, so that a step of one that
                              // already ended is never carried on
    };
    void endDrag();
    DragState m_drag;
    // The hand slot the floating copy lies over while the pointer hovers.
    int m_hoveredSlot = 0;
    Hit m_pressed;
    bool m_captionArmed = false;
    KeyboardInput* m_keys = nullptr;  // child of this window
    HintAdvisor* m_hints = nullptr;   // child of this window
};

}  // namespace lajota
