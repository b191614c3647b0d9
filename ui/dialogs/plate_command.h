#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include "ui/dialogs/clickable_label.h"

namespace lajota::dialogs {

// A command of the drawn windows: its caption in light grey over a black
// shadow, both centred on the plate the background draws for it, with the hand
// cursor. A click on either is the command.
struct PlateCommand {
    ClickableLabel* label = nullptr;
    ClickableLabel* shadow = nullptr;
};

// Makes the command's two labels in `parent` ("<name>Shadow" first, so that the
// caption is drawn over it, then "<name>Command") in Arial bold at `points`.
PlateCommand makePlateCommand(const QString& text, const QString& name, const QRect& plate,
                              qreal points, QWidget* parent);

// Runs `slot` in `context` when the command is clicked.
template <typename Receiver, typename Slot>
void onClick(const PlateCommand& command, const Receiver* context, Slot slot) {
    for (ClickableLabel* label : {command.shadow, command.label})
        QObject::connect(label, &ClickableLabel::clicked, context, slot);
}

}  // namespace lajota::dialogs
