#pragma once

#include "engine/settings_values.h"
#include "settings/window_place_values.h"

namespace lajota {

// Every value the settings store keeps: the game's settings and the main
// window's place. The settings table names each of its fields.
struct StoredSettings : SettingsValues, WindowPlace {
    friend bool operator==(const StoredSettings&, const StoredSettings&) = default;
};

}  // namespace lajota
