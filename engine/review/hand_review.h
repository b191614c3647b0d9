#pragma once

#include <stop_token>
#include <vector>

#include "engine/players/hint.h"
#include "engine/players/sampling_player.h"
#include "engine/players/seat_view.h"
#include "engine/review/hand_history.h"
#include "engine/review/hand_replay.h"
#include "engine/review/move_rating.h"

namespace lajota {

// Deals each decision's chances are counted on. A decision whose cost lies
// within kCloseToThreshold points of a rating's threshold is counted again on
// kReviewCloseFactor times as many deals, so that the luck of the deals
// seldom moves a decision across a threshold, while the clear ones stay cheap.
inline constexpr int kReviewDeals = kHintDeals;
inline constexpr int kReviewCloseFactor = 4;
inline constexpr double kCloseToThreshold = 2.5;

// A decision of one seat in a replayed hand: what the seat knew when it chose
// and what it did.
struct DecisionPoint {
    // The replay step the decision made (its table before is step - 1).
    int step = 0;
    // What the seat could know at that moment, as a hint reads it.
    SeatView view;
    // The move made: its slot in view.ownHand() and side; slot 0 for a pass.
    Move played;
    Tile tile;  // the tile laid, as held; empty for a pass
    // The moves the seat could make; 0 when it had to pass.
    int movesOpen = 0;

    // A single move or a pass leaves nothing to choose: such a decision is
    // shown but does not count in the precision.
    bool forced() const { return movesOpen < 2; }
};

// A decision rated: the move Difícil would have made from the same view, the
// chance of winning the hand (the pair's, in pairs) of every move, all moves
// judged on the same deals, and the played move's cost against the best one.
struct RatedDecision {
    int step = 0;
    Move played;
    Tile tile;
    bool forced = false;
    // Difícil's move from the seat's view.
    Move suggested;
    // Chances 0..1, counted on hint.deals deals; a forced decision is not
    // counted (hint.deals == 0, chances 0).
    double playedChance = 0;
    double bestChance = 0;
    double suggestedChance = 0;
    // Percentage points: bestChance - playedChance, times 100; 0 when forced.
    double cost = 0;
    MoveRating rating = MoveRating::Good;
    // Every move open and its chance (Hint::moves, the suggested move first).
    Hint hint;
    // False when a stop cut the counting short: the figures then rest on
    // fewer deals and the rating is not to be shown.
    bool complete = true;
};

// The decisions of `seat` in the order they were made, forced ones included.
std::vector<DecisionPoint> decisionsOf(const HandReplay& replay, int seat);
std::vector<DecisionPoint> decisionsOf(const HandHistory& history, int seat);

// Rates one decision. Pure and deterministic: every generator is seeded from
// the decision's view, no table's random source is drawn from, and nothing is
// shared, so several decisions may be rated at once on different threads and
// the same decision always gives the same rating.
RatedDecision rateDecision(const DecisionPoint& decision, std::stop_token stop = {},
                           int deals = kReviewDeals);
// The same with the Difícil to ask given: one advisor shared by the threads
// that rate a hand works out the chances of winning a match in pairs once,
// where each call of the form above works them out again. The advisor must
// be Difícil as it plays (default options) for the ratings to be the review's.
// `closeFactor` 1 counts every decision on `deals` deals alone.
RatedDecision rateDecision(const DecisionPoint& decision, const SamplingPlayer& advisor,
                           std::stop_token stop = {}, int deals = kReviewDeals,
                           int closeFactor = kReviewCloseFactor);

// The precision of a set of rated decisions: over the counted ones (not
// forced), the mean of ratingScore (a good move 1, an inaccurate one 0.5, a
// mistake 0), as a percentage; 100 when none counts.
struct ReviewSummary {
    int decisions = 0;  // all, forced ones included
    int counted = 0;    // not forced
    int good = 0;
    int inaccurate = 0;
    int mistakes = 0;
    double precision = 100;  // 0..100
    double meanCost = 0;     // percentage points per counted decision
};

ReviewSummary summarize(const std::vector<RatedDecision>& rated);

}  // namespace lajota
