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

double matchChanceGain(const HandOutcome& outcome, int seat, const Scores& scores,
                       const MatchChance& chance) {
    // A tie names no seat and scores nothing.
    if (outcome.points <= 0 || !outcome.seat) return 0;
    const int ours = scores[seat];
    const int theirs = scores[nextSeat(seat, true)];
    const double before = chance.ofWinning(ours, theirs);
    if (outcome.winners[seat]) return chance.ofWinning(ours + outcome.points, theirs) - before;
    return chance.ofWinning(ours, theirs + outcome.points) - before;
}

}  // namespace lajota
