#pragma once

#include <QDateTime>
#include <QString>

namespace lajota::store {

// Times are stored as ISO 8601 text in UTC with milliseconds
// ("2024-05-01T18:30:00.000Z"), which sorts in time order.
QString storedTime(const QDateTime& time);
QDateTime timeFromStored(const QString& text);

}  // namespace lajota::store
