#pragma once

#include <QRect>

#include "ui/art/pictures.h"
#include "ui/dialogs/painted_box.h"
#include "ui/dialogs/plate_command.h"

class QLabel;

namespace lajota::dialogs {

// A question answered with "Sim" or "Não", in the look of the game's message
// box: the drawn frame with the title strip "Lajota", the question on a felt
// panel as plain text (a CR LF pair, a lone CR and a LF each break the line),
// and the two commands on plates with the hand cursor. "Sim" accepts the box;
// "Não" rejects it, and so do Escape and Enter, since a question that asks
// before something is lost keeps the safe answer as the default. The keys S and
// N answer as the two commands do. It is modal and stands centred over its
// parent's window, or on the screen without a parent. Open it with exec() or
// open().
//
// Object names: "questionText", "yesCommand" and "yesShadow", "noCommand" and
// "noShadow".
class ConfirmationBox : public PaintedBox {
    Q_OBJECT

public:
    explicit ConfirmationBox(const QString& question, QWidget* parent = nullptr);

    // The question as shown, with "\n" for every line break.
    QString question() const;
    QWidget* yesCommand() const { return m_yes.label; }
    QWidget* noCommand() const { return m_no.label; }

protected:
    QPixmap drawBackground(qreal ratio) override;
    int closingAnswer() const override { return QDialog::Rejected; }
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_question;
    PlateCommand m_yes;
    PlateCommand m_no;
    art::MessageBoxFrame m_frame;
    QRect m_noPlate;
};

}  // namespace lajota::dialogs
