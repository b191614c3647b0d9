#pragma once

#include <array>
#include <string>

#include "engine/preferences.h"
#include "engine/rule_settings.h"

namespace lajota {

// The settings the game runs with, as plain values: the rules, the player's
// preferences and the stored names. The engine reads them; the settings store
// (settings/) loads and saves them, the windows edit them. The main window's
// place is not among them: the window and the store keep it apart.
struct SettingsValues : RuleSettings, Preferences {
    // Stored names: index 0 is "jog" (the human), 1..3 are "cpu1".."cpu3".
    std::array<std::string, 4> names{"", "Oraldo", "Lirena", "Ceniro"};

    friend bool operator==(const SettingsValues&, const SettingsValues&) = default;
};

}  // namespace lajota
