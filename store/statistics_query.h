#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include "store/player_statistics.h"

namespace lajota::store {

// The statistics of one name, counted by SQL over the rows of the hands and
// matches tables, all read from one snapshot. A query that fails leaves its
// figures at zero.
PlayerStatistics queryStatistics(QSqlDatabase database, const QString& name);

// Every name found in the hands and matches tables, the most recently seen first.
QStringList queryPlayerNames(const QSqlDatabase& database);

}  // namespace lajota::store
