#include "ui/dialogs/message_panel.h"

#include <QFontMetrics>
#include <QLabel>

#include "ui/art/colours.h"
#include "ui/dialogs/bold_font.h"

namespace lajota::dialogs {

namespace {

constexpr QSize kTextPadding{20, 14};
constexpr int kNarrowestText = 240;
constexpr int kWidestText = 440;

using art::kLightGrey;

}  // namespace

QString withLineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

MessagePanel placeMessageText(QLabel* label, const QString& objectName) {
    using namespace message_panel;
    // The text takes the room it needs, wrapping beyond the widest line.
    const QFont font = arialBold(kTextPoints);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    const QFontMetrics metrics(font);
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, kWidestText, QWIDGETSIZE_MAX), flags, label->text());
    // One pixel to spare, so that the label wraps its lines where they were measured.
    const QSize textSize(qMax(kNarrowestText, needed.width() + 1),
                         qMax(metrics.height(), needed.height()));

    MessagePanel placed;
    placed.panel =
        QRect(kPanelMargin, kStripHeight + kPanelGap, textSize.width() + 2 * kTextPadding.width(),
              textSize.height() + 2 * kTextPadding.height());
    placed.boxWidth = placed.panel.right() + 1 + kPanelMargin;

    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kLightGrey);
    label->setPalette(palette);
    label->setGeometry(QRect(
        placed.panel.topLeft() + QPoint(kTextPadding.width(), kTextPadding.height()), textSize));
    return placed;
}

}  // namespace lajota::dialogs
