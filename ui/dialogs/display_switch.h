#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>
#include <functional>

namespace lajota::dialogs {

// The display button of the main window. The screen's mode is never changed:
// the first press puts the window full screen over its whole screen, the
// second returns it to its normal size, centred on the screen. The window is
// told through `onChange(switched)` after each change so that it scales its
// board to fill the screen (keeping its proportions) or back to its own size.
// Call restore() when the program ends, from either state, to leave the
// desktop as it was.
class DisplaySwitch {
public:
    DisplaySwitch(QWidget* window, std::function<void(bool switched)> onChange);

    // One press of the display button.
    void toggle();
    // Back to the normal state if switched; nothing otherwise.
    void restore();
    bool isSwitched() const { return m_switched; }

private:
    void switchOn();
    void switchOff();

    QPointer<QWidget> m_window;
    std::function<void(bool)> m_onChange;
    bool m_switched = false;
    // The window's size limits and size in the normal state; full screen needs them lifted.
    QSize m_minimumSize;
    QSize m_maximumSize;
    QSize m_normalSize;
};

}  // namespace lajota::dialogs
