#include "engine/review/hand_review.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/players/playable_moves.h"

namespace lajota {

std::vector<DecisionPoint> decisionsOf(const HandReplay& replay, int seat) {
    std::vector<DecisionPoint> decisions;
    for (int i = 0; i < replay.stepCount(); ++i) {
        const ReplayStep& step = replay.step(i);
        if (step.seat != seat) continue;
        if (step.kind != ReplayStepKind::Played && step.kind != ReplayStepKind::Passed) continue;
        const GameState& before = step.before;
        SeatView view(before.table, replay.rules(), before.scores, seat, laidInOrder(before));
        const int open = playableMoves(view.openPosition(), replay.rules(), seat).count;
        decisions.push_back(DecisionPoint{i, std::move(view), step.move, step.tile, open});
    }
    return decisions;
}

std::vector<DecisionPoint> decisionsOf(const HandHistory& history, int seat) {
    return decisionsOf(HandReplay(history), seat);
}

namespace {

// The chance of the played move among the hint's: the same slot at the same
// side, or at either side when the hint has it at the other one only.
double chanceOf(const Hint& hint, Move played) {
    const auto* first = hint.moves.begin();
    const auto* last = first + hint.count;
    const auto* exact =
        std::find_if(first, last, [&](const MoveChance& m) { return m.move == played; });
    if (exact != last) return exact->winChance;
    double best = 0;
    for (const auto* m = first; m != last; ++m) {
        if (m->move.slot == played.slot) best = std::max(best, m->winChance);
    }
    return best;
}

bool closeToAThreshold(double cost) {
    return cost > 0 && (std::abs(cost - kGoodMostCost) < kCloseToThreshold ||
                        std::abs(cost - kInaccurateMostCost) < kCloseToThreshold);
}

// Every move's chance on `deals` deals, and the played move's cost and rating.
void countChances(RatedDecision& rated, const DecisionPoint& decision,
                  const SamplingPlayer& advisor, const std::stop_token& stop, int deals) {
    rated.hint = hintFor(decision.view, advisor, deals, stop);
    rated.complete = !stop.stop_requested();
    const Hint& hint = rated.hint;
    rated.suggested = hint.suggested;
    rated.suggestedChance = hint.suggestedChance();
    rated.bestChance = 0;
    for (int k = 0; k < hint.count; ++k) {
        rated.bestChance = std::max(rated.bestChance, hint.moves[k].winChance);
    }
    rated.playedChance = chanceOf(hint, decision.played);
    rated.cost = std::max(0.0, 100 * (rated.bestChance - rated.playedChance));
    rated.rating = ratingForCost(rated.cost);
}

}  // namespace

RatedDecision rateDecision(const DecisionPoint& decision, std::stop_token stop, int deals) {
    // Difícil as it plays at the table.
    return rateDecision(decision, SamplingPlayer(), std::move(stop), deals);
}

RatedDecision rateDecision(const DecisionPoint& decision, const SamplingPlayer& advisor,
                           std::stop_token stop, int deals, int closeFactor) {
    RatedDecision rated;
    rated.step = decision.step;
    rated.played = decision.played;
    rated.tile = decision.tile;
    rated.forced = decision.forced();
    if (rated.forced) {
        // Nothing to choose: the move made is the only one.
        rated.suggested = decision.played;
        rated.hint.suggested = decision.played;
        rated.hint.moves[0].move = decision.played;
        rated.hint.count = 1;
        return rated;
    }
    countChances(rated, decision, advisor, stop, deals);
    if (closeFactor > 1 && closeToAThreshold(rated.cost)) {
        countChances(rated, decision, advisor, stop, closeFactor * deals);
    }
    return rated;
}

ReviewSummary summarize(const std::vector<RatedDecision>& rated) {
    ReviewSummary summary;
    double score = 0;
    double cost = 0;
    for (const RatedDecision& r : rated) {
        ++summary.decisions;
        if (r.forced) continue;
        ++summary.counted;
        switch (r.rating) {
            case MoveRating::Good:
                ++summary.good;
                break;
            case MoveRating::Inaccurate:
                ++summary.inaccurate;
                break;
            case MoveRating::Mistake:
                ++summary.mistakes;
                break;
        }
        score += ratingScore(r.rating);
        cost += r.cost;
    }
    if (summary.counted > 0) {
        summary.precision = 100 * score / summary.counted;
        summary.meanCost = cost / summary.counted;
    }
    return summary;
}

}  // namespace lajota
