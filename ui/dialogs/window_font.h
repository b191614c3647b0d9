#pragma once

#include <QFont>
#include <QString>

namespace lajota {

// A font of the windows: family, point size, bold.
QFont windowFont(const QString& family, qreal pointSize, bool bold);

}  // namespace lajota
