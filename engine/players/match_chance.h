#pragma once

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/rules/rule_set.h"

namespace lajota {

// How the hands of a match between two equal pairs fall: for each number of
// points, the share of hands in which a given pair wins that many; and the
// share of tied hands, which score nothing.
struct HandPointsShares {
    std::vector<double> winByPoints;  // index = points; index 0 unused
    double tied = 0;
};

// The shares measured over `hands` seeded deals played out by the ladder for
// all four seats under `rules` (played in pairs whatever the rules say).
HandPointsShares ladderHandPoints(const RuleSet& rules, int hands, unsigned seed);

// The chance that a pair wins the match from a given score against another pair
// of the same strength, each hand falling as `shares` says, to `pointsLimit`.
class MatchChance {
public:
    MatchChance(int pointsLimit, const HandPointsShares& shares);

    int pointsLimit() const { return m_limit; }
    // Our pair at `ours` against `theirs`; a pair at the limit has won.
    double ofWinning(int ours, int theirs) const;

private:
    int m_limit = 0;
    std::vector<double> m_chance;  // m_limit x m_limit, ours major
};

// The chances for each set of rules met, worked out once each (a few hundred
// thousand ladder moves) and shared; safe to ask from any thread.
class MatchChanceTable {
public:
    std::shared_ptr<const MatchChance> forRules(const RuleSet& rules);

private:
    std::mutex m_mutex;
    std::vector<std::pair<RuleSet, std::shared_ptr<const MatchChance>>> m_known;
};

}  // namespace lajota
