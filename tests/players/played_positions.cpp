#include "tests/players/played_positions.h"

#include "engine/random_source.h"
#include "engine/rules/computer_choice.h"
#include "engine/rules/deal_rules.h"
#include "engine/rules/moves.h"

namespace lajota::testing {

namespace {

Position dealtPosition(const RuleSet& rules, SeededRandom& random) {
    std::array<Hand, kSeats> hands{};
    do {
        hands = handsInPileOrder(shufflePile(random));
    } while (tooManyDoubles(hands));
    Position position = positionWithHands(hands);
    position.firstHand = random.uniform() < 0.3;
    if (position.firstHand || rules.startRule == 2) {
        position.opener = holderOf(hands, Tile('6', '6'));
    } else {
        position.opener = random.drawPosition(kSeats) - 1;
    }
    position.toMove = *position.opener;
    return position;
}

Scores randomScores(const RuleSet& rules, SeededRandom& random) {
    Scores scores{};
    for (int seat = 0; seat < kSeats; ++seat) {
        scores[seat] = random.drawPosition(rules.pointsLimit) - 1;
    }
    if (rules.pairs) {
        scores[2] = scores[0];
        scores[3] = scores[1];
    }
    return scores;
}

}  // namespace

std::vector<PlayedPosition> playedPositions(const RuleSet& rules, std::uint32_t seed, int hands) {
    std::vector<PlayedPosition> played;
    SeededRandom random(seed);
    for (int hand = 0; hand < hands; ++hand) {
        Position position = dealtPosition(rules, random);
        const Scores scores = randomScores(rules, random);
        std::vector<Tile> laid;
        std::vector<std::pair<int, int>> endsBefore;
        for (;;) {
            played.push_back(PlayedPosition{position, rules, scores, laid, endsBefore});
            const int seat = position.toMove;
            const MoveList moves = legalMoves(position, rules, seat);
            Move move = chooseMove(position, rules, seat);
            if (!moves.empty() && random.uniform() < 1.0 / 3) {
                move = moves.moves[random.drawPosition(moves.count) - 1];
            }
            if (move.isPass()) {
                applyPass(position, rules, seat);
                if (handClosed(position)) break;
            } else {
                endsBefore.emplace_back(position.endA, position.endB);
                laid.push_back(applyMove(position, rules, seat, move));
                if (wentOut(position, seat)) break;
            }
        }
    }
    return played;
}

std::vector<RuleSet> everyRuleSet() {
    std::vector<RuleSet> all;
    for (const bool pairs : {false, true}) {
        for (const int scoring : {1, 2}) {
            for (const int startRule : {1, 2, 3}) {
                for (const bool clockwise : {true, false}) {
                    for (const bool closeOnlyNatural : {true, false}) {
                        all.push_back(RuleSet{pairs, scoring, startRule, scoring == 1 ? 4 : 100,
                                              clockwise, closeOnlyNatural});
                    }
                }
            }
        }
    }
    return all;
}

}  // namespace lajota::testing
