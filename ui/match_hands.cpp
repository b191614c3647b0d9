#include "ui/match_hands.h"

#include "record/store_values.h"

namespace lajota {

dialogs::HandResults MatchHands::withHand(const HandOutcome& outcome, const SeatNames& names,
                                          bool pairs) const {
    dialogs::HandResults hands = m_hands;
    hands.push_back(dialogs::handResultOf(outcome, names, pairs));
    return hands;
}

void MatchHands::resume(const std::vector<store::HandRow>& recorded) {
    m_hands.clear();
    for (const store::HandRow& hand : recorded) {
        m_hands.push_back(dialogs::handResultOf(
            record::outcomeOfRow(hand), record::seatNamesOf(hand.seatNames), hand.rules.mode == 2));
    }
}

void MatchHands::handEnded(const HandEndRecord& hand) {
    m_hands.push_back(dialogs::handResultOf(hand.outcome, hand.names, hand.settings.TipoJogo == 2));
}

}  // namespace lajota
