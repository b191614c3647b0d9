#pragma once

#include <string>

#include "engine/game_state.h"
#include "engine/settings_values.h"

namespace lajota {

// The moments a match can be saved at and restored to.
enum class SavedPhase {
    HumanPicking,  // the human picks his tiles from the pile
    HumanToPlay,   // the human opens, plays or passes
    BetweenHands,  // a hand has been settled; the next one is dealt on going on
};

// Everything a match needs to go on exactly as it would have: the settings it
// is played with, the whole table, the conductor's own flags, and the random
// source's state. The counts a position derives from its hands and table tiles
// are recomputed, and what a new deal overwrites is left empty, so two states
// of the same moment compare equal.
struct SavedMatchState {
    SettingsValues settings;
    SavedPhase phase = SavedPhase::HumanPicking;
    EstadoJogo table;
    bool newGameEnabled = false;  // the "Novo Jogo |" command
    bool passOffered = false;     // the "Passar a vez" command
    std::string random;           // RandomSource::saveState

    friend bool operator==(const SavedMatchState&, const SavedMatchState&) = default;
};

}  // namespace lajota
