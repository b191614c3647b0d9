#include "engine/players/hint.h"

#include <algorithm>

#include "engine/players/deal_sampler.h"
#include "engine/players/playable_moves.h"
#include "engine/players/playout.h"
#include "engine/players/weighted_deals.h"
#include "engine/random_source.h"

namespace lajota {

namespace {

// FNV-1a, one value at a time.
class ViewHash {
public:
    void add(int value) {
        for (int shift = 0; shift < 32; shift += 8) {
            m_hash ^= (static_cast<std::uint32_t>(value) >> shift) & 0xffu;
            m_hash *= 16777619u;
        }
    }
    std::uint32_t value() const { return m_hash; }

private:
    std::uint32_t m_hash = 2166136261u;
};

// Whether the side of `seat` won the hand on this deal after `move` (a pass
// when the move is one).
bool sideWins(const Position& deal, const RuleSet& rules, int seat, Move move) {
    Position played = deal;
    if (move.isPass()) {
        applyPass(played, rules, seat);
    } else {
        applyMove(played, rules, seat, move);
    }
    return playOut(played, rules, seat).winners[seat];
}

}  // namespace

std::uint32_t viewSeed(const SeatView& view) {
    ViewHash hash;
    hash.add(view.seat());
    const RuleSet& rules = view.rules();
    hash.add(rules.pairs);
    hash.add(rules.scoring);
    hash.add(rules.startRule);
    hash.add(rules.pointsLimit);
    hash.add(rules.clockwise);
    hash.add(rules.closeOnlyNatural);
    for (int seat = 0; seat < kSeats; ++seat) {
        hash.add(view.scores()[seat]);
        hash.add(view.handSize(seat));
        hash.add(view.lacks(seat).bits());
    }
    // The tiles held, whatever their order and way round in the hand.
    std::uint32_t held = 0;
    for (const Tile& tile : view.ownHand()) {
        if (!tile.empty()) held |= 1u << canonicalIndex(tile);
    }
    hash.add(static_cast<int>(held));
    for (int index = 0; index < kTilesInSet; ++index) hash.add(view.laidBy(index));
    hash.add(view.endA());
    hash.add(view.endB());
    hash.add(view.tilesOnTable());
    hash.add(view.passesInRow());
    hash.add(view.opener().value_or(-1));
    hash.add(view.firstHand());
    hash.add(view.toMove());
    return hash.value();
}

Hint hintFor(const SeatView& view, const SamplingPlayer& advisor, int deals, std::stop_token stop) {
    const RuleSet& rules = view.rules();
    const int seat = view.seat();
    const std::uint32_t seed = viewSeed(view);

    Hint hint;
    {
        // The advisor draws from a generator of the hint's own.
        SeededRandom advisorRandom(seed);
        const Decision decision = advisor.decide(view, advisorRandom);
        hint.suggested = decision.decided() ? decision.move : decision.thinking(stop);
    }

    const Position open = view.openPosition();
    const MoveList moves = playableMoves(open, rules, seat);
    if (moves.empty()) {
        hint.moves[0].move = Move{};
        hint.count = 1;
    } else {
        for (const Move& move : moves) hint.moves[hint.count++].move = move;
    }

    const DealSampler sampler(view);
    std::array<int, 2 * kTilesPerHand> wins{};
    // A generator apart from the advisor's, so that the chances do not hang
    // on the deals it looked at. The deals are weighed as the advisor weighs
    // them, by what the other seats' plays tell of their hands.
    SeededRandom random(seed ^ 0x9e3779b9u);
    Position deal = open;
    if (sampler.possible()) {
        const SamplingOptions& options = advisor.options();
        WeightedDeals weighted(view, sampler, options.playModel, options.readsPlays, random, deal);
        // As for the advisor, at most four times the deals are dealt.
        const long mostDealt = WeightedDeals::kPilotDeals + 4L * deals;
        while (hint.deals < deals && weighted.dealt() < mostDealt && !stop.stop_requested()) {
            const int copies = std::min(weighted.next(deal, random), deals - hint.deals);
            if (copies == 0) continue;
            for (int k = 0; k < hint.count; ++k) {
                if (sideWins(deal, rules, seat, hint.moves[k].move)) wins[k] += copies;
            }
            hint.deals += copies;
        }
    }
    for (int k = 0; k < hint.count; ++k) {
        hint.moves[k].winChance = hint.deals > 0 ? static_cast<double>(wins[k]) / hint.deals : 0;
    }
    // The suggested move first, the others by their chance.
    auto* first = hint.moves.begin();
    auto* last = first + hint.count;
    auto* suggested =
        std::find_if(first, last, [&](const MoveChance& m) { return m.move == hint.suggested; });
    if (suggested != last) std::iter_swap(first, suggested);
    std::stable_sort(first + 1, last, [](const MoveChance& a, const MoveChance& b) {
        return a.winChance > b.winChance;
    });
    return hint;
}

}  // namespace lajota
