#pragma once

// Whether the texts a window shows have the room they need: what a person
// would look for, text by text, in every window of the game.

#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

class QGraphicsScene;
class QWidget;

namespace lajota::testing {

// A text as a window shows it: whose it is and where its ink lies, in the
// window's coordinates.
struct ShownText {
    const QWidget* widget = nullptr;
    QString owner;  // "objectName (Class)"
    QString text;
    QRect ink;
};

// Every visible label, button, group box title, tab and combo box item of
// `window` against the room its widget gives it: a wrapped label must fit its
// height, an unwrapped one its width; a push button its contents less the
// style's margin; a check box or option button the room beside its mark; a
// group box title, a tab and a combo box item their box. A text must also lie
// inside every widget that holds it. Each fault is a line added to `faults`;
// the texts measured are returned.
std::vector<ShownText> measureTexts(QWidget& window, QStringList& faults);

// The pairs of different texts whose ink overlaps. A text repeated under
// itself as a shadow is not an overlap.
QStringList overlappingTexts(const std::vector<ShownText>& texts);

// The texts painted on a graphics scene (the table's labels, as TextItem
// draws them): each must fit its box at the size it is drawn, and no two
// different ones may overlap.
QStringList paintedTextFaults(const QGraphicsScene& scene);

}  // namespace lajota::testing
