#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <Qt>

class QLabel;
class QWidget;

namespace lajota::dialogs {

// The statistics window's texts: captions of rows, headings of groups, the
// small notes beside them and the figures, all plain text in bold Arial.
inline constexpr qreal kCaptionPoints = 9;
inline constexpr qreal kHeadingPoints = 9.75;
inline constexpr qreal kSpanPoints = 7.5;
// The figures' colour, beside the grey captions and the gold headings.
inline constexpr QColor kFigureColour{0xf4, 0xec, 0xd6};

// A plain-text label in the given colour.
QLabel* caption(const QString& text, const QRect& place, qreal points, const QColor& colour,
                Qt::Alignment alignment, QWidget* parent);
QLabel* rowCaption(const QString& text, const QRect& place, QWidget* parent);
QLabel* heading(const QString& text, const QRect& place, Qt::Alignment alignment, QWidget* parent);
// A figure, right-aligned at the end of its row.
QLabel* figureLabel(const QString& name, const QRect& place, QWidget* parent);

}  // namespace lajota::dialogs
