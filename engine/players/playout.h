#pragma once

#include "engine/rules/hand_outcome.h"
#include "engine/rules/position.h"
#include "engine/rules/rule_set.h"

namespace lajota {

// Plays the hand out from `position`, every seat by the fixed ladder (fastLadderMove), until a
// seat goes out or the game is closed, and returns how it ends. `lastMover` is
// the seat that made the last move (its going out is looked at first). Works
// on the position in place and allocates nothing.
HandOutcome playOut(Position& position, const RuleSet& rules, int lastMover);

}  // namespace lajota
