#pragma once

#include <ostream>
#include <vector>

#include "engine/review/hand_history.h"

namespace lajota::sim {

// What the review of a seat's decisions over many hands came to.
struct ReviewTotals {
    long long decisions = 0;  // forced ones included
    long long counted = 0;
    long long good = 0;
    long long inaccurate = 0;
    long long mistakes = 0;
    // Over the counted decisions: the precision score (0..1) and the cost
    // (percentage points), summed and summed squared.
    double score = 0;
    double scoreSquares = 0;
    double cost = 0;
    double costSquares = 0;
    long long brokenHands = 0;  // histories that could not be replayed
};

// Rates every decision of `seat` in these hands as the review of a hand
// does, on `threads` threads; the totals do not hang on their number.
ReviewTotals reviewHands(const std::vector<HandHistory>& hands, int seat, int deals, int threads);

// The review's lines of the summary: the precision and the mean cost per
// counted decision, each with its 95 % interval.
void printReview(std::ostream& out, const ReviewTotals& totals, int seat);

}  // namespace lajota::sim
