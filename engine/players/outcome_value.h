#pragma once

#include "engine/players/match_chance.h"
#include "engine/rules/hand_outcome.h"
#include "engine/rules/match_outcome.h"
#include "engine/rules/rule_set.h"

namespace lajota {

// What the end of a hand is worth to the side of `seat` (in pairs the pair,
// otherwise the seat alone): the points its side gains, minus the points the
// side that scores against it gains; a tied count is worth nothing.
//
// Near the limit the size of a win counts less than the win itself: a side's
// points count only up to what it still needs to reach the limit, and
// reaching it (winning the match) is worth `matchBonus` more. So a side one
// point short values every win alike, and a hand that would let the other side
// reach the limit weighs on the choice as a whole match lost, however small.
double outcomeValue(const HandOutcome& outcome, int seat, const RuleSet& rules,
                    const Scores& scores, double matchBonus);

// In pairs: how much the end of a hand raises (or lowers) the chance that the
// pair of `seat` wins the match, from the scores before it.
double matchChanceGain(const HandOutcome& outcome, int seat, const Scores& scores,
                       const MatchChance& chance);

// The bonus for reaching the limit as a share of the limit: half a match's
// worth of points (2 under the going-out rule to 4, 50 under the pip count to 100).
inline constexpr double kMatchBonusShare = 0.5;

}  // namespace lajota
