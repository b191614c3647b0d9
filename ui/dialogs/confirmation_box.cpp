#include "ui/dialogs/confirmation_box.h"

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
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_question(new QLabel(withLineBreaks(question), this)) {
    setModal(true);
    setWindowTitle(QStringLiteral("Lajota"));
    setFocusPolicy(Qt::StrongFocus);

    const MessagePanel placed = placeMessageText(m_question, QStringLiteral("questionText"));
    const QRect& panel = placed.panel;
    const int width = placed.boxWidth;
    const int platesWidth = 2 * kPlateSize.width() + kBetweenPlates;
    const QRect yesPlate(QPoint((width - platesWidth) / 2, panel.bottom() + 1 + kPlateGap),
                         kPlateSize);
    m_noPlate = yesPlate.translated(kPlateSize.width() + kBetweenPlates, 0);
    setFixedSize(width, yesPlate.bottom() + 1 + kPlateGap);
    m_frame = {size(), windowTitle(), kStripHeight, panel, yesPlate};

    m_yes =
        makePlateCommand(QStringLiteral("Sim"), QStringLiteral("yes"), yesPlate, kTextPoints, this);
    m_no =
        makePlateCommand(QStringLiteral("Não"), QStringLiteral("no"), m_noPlate, kTextPoints, this);
    onClick(m_yes, this, &QDialog::accept);
    onClick(m_no, this, &QDialog::reject);

    centreOverParent(this);
}

QString ConfirmationBox::question() const {
    return m_question->text();
}

void ConfirmationBox::paintEvent(QPaintEvent* /*event*/) {
    const qreal ratio = devicePixelRatioF();
    if (m_background.isNull() || !qFuzzyCompare(m_background.devicePixelRatio(), ratio)) {
        // The message box's frame has one plate, under "Sim"; the plate under
        // "Não" is drawn beside it.
        m_background = art::messageBoxBackground(m_frame, ratio);
        QPainter painter(&m_background);
        art::paintCommandPlate(painter, m_noPlate);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
}

void ConfirmationBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_S:
            event->accept();
            accept();
            return;
        case Qt::Key_N:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            event->accept();
            reject();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

}  // namespace lajota::dialogs
