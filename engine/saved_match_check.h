#pragma once

#include <string>

#include "engine/saved_match_state.h"

namespace lajota {

// What makes the state one that no match could have reached, or an empty text
// when it is consistent: settings out of their ranges; a tile missing, twice
// or in the wrong place (the 28 are each in exactly one hand, pile position
// or table place); hands not compacted or not dealt as the picking order
// deals them; counts of the chain, the passes or the picks that do not match;
// a seat, slot, pip value or end layout out of range; the human to play with
// neither a move nor the pass offered; a random source state the seeded
// generator would not take (SeededRandom::isState).
std::string savedMatchProblem(const SavedMatchState& state);

}  // namespace lajota
