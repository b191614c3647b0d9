#pragma once

#include <QFont>

namespace lajota::dialogs {

// Arial bold at `points`, or the metric-compatible sans-serif face standing in
// for it, as the captions of the drawn windows are laid out for.
inline QFont arialBold(qreal points) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPointSizeF(points);
    return font;
}

}  // namespace lajota::dialogs
