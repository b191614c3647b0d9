#pragma once

#include <QRect>
#include <optional>

#include "ui/art/pictures.h"
#include "ui/dialogs/hand_result.h"
#include "ui/dialogs/painted_box.h"
#include "ui/dialogs/plate_command.h"

class QLabel;

namespace lajota::dialogs {

// A message with one "OK", in the look of the end-of-match window: a drawn
// frame with the title strip "Lajota", the message on a felt panel as plain
// text (a CR LF pair, a lone CR and a LF each break the line), and "OK" with
// its shadow on a plate, with the hand cursor. The box sizes itself to the
// text, up to a width beyond which the text wraps. It is modal and stands
// centred over its parent's window, or on the screen without a parent. A click
// on "OK", Enter or Escape closes it, accepted. Open it with exec().
//
// Given the hands of the match (the end-of-hand box), the box also offers
// "Placar da partida" beside "OK": it shows the match's score sheet over the
// box, which stays open.
//
// Object names: "messageText" (the text), "okCommand" ("OK") and "okShadow";
// "scoreSheetCommand" and "scoreSheetShadow".
class GameMessageBox : public PaintedBox {
    Q_OBJECT

public:
    explicit GameMessageBox(const QString& text, QWidget* parent = nullptr,
                            std::optional<HandResults> scoreSheet = std::nullopt);

    // The text as shown, with "\n" for every line break.
    QString text() const;
    QWidget* okCommand() const { return m_ok.label; }
    // Null unless the score sheet is offered.
    QWidget* scoreSheetCommand() const { return m_scoreSheet.label; }

protected:
    QPixmap drawBackground(qreal ratio) override;

private:
    void showScoreSheet();

    QLabel* m_text;
    std::optional<HandResults> m_hands;
    PlateCommand m_ok;
    PlateCommand m_scoreSheet;
    QRect m_scoreSheetPlate;
    art::MessageBoxFrame m_frame;
};

}  // namespace lajota::dialogs
