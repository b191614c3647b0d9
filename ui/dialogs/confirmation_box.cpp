#include "ui/dialogs/confirmation_box.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "ui/art/command_plate.h"
#include "ui/dialogs/bold_font.h"
#include "ui/dialogs/centre_over_parent.h"

namespace lajota::dialogs {

namespace {

// The box's measures, in pixels, as those of the message box.
constexpr int kStripHeight = 40;
constexpr int kPanelMargin = 10;  // beside the panel
constexpr int kPanelGap = 6;      // between the title strip and the panel
constexpr QSize kTextPadding{20, 14};
constexpr int kNarrowestText = 240;
constexpr int kWidestText = 440;
constexpr QSize kPlateSize{64, 26};
constexpr int kPlateGap = 7;        // above and below the plates
constexpr int kBetweenPlates = 18;  // between the two plates
constexpr qreal kTextPoints = 11.25;

const QColor kLightGrey{224, 224, 224};

// Every CR LF pair and every lone CR becomes a LF.
QString withLineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace

ConfirmationBox::ConfirmationBox(const QString& question, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_question(new QLabel(withLineBreaks(question), this)) {
    setModal(true);
    setWindowTitle(QStringLiteral("Lajota"));
    setFocusPolicy(Qt::StrongFocus);

    // The question takes the room it needs, wrapping beyond the widest line.
    const QFont font = arialBold(kTextPoints);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    const QFontMetrics metrics(font);
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, kWidestText, QWIDGETSIZE_MAX), flags, m_question->text());
    // One pixel to spare, so that the label wraps its lines where they were measured.
    const QSize textSize(qMax(kNarrowestText, needed.width() + 1),
                         qMax(metrics.height(), needed.height()));

    const QRect panel(kPanelMargin, kStripHeight + kPanelGap,
                      textSize.width() + 2 * kTextPadding.width(),
                      textSize.height() + 2 * kTextPadding.height());
    const int width = panel.right() + 1 + kPanelMargin;
    const int platesWidth = 2 * kPlateSize.width() + kBetweenPlates;
    const QRect yesPlate(QPoint((width - platesWidth) / 2, panel.bottom() + 1 + kPlateGap),
                         kPlateSize);
    m_noPlate = yesPlate.translated(kPlateSize.width() + kBetweenPlates, 0);
    setFixedSize(width, yesPlate.bottom() + 1 + kPlateGap);
    m_frame = {size(), windowTitle(), kStripHeight, panel, yesPlate};

    m_question->setObjectName(QStringLiteral("questionText"));
    m_question->setTextFormat(Qt::PlainText);
    m_question->setWordWrap(true);
    m_question->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_question->setFont(font);
    QPalette palette = m_question->palette();
    palette.setColor(QPalette::WindowText, kLightGrey);
    m_question->setPalette(palette);
    m_question->setGeometry(
        QRect(panel.topLeft() + QPoint(kTextPadding.width(), kTextPadding.height()), textSize));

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
