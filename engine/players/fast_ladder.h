#pragma once

#include "engine/rules/position.h"
#include "engine/rules/rule_set.h"

namespace lajota {

// The ladder's choice (chooseMove) for `seat`, move for move the same, but
// with what every candidate shares (the next seat's lacks, the values only
// this seat can still serve, the values it keeps) worked out once per turn.
// The playouts run it for every seat at every turn.
Move fastLadderMove(const Position& position, const RuleSet& rules, int seat);

}  // namespace lajota
