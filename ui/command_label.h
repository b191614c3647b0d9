#pragma once

#include <QLabel>

#include "ui/dialogs/clickable_label.h"

namespace lajota {

// A command of a window: a plain-text label that reacts to a left click.
using CommandLabel = dialogs::ClickableLabel;

// A command label placed at a twip rectangle of its window.
CommandLabel* makeCommandLabel(const QString& text, QRect twips, QWidget* parent);

// A plain-text label placed at a rectangle given in twips.
QLabel* makeLabel(const QString& text, QRect twips, QWidget* parent);

}  // namespace lajota
