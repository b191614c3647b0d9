#pragma once

#include <QTemporaryDir>
#include <string>
#include <string_view>

#include "settings/settings_store.h"

namespace lajota::dialogs::testing {

// A settings store over three INI files of its own in a fresh temporary folder.
struct TemporaryStore {
    // What `stored` returns for a value that was never saved.
    static constexpr std::string_view kAbsent = "<absent>";

    TemporaryStore()
        : store(SettingsLocations::iniFiles(dir.filePath(QStringLiteral("machine.ini")),
                                            dir.filePath(QStringLiteral("user.ini")),
                                            dir.filePath(QStringLiteral("application.ini")))) {}

    std::string stored(SettingsKey key, std::string_view name) const {
        return store.LeValorReg(key, name, kAbsent);
    }

    QTemporaryDir dir;
    SettingsStore store;
};

}  // namespace lajota::dialogs::testing
