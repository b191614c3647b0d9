#pragma once

#include <QDateTime>
#include <functional>

namespace lajota::record {

// Where the recorded times come from: the wall clock, or a test's own.
using Clock = std::function<QDateTime()>;

inline QDateTime currentUtcTime() {
    return QDateTime::currentDateTimeUtc();
}

}  // namespace lajota::record
