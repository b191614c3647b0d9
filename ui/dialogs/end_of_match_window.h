#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPoint>
#include <array>

#include "engine/board.h"

class QLabel;

namespace lajota::dialogs {

class ClickableLabel;

// The end-of-match window: a borderless 384 x 256 picture with the winner line
// and the ranking of the four seats ("N pts"). A click on "OK" (or its shadow)
// closes it; pressing on the strip across the top drags the window. Open it
// with exec().
//
// Object names: "Label2" (winner line), "Label1_0".."Label1_3" (names),
// "Label4_0".."Label4_3" (points), "Label3_0".."Label3_3" (their shadows),
// "Lbcaption_2" ("OK") and "Lbcaption_3" (its shadow).
class EndOfMatchWindow : public QDialog {
    Q_OBJECT

public:
    explicit EndOfMatchWindow(const MatchResult& result, QWidget* parent = nullptr);

    // The height of the drag strip across the top, in pixels.
    static int dragStripHeight();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Set while the window follows the mouse by itself, when the window system
    // cannot move it.
    bool m_dragging = false;
    QPoint m_dragOffset;
    QPixmap m_background;  // drawn when first painted, gone with the window
};

}  // namespace lajota::dialogs
