#include "store/stored_time.h"

namespace lajota::store {

QString storedTime(const QDateTime& time) {
    if (!time.isValid()) return {};
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QDateTime timeFromStored(const QString& text) {
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

}  // namespace lajota::store
