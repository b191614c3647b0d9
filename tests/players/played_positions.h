#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/players/seat_view.h"
#include "engine/rules/match_outcome.h"
#include "engine/rules/position.h"
#include "engine/rules/rule_set.h"

namespace lajota::testing {

// A table met in a seeded hand, just before the seat to move decides.
struct PlayedPosition {
    Position position;
    RuleSet rules;
    Scores scores{};
    // The table tiles in the order laid, and the open values before each.
    std::vector<Tile> laid;
    std::vector<std::pair<int, int>> endsBefore;

    int seat() const { return position.toMove; }
    SeatView view() const { return SeatView(position, rules, scores, seat(), laid); }
};

// Every turn of `hands` hands dealt from `seed` under `rules`. Each seat lays
// the ladder's move or, one time in three, a random legal one, so that the
// passes pile up in many ways; the scores are random below the limit.
std::vector<PlayedPosition> playedPositions(const RuleSet& rules, std::uint32_t seed, int hands);

// The 48 combinations of the rule settings (individual or pairs, both scoring
// rules with their default limits, the three start rules, both directions,
// closing anywhere or only "no natural").
std::vector<RuleSet> everyRuleSet();

}  // namespace lajota::testing
