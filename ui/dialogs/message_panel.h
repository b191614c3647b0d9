#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QLabel;

namespace lajota::dialogs {

// The measures of the game's boxes (the message box and the yes/no box), in pixels.
namespace message_panel {
inline constexpr int kStripHeight = 40;
inline constexpr int kPanelMargin = 10;  // beside the panel
inline constexpr int kPanelGap = 6;      // between the title strip and the panel
inline constexpr int kPlateGap = 7;      // above and below the plates
inline constexpr qreal kTextPoints = 11.25;
}  // namespace message_panel

// Where a box's text panel lies, and how wide the box is around it.
struct MessagePanel {
    QRect panel;
    int boxWidth = 0;
};

// Every CR LF pair and every lone CR becomes a LF.
QString withLineBreaks(QString text);

// Lays out the box's text on `label` (a child of the box): plain text in the
// boxes' font and colour, wrapped beyond the widest line, in a panel under the
// title strip that takes the room it needs.
MessagePanel placeMessageText(QLabel* label, const QString& objectName);

}  // namespace lajota::dialogs
