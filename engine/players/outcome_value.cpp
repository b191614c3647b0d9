#include "engine/players/outcome_value.h"

#include <algorithm>

namespace lajota {

double outcomeValue(const HandOutcome& outcome, int seat, const RuleSet& rules,
                    const Scores& scores, double matchBonus) {
    if (outcome.points <= 0) return 0;
    int scorer = -1;
    for (int s = 0; s < kSeats && scorer < 0; ++s) {
        if (outcome.winners[s]) scorer = s;
    }
    if (scorer < 0) return 0;
    const int needed = std::max(1, rules.pointsLimit - scores[scorer]);
    double gain = std::min(outcome.points, needed);
    if (outcome.points >= needed) gain += matchBonus;
    return outcome.winners[seat] ? gain : -gain;
}

}  // namespace lajota
