#include "engine/players/sampling_player.h"

#include <algorithm>
#include <cmath>

#include "engine/players/deal_sampler.h"
#include "engine/players/move_race.h"
#include "engine/players/playable_moves.h"
#include "engine/players/playout.h"
#include "engine/players/weighted_deals.h"
#include "engine/rules/computer_choice.h"

namespace lajota {

namespace {

constexpr double kTwoTo32 = 4294967296.0;
// Means closer than this count as equal.
constexpr double kEqualValues = 1e-9;
// The race: the first look after this many deals, then one every so many; a
// move leaves it when it trails by more than this many standard errors.
constexpr int kFirstDrop = 200;
constexpr int kDropEvery = 100;
constexpr double kDropMargin = 3.5;
// Reading the table: at most this many deals dealt per deal wanted.
constexpr int kMostDealtPerDeal = 4;

}  // namespace

Decision SamplingPlayer::decide(const SeatView& view, RandomSource& tableRandom) const {
    const Position position = view.openPosition();
    const int seat = view.seat();
    const MoveList moves = playableMoves(position, view.rules(), seat);
    // A pass (or the lead of an opener without the obliged tile), the last tile
    // (any way it is laid, it goes out and wins the hand) and a single move.
    if (moves.empty() || position.handSize[seat] == 1) {
        return Decision{chooseMove(position, view.rules(), seat), {}};
    }
    if (moves.count == 1) return Decision{moves.moves[0], {}};

    const auto seed = static_cast<std::uint32_t>(tableRandom.uniform() * kTwoTo32);
    return Decision{Move{}, [player = *this, view, seed](std::stop_token stop) {
                        return player.think(view, seed, stop);
                    }};
}

SamplingPlayer::Estimates SamplingPlayer::estimate(const SeatView& view, std::uint32_t seed,
                                                   std::stop_token stop) const {
    const RuleSet& rules = view.rules();
    const int seat = view.seat();
    const Position open = view.openPosition();
    const MoveList moves = playableMoves(open, rules, seat);

    Estimates estimates;
    estimates.count = moves.count;
    for (int k = 0; k < moves.count; ++k) {
        estimates.moves[k].move = moves.moves[k];
        estimates.moves[k].blocks = blocksTheGame(open, seat, moves.moves[k]);
    }
    const DealSampler sampler(view);
    if (!sampler.possible() || moves.empty()) {
        for (int k = 0; k < moves.count; ++k) estimates.moves[k].winsEveryDeal = false;
        return estimates;
    }

    const double bonus = m_options.matchBonusShare * rules.pointsLimit;
    std::shared_ptr<const MatchChance> chance;
    if (rules.pairs) chance = m_matchChances->forRules(rules);
    MoveRace race(moves.count);
    std::array<bool, MoveRace::kMostMoves> keep{};
    std::array<double, MoveRace::kMostMoves> worth{};
    SeededRandom random(seed);
    Position deal = open;
    WeightedDeals deals(view, sampler, m_options.playModel, m_options.readsPlays, random, deal);
    // Deals so unlikely that few count are not dealt on for ever.
    const long mostDealt =
        WeightedDeals::kPilotDeals + static_cast<long>(kMostDealtPerDeal) * m_options.samples;
    double squaredCopies = 0;
    int nextDrop = kFirstDrop;
    while (estimates.deals < m_options.samples && !stop.stop_requested() &&
           deals.dealt() < mostDealt) {
        // The budget counts deals with their repeats; the last one counts
        // only as often as the budget has room for.
        const int copies = std::min(deals.next(deal, random), m_options.samples - estimates.deals);
        if (copies == 0) continue;
        for (int k = 0; k < moves.count; ++k) {
            if (!race.running(k)) continue;
            Position played = deal;
            applyMove(played, rules, seat, moves.moves[k]);
            const HandOutcome outcome = playOut(played, rules, seat);
            worth[k] = chance ? matchChanceGain(outcome, seat, view.scores(), *chance)
                              : outcomeValue(outcome, seat, rules, view.scores(), bonus);
            if (!outcome.winners[seat]) estimates.moves[k].winsEveryDeal = false;
        }
        race.record(worth, copies);
        estimates.deals += copies;
        ++estimates.distinct;
        squaredCopies += static_cast<double>(copies) * copies;
        // Now and then the moves clearly behind leave the race; a blocking
        // move that has won every deal stays, as it may be a sure win. Deals
        // counted more than once widen the margin by as much as they narrow
        // the standard error.
        if (m_options.dropTrailing && estimates.deals >= nextDrop) {
            nextDrop = (estimates.deals / kDropEvery + 1) * kDropEvery;
            for (int k = 0; k < moves.count; ++k) {
                keep[k] = estimates.moves[k].blocks && estimates.moves[k].winsEveryDeal;
            }
            const double margin = kDropMargin * std::sqrt(squaredCopies / estimates.deals);
            if (race.dropTrailing(margin, keep) == 1) break;
        }
    }
    estimates.dealt = static_cast<int>(deals.dealt());
    if (squaredCopies > 0) {
        estimates.effectiveDeals =
            static_cast<double>(estimates.deals) * estimates.deals / squaredCopies;
    }
    for (int k = 0; k < moves.count; ++k) {
        MoveEstimate& e = estimates.moves[k];
        e.value = race.mean(k);
        e.inRace = race.running(k);
        if (estimates.deals == 0) e.winsEveryDeal = false;
    }
    return estimates;
}

Move SamplingPlayer::think(const SeatView& view, std::uint32_t seed, std::stop_token stop) const {
    const Estimates estimates = estimate(view, seed, stop);
    const Move ladder = chooseMove(view.openPosition(), view.rules(), view.seat());
    if (estimates.deals == 0) return ladder;

    // A sure win by blocking the game comes first; otherwise the best mean.
    bool sureBlockFound = false;
    for (int k = 0; k < estimates.count; ++k) {
        const MoveEstimate& e = estimates.moves[k];
        if (e.inRace && e.blocks && e.winsEveryDeal) sureBlockFound = true;
    }
    int best = -1;
    for (int k = 0; k < estimates.count; ++k) {
        const MoveEstimate& e = estimates.moves[k];
        if (!e.inRace) continue;
        if (sureBlockFound && !(e.blocks && e.winsEveryDeal)) continue;
        if (best < 0 || e.value > estimates.moves[best].value + kEqualValues) {
            best = k;
        } else if (e.value > estimates.moves[best].value - kEqualValues && e.move == ladder) {
            // Among equal means the ladder's own choice.
            best = k;
        }
    }
    return estimates.moves[best].move;
}

}  // namespace lajota
