#include "ui/dialogs/game_message_box.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "ui/dialogs/bold_font.h"
#include "ui/dialogs/centre_on_screen.h"
#include "ui/dialogs/clickable_label.h"

namespace lajota::dialogs {

namespace {

// The box's measures, in pixels.
constexpr int kStripHeight = 40;
constexpr int kPanelMargin = 10;  // beside the panel
constexpr int kPanelGap = 6;      // between the title strip and the panel
constexpr QSize kTextPadding{20, 14};
constexpr int kNarrowestText = 240;
constexpr int kWidestText = 440;
constexpr QSize kPlateSize{54, 26};
constexpr int kPlateGap = 7;  // above and below the plate
constexpr QPoint kShadowOffset{2, 3};
constexpr qreal kTextPoints = 11.25;

const QColor kLightGrey{224, 224, 224};
const QColor kBlack{0, 0, 0};

// Every CR LF pair and every lone CR becomes a LF.
QString withLineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QPalette withTextColour(QPalette palette, const QColor& colour) {
    palette.setColor(QPalette::WindowText, colour);
    return palette;
}

ClickableLabel* okLabel(const QString& name, const QColor& colour, QPoint centre, QWidget* parent) {
    auto* label = new ClickableLabel(QStringLiteral("OK"), parent);
    label->setObjectName(name);
    label->setFont(arialBold(kTextPoints));
    label->setPalette(withTextColour(label->palette(), colour));
    label->setCursor(art::handCursor());
    label->adjustSize();
    label->move(centre - label->rect().center());
    return label;
}

}  // namespace

GameMessageBox::GameMessageBox(const QString& text, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_text(new QLabel(withLineBreaks(text), this)),
      m_ok(nullptr) {
    setModal(true);
    setWindowTitle(QStringLiteral("Lajota"));
    setFocusPolicy(Qt::StrongFocus);

    // The text takes the room it needs, wrapping beyond the widest line.
    const QFont font = arialBold(kTextPoints);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    const QFontMetrics metrics(font);
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, kWidestText, QWIDGETSIZE_MAX), flags, m_text->text());
    // One pixel to spare, so that the label wraps its lines where they were measured.
    const QSize textSize(qMax(kNarrowestText, needed.width() + 1),
                         qMax(metrics.height(), needed.height()));

    const QRect panel(kPanelMargin, kStripHeight + kPanelGap,
                      textSize.width() + 2 * kTextPadding.width(),
                      textSize.height() + 2 * kTextPadding.height());
    const int width = panel.right() + 1 + kPanelMargin;
    const QRect plate(QPoint((width - kPlateSize.width()) / 2, panel.bottom() + 1 + kPlateGap),
                      kPlateSize);
    setFixedSize(width, plate.bottom() + 1 + kPlateGap);
    m_frame = {size(), windowTitle(), kStripHeight, panel, plate};

    m_text->setObjectName(QStringLiteral("messageText"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_text->setFont(font);
    m_text->setPalette(withTextColour(m_text->palette(), kLightGrey));
    m_text->setGeometry(
        QRect(panel.topLeft() + QPoint(kTextPadding.width(), kTextPadding.height()), textSize));

    // The shadow goes first so that "OK" is drawn over it.
    auto* shadow =
        okLabel(QStringLiteral("okShadow"), kBlack, plate.center() + kShadowOffset, this);
    m_ok = okLabel(QStringLiteral("okCommand"), kLightGrey, plate.center(), this);
    for (ClickableLabel* label : {shadow, m_ok})
        connect(label, &ClickableLabel::clicked, this, &QDialog::accept);

    centre();
}

QString GameMessageBox::text() const {
    return m_text->text();
}

QWidget* GameMessageBox::okCommand() const {
    return m_ok;
}

void GameMessageBox::centre() {
    // Placed by hand: the dialog's own placement leaves room for a window
    // frame above and left of it, which neither the box nor the table has.
    const QWidget* over = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    if (over == nullptr) {
        centreOnScreen(this);
        return;
    }
    move(over->geometry().center() - rect().center());
}

void GameMessageBox::paintEvent(QPaintEvent* /*event*/) {
    const qreal ratio = devicePixelRatioF();
    if (m_background.isNull() || !qFuzzyCompare(m_background.devicePixelRatio(), ratio))
        m_background = art::messageBoxBackground(m_frame, ratio);
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
}

void GameMessageBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            // The one command answers every closing key.
            event->accept();
            accept();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

}  // namespace lajota::dialogs
