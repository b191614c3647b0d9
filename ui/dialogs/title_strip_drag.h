#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace lajota::dialogs {

// Lets a borderless window be dragged by the title strip drawn across its top:
// a press of the left button there hands the window to the window system as if
// its title bar had been pressed, and where the window system cannot move it
// the window follows the mouse by itself until the button is released. Made
// with the window as its parent; presses below the strip, and those that a
// child of the window takes for itself, are left alone.
class TitleStripDrag : public QObject {
    Q_OBJECT

public:
    TitleStripDrag(QWidget* window, int stripHeight);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    int m_stripHeight;
    // Set while the window follows the mouse by itself.
    bool m_dragging = false;
    QPoint m_offset;
};

}  // namespace lajota::dialogs
