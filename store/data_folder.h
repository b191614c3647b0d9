#pragma once

#include <QString>

namespace lajota::store {

inline constexpr char kDatabaseFileName[] = "lajota.sqlite";
inline constexpr char kLockFileName[] = "lajota.lock";

// The per-user data folder the database and the lock live in, normally
// ~/.local/share/Quelvo/Lajota (the organisation and application names the
// program sets). The program uses the --settings-dir folder instead when given.
QString defaultDataFolder();

}  // namespace lajota::store
