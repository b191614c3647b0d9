#pragma once

#include <QDate>
#include <QString>

namespace lajota::store {

// The name an unreadable database is kept under: "<file>.damaged-YYYY-MM-DD",
// or with "-2", "-3", ... added when that name is already taken.
QString damagedFileName(const QString& file, QDate date);

// Renames an unreadable database (and its write-ahead log, if any) to its
// damaged name for today, and removes its shared-memory index. Returns the new
// name, or an empty string when the file could not be renamed.
QString setDamagedFileAside(const QString& file);

}  // namespace lajota::store
