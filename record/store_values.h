#pragma once

#include "engine/rules/hand_outcome.h"
#include "engine/settings_values.h"
#include "store/hand_ending.h"
#include "store/hand_row.h"
#include "store/match_rules.h"
#include "store/seats.h"

namespace lajota::record {

// The engine's values in the store's terms. Texts are UTF-8 on the engine's side.
store::MatchRules matchRulesOf(const SettingsValues& settings);
store::SeatNames seatNamesOf(const SeatNames& names);
store::HandEnding handEndingOf(HandEnd kind);
// And back, for what is read from the store.
HandEnd handEndOf(store::HandEnding ending);
SeatNames seatNamesOf(const store::SeatNames& seats);
// How a recorded hand ended: its kind, the seat it names (none on a tie) and
// its points. Which seats scored is not kept.
HandOutcome outcomeOfRow(const store::HandRow& hand);

// Whether the seat is on the human's side: the human, or his partner in pairs.
bool onHumanSide(int seat, bool pairs);

}  // namespace lajota::record
