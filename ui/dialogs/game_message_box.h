#pragma once

#include "ui/art/pictures.h"
#include "ui/dialogs/painted_box.h"

class QLabel;

namespace lajota::dialogs {

class ClickableLabel;

// A message with one "OK", in the look of the end-of-match window: a drawn
// frame with the title strip "Lajota", the message on a felt panel as plain
// text (a CR LF pair, a lone CR and a LF each break the line), and "OK" with
// its shadow on a plate, with the hand cursor. The box sizes itself to the
// text, up to a width beyond which the text wraps. It is modal and stands
// centred over its parent's window, or on the screen without a parent. A click
// on "OK", Enter or Escape closes it, accepted. Open it with exec().
//
// Object names: "messageText" (the text), "okCommand" ("OK") and "okShadow".
class GameMessageBox : public PaintedBox {
    Q_OBJECT

public:
    explicit GameMessageBox(const QString& text, QWidget* parent = nullptr);

    // The text as shown, with "\n" for every line break.
    QString text() const;
    QWidget* okCommand() const;

protected:
    QPixmap drawBackground(qreal ratio) override;

private:
    QLabel* m_text;
    ClickableLabel* m_ok;
    art::MessageBoxFrame m_frame;
};

}  // namespace lajota::dialogs
