#include "ui/dialogs/statistics_captions.h"

#include <QLabel>
#include <QPalette>

#include "ui/art/colours.h"
#include "ui/dialogs/bold_font.h"

namespace lajota::dialogs {

QLabel* caption(const QString& text, const QRect& place, qreal points, const QColor& colour,
                Qt::Alignment alignment, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(arialBold(points));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setGeometry(place);
    return label;
}

QLabel* rowCaption(const QString& text, const QRect& place, QWidget* parent) {
    return caption(text, place, kCaptionPoints, art::kLightGrey, Qt::AlignLeft, parent);
}

QLabel* heading(const QString& text, const QRect& place, Qt::Alignment alignment, QWidget* parent) {
    return caption(text, place, kHeadingPoints, art::kGold, alignment, parent);
}

QLabel* figureLabel(const QString& name, const QRect& place, QWidget* parent) {
    QLabel* label =
        caption(QString(), place, kCaptionPoints, kFigureColour, Qt::AlignRight, parent);
    label->setObjectName(name);
    return label;
}

}  // namespace lajota::dialogs
