#pragma once

#include <QSqlDatabase>
#include <QStringList>
#include <optional>
#include <vector>

namespace lajota::store {

// One step of the schema: the statements that bring a file from the version
// before to `version`.
struct Migration {
    int version = 0;
    QStringList statements;
};

// The schema version the file records in its table schema_version, 0 for a file
// without one (a new file). Nothing when it cannot be read.
std::optional<int> storedSchemaVersion(const QSqlDatabase& database);

// Runs, in one transaction and in the order given, every migration whose version
// is above the file's, then records the last version reached. The migrations must
// be in rising order of version. A file already at (or beyond) the last version
// is left as it is. Returns the version the file is at, or nothing when a
// statement failed (the file is then unchanged).
std::optional<int> upgradeSchema(QSqlDatabase& database, const std::vector<Migration>& migrations);

// Makes again, in one transaction, the tables and indexes that a file lacks
// (someone deleted them), as the migrations up to the file's version made
// them, so that the later migrations find every table they change. A new
// file, and one from a version after the last, are left alone. False when the
// schema cannot be read or a statement failed (the file is then unchanged).
bool remakeMissingSchema(QSqlDatabase& database, const std::vector<Migration>& migrations);

}  // namespace lajota::store
