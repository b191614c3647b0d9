#pragma once

#include <QRect>
#include <functional>

#include "engine/board.h"
#include "texts/match_texts.h"
#include "ui/dialogs/painted_box.h"

namespace lajota::dialogs {

// The end-of-match window: a borderless 384 x 256 picture with the winner line
// and the ranking of the four seats ("N pts"). A click on "OK" (or its shadow), Enter,
// the keypad's Enter or Escape closes it, accepted; pressing on the strip
// across the top drags the window. Open it with exec().
//
// Object names: "Label2" (winner line), "Label1_0".."Label1_3" (names),
// "Label4_0".."Label4_3" (points), "Label3_0".."Label3_3" (their shadows),
// "Lbcaption_2" ("OK") and "Lbcaption_3" (its shadow). Given how to review
// the match's last hand, it offers "Rever a mão" at the bottom left
// ("reviewCommand", "reviewShadow"), which opens that review over it.
class EndOfMatchWindow : public PaintedBox {
    Q_OBJECT

public:
    explicit EndOfMatchWindow(const EndOfMatchText& result, QWidget* parent = nullptr,
                              std::function<void(QWidget* over)> reviewLastHand = {});

    // The height of the drag strip across the top, in pixels.
    static int dragStripHeight();

protected:
    QPixmap drawBackground(qreal ratio) override;

private:
    QRect m_reviewPlate;  // empty when no review is offered
};

}  // namespace lajota::dialogs
