#include "ui/dialogs/confirmation_box.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "ui/art/command_plate.h"
#include "ui/dialogs/centre_over_parent.h"
#include "ui/dialogs/message_panel.h"

namespace lajota::dialogs {

namespace {

using namespace message_panel;

// The two plates, in pixels, and the room between them.
constexpr QSize kPlateSize{64, 26};
constexpr int kBetweenPlates = 18;

}  // namespace

ConfirmationBox::ConfirmationBox(const QString& question, QWidget* parent)
    : PaintedBox(parent), m_question(new QLabel(withLineBreaks(question), this)) {
    setWindowTitle(QStringLiteral("Lajota"));

    const MessagePanel placed = placeMessageText(m_question, QStringLiteral("questionText"));
    const QRect& panel = placed.panel;
    const int width = placed.boxWidth;
    const int platesWidth = 2 * kPlateSize.width() + kBetweenPlates;
    const QRect yesPlate(QPoint((width - platesWidth) / 2, panel.bottom() + 1 + kPlateGap),
                         kPlateSize);
    m_noPlate = yesPlate.translated(kPlateSize.width() + kBetweenPlates, 0);
    setFixedSize(width, yesPlate.bottom() + 1 + kPlateGap);
    m_frame = {size(), windowTitle(), kStripHeight, panel, yesPlate};

    m_yes = makePlateCommand(QCoreApplication::translate("ConfirmationBox", "Sim"),
                             QStringLiteral("yes"), yesPlate, kTextPoints, this);
    m_no = makePlateCommand(QCoreApplication::translate("ConfirmationBox", "Não"),
                            QStringLiteral("no"), m_noPlate, kTextPoints, this);
    onClick(m_yes, this, &QDialog::accept);
    onClick(m_no, this, &QDialog::reject);

    centreOverParent(this);
}

QString ConfirmationBox::question() const {
    return m_question->text();
}

QPixmap ConfirmationBox::drawBackground(qreal ratio) {
    // The message box's frame has one plate, under "Sim"; the plate under
    // "Não" is drawn beside it.
    QPixmap background = art::messageBoxBackground(m_frame, ratio);
    QPainter painter(&background);
    art::paintCommandPlate(painter, m_noPlate);
    return background;
}

void ConfirmationBox::keyPressEvent(QKeyEvent* event) {
    // The letters answer as their commands; the closing keys keep the safe "Não".
    switch (event->key()) {
        case Qt::Key_S:
            event->accept();
            accept();
            return;
        case Qt::Key_N:
            event->accept();
            reject();
            return;
        default:
            PaintedBox::keyPressEvent(event);
    }
}

}  // namespace lajota::dialogs
