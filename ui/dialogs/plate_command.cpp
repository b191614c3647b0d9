#include "ui/dialogs/plate_command.h"

#include <QPalette>

#include "ui/art/pictures.h"
#include "ui/dialogs/bold_font.h"

namespace lajota::dialogs {

namespace {

// The shadow lies this much right of and below its caption.
constexpr QPoint kShadowOffset{2, 3};

using art::kLightGrey;
const QColor kBlack{0, 0, 0};

ClickableLabel* plateLabel(const QString& text, const QString& name, const QColor& colour,
                           QPoint centre, qreal points, QWidget* parent) {
    auto* label = new ClickableLabel(text, parent);
    label->setObjectName(name);
    label->setFont(arialBold(points));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setCursor(art::handCursor());
    label->adjustSize();
    label->move(centre - label->rect().center());
    return label;
}

}  // namespace

PlateCommand makePlateCommand(const QString& text, const QString& name, const QRect& plate,
                              qreal points, QWidget* parent) {
    PlateCommand command;
    command.shadow = plateLabel(text, name + QStringLiteral("Shadow"), kBlack,
                                plate.center() + kShadowOffset, points, parent);
    command.label = plateLabel(text, name + QStringLiteral("Command"), kLightGrey, plate.center(),
                               points, parent);
    return command;
}

}  // namespace lajota::dialogs
