#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/players/computer_level.h"
#include "engine/settings_values.h"

namespace lajota {

// The moments a match can be saved at and restored to.
enum class SavedPhase {
    HumanPicking,  // the human picks his tiles from the pile
    HumanToPlay,   // the human opens, plays or passes
    BetweenHands,  // a hand has been settled; the next one is dealt on going on
    TableToAct,    // between two of the table's own actions (a pick, a computer's move, ...)
};

// What the match held at the start of the current deal, just before the
// shuffle: everything the deal and the actions after it do not make again.
struct DealStart {
    SettingsValues settings;  // the rules, preferences and stored names played with
    SeatNames names{};
    Scores scores{};
    int handsPlayed = 0;
    std::optional<int> opener;
    bool firstHand = true;
    int nextOpener = 0;
    int toMove = 0;
    bool newGameEnabled = false;
    bool passOffered = false;
    // The level of each computer seat (entry 0 unused), and whether they were
    // given seat by seat rather than by NivelComputador.
    std::array<ComputerLevel, kSeats> levels{ComputerLevel::Normal, ComputerLevel::Normal,
                                             ComputerLevel::Normal, ComputerLevel::Normal};
    bool levelsBySeat = false;
    std::string random;  // RandomSource::saveState just before the shuffle

    friend bool operator==(const DealStart&, const DealStart&) = default;
};

// One action since the start of the deal, as it is replayed.
enum class ActionKind : std::uint8_t {
    Table,        // one of the table's own actions, other than a computer's move
    Computer,     // a computer seat's move: `slot` and `side`, slot 0 for a pass
    Pick,         // the human picks pile position `slot`
    TurnOver,     // the human turns over the tile of `slot`
    MoveInHand,   // the human moves the tile of `slot` over slot `to`
    Play,         // the human plays the tile of `slot` at `side`
    Drop,         // the human drops the tile of `slot` at `side`, or `outside`; `rearranged`
    Pass,         // the human passes
    Preferences,  // the preferences window gave choices[`to`]
    Rules,        // the new-game window was cancelled with choices[`to`]
};

struct RecordedAction {
    ActionKind kind = ActionKind::Table;
    std::int8_t slot = 0;
    std::int16_t to = 0;
    Side side = Side::A;
    bool outside = false;
    bool rearranged = false;

    friend bool operator==(const RecordedAction&, const RecordedAction&) = default;
};

// Everything a match needs to go on exactly as it would have. A state of
// version 2 holds the start of the deal and the actions since (with the
// settings the windows gave on the way); restoring replays them through the
// rules, so only a table that play reaches can come back. The rest (settings,
// phase, table, commands, random) is what the replay gives, or for version 1
// what the text held. The counts a position derives from its hands and table
// tiles are recomputed, and what a new deal overwrites is left empty, so two
// states of the same moment compare equal.
struct SavedMatchState {
    int version = 2;
    DealStart start;
    std::vector<RecordedAction> actions;
    std::vector<SettingsValues> choices;

    SettingsValues settings;
    SavedPhase phase = SavedPhase::HumanPicking;
    GameState table;
    bool newGameEnabled = false;  // the "Novo Jogo |" command
    bool passOffered = false;     // the "Passar a vez" command
    std::string random;           // RandomSource::saveState

    friend bool operator==(const SavedMatchState&, const SavedMatchState&) = default;
};

}  // namespace lajota
