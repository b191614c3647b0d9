#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "engine/game.h"
#include "ui/animation_skip.h"
#include "ui/art/menu_line.h"
#include "ui/art/pictures.h"
#include "ui/board_animator.h"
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
class DecisionRunner;
class HintAdvisor;
class InputController;
class KeyboardInput;
class LastTileMark;
class MessageLine;
class PairMarks;
class PictureItem;
class ResizeGrip;
class SettingsStore;
class SoundPlayer;
class TableDialogs;
class TableView;
class TakeBack;
class TextItem;
class TileItem;
class TurnMarkItem;
class WindowChrome;

// Form1: the borderless main window, 800 x 600 unless resized from its edges
// or its grip; the board scales evenly to any size. It owns the game's window
// side and puts its roles together, each in its own class:
//   TableScene       the scene and its items, with their hot areas
//   BoardAnimator    the engine's board: pictures, animations and pauses,
//                    the message line, sounds and the modal windows
//   DecisionRunner   the table's driver and the computers' thinking
//   InputController  the mouse (and the keys' commands) to the game
//   WindowChrome     the window's place, size, display switch and scale
// It starts where it was left in the last run, if that place still fits a
// screen. When the program is closing every nested loop and modal window ends
// at once (WindowClosing), and the action under way unwinds to the driver.
class MainWindow : public QWidget {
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
    void setDatabase(store::GameDatabase* database);
    // Called with the "Idioma" setting when "Opções" is confirmed; the program
    // puts the language in force (ui/language/language_switch.h).
    void setLanguageHandler(std::function<void(int)> handler) {
        m_languageHandler = std::move(handler);
    }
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
    bool dragActive() const { return m_tableScene.drag().active; }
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
    const SoundPlayer* soundPlayer() const;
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
    // The engine's board on this window.
    BoardAnimator& board() { return *m_board; }
    const BoardAnimator& board() const { return *m_board; }
    // Board operations the tests and the program call on the window.
    void showMessageText(std::string_view text, int ms);
    // A message box with this text and one OK button.
    void messageBox(std::string_view text);
    void showScores(const Scores& scores);
    void markTurn(std::optional<int> seat);
    // Repaints the board at once.
    void repaint();

    // Whether a computer seat is thinking now.
    bool deciding() const;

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
    // A new language: every text of the table in its words (window_language.cpp).
    void changeEvent(QEvent* event) override;

private:
    using Hot = TableScene::Hot;
    using Hit = TableScene::Hit;

    void firstActivation();
    void endProgram();
    // The preferences chosen in "Opções": the window draws and sounds with them.
    void applyPreferences(const SettingsValues& chosen);
    // The window's own aids follow the preferences.
    void applyAids();
    void retranslate();

    SettingsStore& m_store;
    Game* m_game = nullptr;  // owned by the program
    std::function<void()> m_startHandler;
    std::function<void(int)> m_languageHandler;
    MatchHands m_matchHands;

    // The display preferences the window draws and sounds with.
    SettingsValues m_preferences;
    TableScene m_tableScene;
    TableView* m_view;
    AnimationSkip m_skip;
    WindowClosing m_closing;
    std::unique_ptr<WindowChrome> m_chrome;
    std::unique_ptr<MessageLine> m_messageLine;
    std::unique_ptr<TableDialogs> m_dialogs;
    std::unique_ptr<BoardAnimator> m_board;
    std::unique_ptr<DecisionRunner> m_runner;
    std::unique_ptr<InputController> m_input;

    AutoPass* m_autoPass = nullptr;   // child of this window
    KeyboardInput* m_keys = nullptr;  // child of this window
    HintAdvisor* m_hints = nullptr;   // child of this window
    TakeBack* m_takeBack = nullptr;   // child of this window (take_back.h)
};

}  // namespace lajota
