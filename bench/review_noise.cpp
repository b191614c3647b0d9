// How much the review's ratings move with the deals they are counted on: the
// human seat's decisions of seeded matches rated on the review's deals and on
// many more, the cost's difference and how often the rating changes.
//   review_noise [POLICY [MATCHES [DEALS [REFERENCE_DEALS [CLOSE_FACTOR]]]]]
// POLICY is ladder, facil or dificil (the human seat's player).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/review/hand_review.h"
#include "engine/run_table.h"
#include "tools/sim/human_policy.h"
#include "tools/sim/sim_table.h"

namespace lajota {
namespace {

class HandHistories final : public TableEvents {
public:
    std::vector<HandHistory> hands;
    void handEnded(const HandEndRecord& hand) override {
        if (const auto& history = hand.history.history()) hands.push_back(*history);
    }
};

std::vector<HandHistory> playedHands(sim::HumanPolicy policy, int matches, std::uint32_t seed) {
    sim::SimTable table(matches);
    SeededRandom random(seed);
    SeededRandom humanRandom(seed ^ 0x9e3779b9u);
    Game game(table, random, SettingsValues{});
    game.addListener(table);
    HandHistories histories;
    game.keepHistory();
    game.addListener(histories);
    sim::HumanPlayer human(policy, humanRandom);
    driven(game, game.start());
    while (game.phase() != Phase::Finished) {
        if (!driven(game, human.act(game))) break;
    }
    return histories.hands;
}

double quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::max(1.0, std::ceil(q * values.size()))) - 1;
    return values[std::min(rank, values.size() - 1)];
}

}  // namespace
}  // namespace lajota

int main(int argc, char** argv) {
    using namespace lajota;
    const std::string policyName = argc > 1 ? argv[1] : "dificil";
    const int matches = argc > 2 ? std::atoi(argv[2]) : 10;
    const int deals = argc > 3 ? std::atoi(argv[3]) : kReviewDeals;
    const int reference = argc > 4 ? std::atoi(argv[4]) : 16 * kReviewDeals;
    // The review's own recount near the thresholds, unless told 1.
    const int closeFactor = argc > 5 ? std::atoi(argv[5]) : kReviewCloseFactor;
    const sim::HumanPolicy policy = policyName == "ladder"  ? sim::HumanPolicy::Ladder
                                    : policyName == "facil" ? sim::HumanPolicy::Facil
                                                            : sim::HumanPolicy::Dificil;
    const SamplingPlayer advisor;
    std::vector<double> differences;
    int counted = 0, changed = 0, suggestedPlayed = 0, costlyAsSuggested = 0;
    std::array<int, 3> ratings{}, referenceRatings{};
    for (const HandHistory& hand : playedHands(policy, matches, 1)) {
        for (const DecisionPoint& d : decisionsOf(hand, kHuman)) {
            if (d.forced()) continue;
            const RatedDecision a = rateDecision(d, advisor, {}, deals, closeFactor);
            const RatedDecision b = rateDecision(d, advisor, {}, reference, 1);
            ++counted;
            differences.push_back(std::fabs(a.cost - b.cost));
            changed += a.rating != b.rating ? 1 : 0;
            ++ratings[static_cast<int>(a.rating)];
            ++referenceRatings[static_cast<int>(b.rating)];
            if (a.played == a.suggested) {
                ++suggestedPlayed;
                if (b.cost > kGoodMostCost) ++costlyAsSuggested;
            }
        }
    }
    std::printf("%s, %d matches: %d counted decisions\n", policyName.c_str(), matches, counted);
    std::printf("cost on %d deals against %d: |difference| mean %.2f, median %.2f, p90 %.2f, "
                "p99 %.2f points\n",
                deals, reference,
                differences.empty() ? 0.0
                                    : [&] {
                                          double s = 0;
                                          for (double v : differences) s += v;
                                          return s / differences.size();
                                      }(),
                quantile(differences, 0.5), quantile(differences, 0.9),
                quantile(differences, 0.99));
    std::printf("rating changed in %d of %d (%.1f %%)\n", changed, counted,
                counted ? 100.0 * changed / counted : 0.0);
    std::printf("ratings on %d deals: good %d, inaccurate %d, mistake %d\n", deals, ratings[0],
                ratings[1], ratings[2]);
    std::printf("ratings on %d deals: good %d, inaccurate %d, mistake %d\n", reference,
                referenceRatings[0], referenceRatings[1], referenceRatings[2]);
    std::printf("played the suggested move: %d; of them costing over 2 points on %d deals: %d\n",
                suggestedPlayed, reference, costlyAsSuggested);
    return 0;
}
