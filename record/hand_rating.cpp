#include "record/hand_rating.h"

#include "engine/review/hand_replay.h"
#include "engine/review/move_rating.h"

namespace lajota::record {

std::optional<HandRating> rateHand(const HandHistory& history, int seat,
                                   const SamplingPlayer& advisor, std::stop_token stop, int deals) {
    const HandReplay replay(history);
    if (!replay.valid()) return std::nullopt;
    HandRating rating;
    for (const DecisionPoint& decision : decisionsOf(replay, seat)) {
        if (decision.forced()) continue;
        const RatedDecision rated = rateDecision(decision, advisor, stop, deals);
        if (!rated.complete || stop.stop_requested()) return std::nullopt;
        ++rating.decisions;
        rating.score += ratingScore(rated.rating);
    }
    return rating;
}

}  // namespace lajota::record
