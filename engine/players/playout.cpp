#include "engine/players/playout.h"

#include "engine/players/fast_ladder.h"
#include "engine/rules/moves.h"

namespace lajota {

HandOutcome playOut(Position& position, const RuleSet& rules, int lastMover) {
    if (wentOut(position, lastMover)) return goingOutOutcome(position, rules, lastMover);
    if (handClosed(position)) return closedOutcome(position, rules);
    for (;;) {
        const int seat = position.toMove;
        const Move move = fastLadderMove(position, rules, seat);
        if (move.isPass()) {
            applyPass(position, rules, seat);
            if (handClosed(position)) return closedOutcome(position, rules);
        } else {
            applyMove(position, rules, seat, move);
            if (wentOut(position, seat)) return goingOutOutcome(position, rules, seat);
        }
    }
}

}  // namespace lajota
