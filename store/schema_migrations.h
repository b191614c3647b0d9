#pragma once

#include <vector>

#include "store/migration.h"

namespace lajota::store {

// The schema's migrations, oldest first. A new version adds a migration at the
// end; a released migration is never changed.
std::vector<Migration> schemaMigrations();

}  // namespace lajota::store
