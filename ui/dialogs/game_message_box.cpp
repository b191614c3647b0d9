#include "ui/dialogs/game_message_box.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "ui/art/colours.h"
#include "ui/dialogs/bold_font.h"
#include "ui/dialogs/centre_over_parent.h"
#include "ui/dialogs/clickable_label.h"
#include "ui/dialogs/message_panel.h"

namespace lajota::dialogs {

namespace {

using namespace message_panel;

// The plate under "OK", in pixels, and the offset of its shadow.
constexpr QSize kPlateSize{54, 26};
constexpr QPoint kShadowOffset{2, 3};

using art::kLightGrey;
const QColor kBlack{0, 0, 0};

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

    const MessagePanel placed = placeMessageText(m_text, QStringLiteral("messageText"));
    const QRect& panel = placed.panel;
    const int width = placed.boxWidth;
    const QRect plate(QPoint((width - kPlateSize.width()) / 2, panel.bottom() + 1 + kPlateGap),
                      kPlateSize);
    setFixedSize(width, plate.bottom() + 1 + kPlateGap);
    m_frame = {size(), windowTitle(), kStripHeight, panel, plate};

    // The shadow goes first so that "OK" is drawn over it.
    auto* shadow =
        okLabel(QStringLiteral("okShadow"), kBlack, plate.center() + kShadowOffset, this);
    m_ok = okLabel(QStringLiteral("okCommand"), kLightGrey, plate.center(), this);
    for (ClickableLabel* label : {shadow, m_ok})
        connect(label, &ClickableLabel::clicked, this, &QDialog::accept);

    centreOverParent(this);
}

QString GameMessageBox::text() const {
    return m_text->text();
}

QWidget* GameMessageBox::okCommand() const {
    return m_ok;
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
