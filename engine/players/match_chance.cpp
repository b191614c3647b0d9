#include "engine/players/match_chance.h"

#include <algorithm>

#include "engine/players/playout.h"
#include "engine/random_source.h"
#include "engine/rules/computer_choice.h"
#include "engine/rules/deal_rules.h"
#include "engine/rules/moves.h"

namespace lajota {

namespace {

// Deals behind each table: enough that the chances move by well under a hundredth.
constexpr int kMeasuredHands = 20000;
constexpr unsigned kMeasureSeed = 20261224;

}  // namespace

HandPointsShares ladderHandPoints(const RuleSet& rules, int hands, unsigned seed) {
    RuleSet pairs = rules;
    pairs.pairs = true;
    SeededRandom random(seed);
    std::vector<long long> wins;
    long long tied = 0;
    long long played = 0;
    while (played < hands) {
        const std::array<Hand, kSeats> dealt = handsInPileOrder(shufflePile(random));
        if (tooManyDoubles(dealt)) continue;  // dealt again at the table too
        Position position = positionWithHands(dealt);
        // The holder of the 6:6 opens with it, as in a match's first hand.
        const int holder = holderOf(dealt, Tile::fromPips(6, 6)).value_or(0);
        position.opener = holder;
        position.firstHand = true;
        position.toMove = holder;
        applyMove(position, pairs, holder, chooseMove(position, pairs, holder));
        const HandOutcome outcome = playOut(position, pairs, holder);
        ++played;
        if (outcome.points <= 0 || !outcome.seat) {
            ++tied;
            continue;
        }
        if (static_cast<int>(wins.size()) <= outcome.points) {
            wins.resize(static_cast<std::size_t>(outcome.points) + 1, 0);
        }
        ++wins[static_cast<std::size_t>(outcome.points)];
    }
    HandPointsShares shares;
    shares.tied = static_cast<double>(tied) / static_cast<double>(played);
    shares.winByPoints.resize(wins.size(), 0);
    // Either pair wins a hand alike: each count is split between the two.
    for (std::size_t g = 1; g < wins.size(); ++g) {
        shares.winByPoints[g] = static_cast<double>(wins[g]) / (2.0 * static_cast<double>(played));
    }
    return shares;
}

MatchChance::MatchChance(int pointsLimit, const HandPointsShares& shares)
    : m_limit(std::max(1, pointsLimit)),
      m_chance(static_cast<std::size_t>(m_limit) * static_cast<std::size_t>(m_limit), 0.5) {
    // From the scores nearest the limit down: a hand moves one pair up by its
    // points or, tied, leaves both where they are.
    const double decided = 1.0 - std::min(shares.tied, 0.999);
    for (int ours = m_limit - 1; ours >= 0; --ours) {
        for (int theirs = m_limit - 1; theirs >= 0; --theirs) {
            double sum = 0;
            for (std::size_t g = 1; g < shares.winByPoints.size(); ++g) {
                const double share = shares.winByPoints[g];
                if (share <= 0) continue;
                const int points = static_cast<int>(g);
                sum +=
                    share * (ofWinning(ours + points, theirs) + ofWinning(ours, theirs + points));
            }
            m_chance[static_cast<std::size_t>(ours * m_limit + theirs)] = sum / decided;
        }
    }
}

double MatchChance::ofWinning(int ours, int theirs) const {
    if (ours >= m_limit) return 1.0;
    if (theirs >= m_limit) return 0.0;
    return m_chance[static_cast<std::size_t>(std::max(0, ours) * m_limit + std::max(0, theirs))];
}

std::shared_ptr<const MatchChance> MatchChanceTable::forRules(const RuleSet& rules) {
    const std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& [known, chance] : m_known) {
        if (known == rules) return chance;
    }
    auto chance = std::make_shared<const MatchChance>(
        rules.pointsLimit, ladderHandPoints(rules, kMeasuredHands, kMeasureSeed));
    m_known.emplace_back(rules, chance);
    return chance;
}

}  // namespace lajota
