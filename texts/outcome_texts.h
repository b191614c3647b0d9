#pragma once

#include <string>

#include "engine/rules/hand_outcome.h"
#include "engine/rules/rule_set.h"

namespace lajota {

// "Jogador e Lirena": the names of the seat's pair.
std::string pairName(const SeatNames& names, int seat);

// The text of the message box that announces the outcome.
std::string outcomeMessage(const HandOutcome& outcome, const RuleSet& rules,
                           const SeatNames& names);

}  // namespace lajota
