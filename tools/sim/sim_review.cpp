#include "tools/sim/sim_review.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iomanip>
#include <thread>

#include "engine/review/hand_review.h"

namespace lajota::sim {

namespace {

// A mean and its 95 % interval by the normal approximation.
struct MeanInterval {
    double mean = 0;
    double low = 0;
    double high = 0;
};

MeanInterval meanInterval(double sum, double squares, long long count) {
    if (count <= 0) return {};
    const double n = static_cast<double>(count);
    const double mean = sum / n;
    const double variance = count > 1 ? std::max(0.0, (squares - n * mean * mean) / (n - 1)) : 0;
    const double half = 1.959963984540054 * std::sqrt(variance / n);
    return {mean, mean - half, mean + half};
}

}  // namespace

ReviewTotals reviewHands(const std::vector<HandHistory>& hands, int seat, int deals, int threads) {
    std::vector<DecisionPoint> decisions;
    ReviewTotals totals;
    for (const HandHistory& hand : hands) {
        const HandReplay replay(hand);
        if (!replay.valid()) ++totals.brokenHands;
        for (DecisionPoint& d : decisionsOf(replay, seat)) decisions.push_back(std::move(d));
    }
    std::vector<RatedDecision> rated(decisions.size());
    // One Difícil for all, so that the chances of winning a match are worked
    // out once per rule set.
    const SamplingPlayer advisor;
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i; (i = next++) < decisions.size();) {
            rated[i] = rateDecision(decisions[i], advisor, {}, deals);
        }
    };
    {
        std::vector<std::jthread> workers;
        for (int t = 1; t < threads; ++t) workers.emplace_back(work);
        work();
    }
    // Summed in the decisions' order, so that the figures are the same on any
    // number of threads.
    for (const RatedDecision& r : rated) {
        ++totals.decisions;
        if (r.forced) continue;
        ++totals.counted;
        totals.good += r.rating == MoveRating::Good ? 1 : 0;
        totals.inaccurate += r.rating == MoveRating::Inaccurate ? 1 : 0;
        totals.mistakes += r.rating == MoveRating::Mistake ? 1 : 0;
        const double score = ratingScore(r.rating);
        totals.score += score;
        totals.scoreSquares += score * score;
        totals.cost += r.cost;
        totals.costSquares += r.cost * r.cost;
    }
    return totals;
}

void printReview(std::ostream& out, const ReviewTotals& totals, int seat) {
    out << "review of seat " << seat << ": " << totals.decisions << " decisions, " << totals.counted
        << " counted, " << totals.decisions - totals.counted << " forced\n";
    out << "review ratings: Boa jogada " << totals.good << ", Imprecisa " << totals.inaccurate
        << ", Erro " << totals.mistakes << '\n';
    const MeanInterval precision = meanInterval(totals.score, totals.scoreSquares, totals.counted);
    out << std::fixed << std::setprecision(1)
        << "review precision (95 % interval): " << 100 * precision.mean << " % ["
        << 100 * precision.low << ", " << 100 * precision.high << "]\n";
    const MeanInterval cost = meanInterval(totals.cost, totals.costSquares, totals.counted);
    out << std::setprecision(2)
        << "review mean cost per counted decision (95 % interval): " << cost.mean << " points ["
        << cost.low << ", " << cost.high << "]\n";
    if (totals.brokenHands > 0) {
        out << "review: " << totals.brokenHands << " hands could not be replayed\n";
    }
}

}  // namespace lajota::sim
