#pragma once

#include <QPointF>
#include <Qt>
#include <functional>

#include "engine/rules/position.h"
#include "ui/table_scene.h"

class QWidget;

namespace lajota {

namespace store {
class GameDatabase;
}
struct Preferences;
struct SettingsValues;
class AnimationSkip;
class BoardAnimator;
class DecisionRunner;
class Game;
class MatchHands;
class SettingsStore;
class TableDialogs;
class TableView;
class WindowChrome;
class WindowClosing;

// The human's input on the table: the mouse on the commands and the window
// buttons, the pile, and his hand (the floating copy, turning over, dragging
// and rearranging). The keys give their commands here too. Each action goes
// to the game through the table's driver, with the same refusals.
class InputController {
public:
    using Hot = TableScene::Hot;
    using Hit = TableScene::Hit;

    // What the rest of the window does for the input.
    struct Hooks {
        std::function<void()> hint;  // "Dica"
        // The preferences chosen in "Opções", applied by the game and saved.
        std::function<void(const SettingsValues&)> preferencesChosen;
    };

    InputController(QWidget& window, TableScene& scene, TableView& view, BoardAnimator& board,
                    DecisionRunner& runner, TableDialogs& dialogs, WindowChrome& chrome,
                    SettingsStore& store, const Preferences& preferences,
                    const MatchHands& matchHands, const WindowClosing& closing, AnimationSkip& skip,
                    Hooks hooks);

    void drive(Game& game) { m_game = &game; }
    // The database "Estatísticas" shows the figures of; it must outlive this.
    void setDatabase(store::GameDatabase* database) { m_database = database; }

    // The mouse on the table's view, in twips.
    void onPress(QPointF at, Qt::MouseButton button);
    void onMove(QPointF at, Qt::MouseButtons buttons);
    void onRelease(QPointF at, Qt::MouseButton button);
    // What a click on a command does at this moment.
    void clickCommand(Hot hot);

    // The human's actions on the table, from the mouse and the keys.
    // Picks pile tile `p`, unless it is on its way to his hand already.
    void pick(int p);
    void turnOver(int slot);
    // Moves the tile at `from` to `to` and sets it down there at once (a drag
    // keeps it in the air); `moved` runs once it has moved, in the same call.
    void setDownInHand(int from, int to, const std::function<void()>& moved);
    // Lifts the tile at `slot` as a drag lifts it and plays it at `side`, so
    // that it flies to the table, or slides back home when refused, from there.
    void playTile(int slot, Side side);
    // The floating copy of a hovered tile goes (not a dragged one's).
    void hideHoverCopy();

    // The hand slot the floating copy lies over while the pointer hovers; 0
    // once the keys have lifted the tile.
    int hoveredSlot() const { return m_hoveredSlot; }

private:
    void hover(int slot);
    void startDrag(int slot, QPointF grab);
    // The tile at `slot` leaves its place for the floating tile at the slot.
    void liftFromHand(int slot);
    // A lifted tile the game did not take goes back to its slot.
    void sendHome(int slot);
    void dragTo(QPointF at);
    void rearrange();
    void openPreferences();
    void openStatistics();
    void updateCursor(const Hit& hit);

    QWidget& m_window;
    TableScene& m_scene;
    TableView& m_view;
    BoardAnimator& m_board;
    DecisionRunner& m_runner;
    TableDialogs& m_dialogs;
    WindowChrome& m_chrome;
    SettingsStore& m_store;
    const Preferences& m_preferences;
    const MatchHands& m_matchHands;
    const WindowClosing& m_closing;
    AnimationSkip& m_skip;
    Hooks m_hooks;
    Game* m_game = nullptr;                     // owned by the program
    store::GameDatabase* m_database = nullptr;  // owned by the program
    int m_hoveredSlot = 0;
    Hit m_pressed;
    bool m_captionArmed = false;
};

}  // namespace lajota
