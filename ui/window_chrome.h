#pragma once

#include <QRect>
#include <QTimer>
#include <functional>
#include <memory>

#include "settings/window_place_values.h"

class QWidget;

namespace lajota {

namespace dialogs {
class DisplaySwitch;
}
class ResizeGrip;
class SettingsStore;
class TableScene;
class TableView;
class WindowClosing;
class WindowResizer;

// The main window's frame around the table: its place at start and the place
// kept for the next run, resizing from the edges and the grip, the display
// switch, and the pictures drawn for the scale the board is shown at.
class WindowChrome {
public:
    // Takes its start place from the place in `store` and gives the window
    // its size. `redrawTiles` draws the tiles on show again once the scale
    // changed.
    WindowChrome(QWidget& window, TableView& view, TableScene& scene, SettingsStore& store,
                 const WindowClosing& closing, std::function<void()> redrawTiles);
    ~WindowChrome();
    WindowChrome(const WindowChrome&) = delete;
    WindowChrome& operator=(const WindowChrome&) = delete;

    // Once the scene is built: the display switch, the edges, the board laid
    // over the window and its pictures drawn.
    void start();
    // The window has shown for the first time: its place is kept from now on.
    bool shown() const { return m_shown; }
    void markShown() { m_shown = true; }
    // Puts the window where it starts, and in full screen if it was left so.
    void placeAtStart();

    bool displaySwitched() const;
    // The display button: full screen with the board scaled up, or back.
    void toggleDisplay();
    // Draws the pictures for the scale the board is shown at. A resize does it
    // by itself once the new size has rested.
    void updateBoardScale();
    // Lays the board over the whole window at its new size.
    void fitBoard();
    // Keeps the window's place in the normal state, and saves it with the
    // display switch's state.
    void rememberPlace();
    void saveWindowPlace();
    // Back to the normal display before the program ends.
    void restoreDisplay();

private:
    QWidget& m_window;
    TableView& m_view;
    TableScene& m_scene;
    SettingsStore& m_store;
    WindowPlace m_remembered;  // where the last run left the window
    const WindowClosing& m_closing;
    std::function<void()> m_redrawTiles;
    WindowResizer* m_resizer;  // child of the window
    ResizeGrip* m_grip;        // child of the window
    std::unique_ptr<dialogs::DisplaySwitch> m_displaySwitch;
    QRect m_startPlace;       // where the first activation puts the window
    QRect m_normalPlace;      // the window's place when last seen in the normal state
    QTimer m_redrawForScale;  // the pictures for a new size, once it has rested
    bool m_shown = false;
};

}  // namespace lajota
