#pragma once

#include <QtGlobal>
#include <optional>
#include <stop_token>

#include "engine/players/sampling_player.h"
#include "engine/review/hand_history.h"
#include "engine/review/hand_review.h"

namespace lajota::record {

// The human's rated decisions in one hand as the statistics keep them: how
// many counted (a forced one does not) and their score, each good move 1, an
// inaccurate one 0.5, a mistake 0.
struct HandRating {
    int decisions = 0;
    double score = 0;

    friend bool operator==(const HandRating&, const HandRating&) = default;
};

// Rates every decision of `seat` in the hand against `advisor` (Difícil as it
// plays; one advisor shared by every hand saves working out its tables of a
// match in pairs again), each on `deals` deals; nothing when the stop cut a
// rating short or the history cannot be replayed. Deterministic; a hand
// takes a fraction of a second of one core at the full deals.
std::optional<HandRating> rateHand(const HandHistory& history, int seat,
                                   const SamplingPlayer& advisor, std::stop_token stop = {},
                                   int deals = kReviewDeals);

// Where the statistics recorder sends each finished hand of the match of
// `matchKey` to be rated. The rating is to come back through
// StatisticsRecorder::handRated, on the recorder's thread, whenever it is
// ready; one that never comes leaves the match's precision unknown.
class HandRatingQueue {
public:
    virtual ~HandRatingQueue() = default;
    virtual void rate(qint64 matchKey, HandHistory history) = 0;
};

}  // namespace lajota::record
