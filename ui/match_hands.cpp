#include "ui/match_hands.h"

#include "record/store_values.h"

namespace lajota {

dialogs::HandResults MatchHands::withHand(const HandOutcome& outcome, const SeatNames& names,
                                          bool pairs) const {
    dialogs::HandResults hands = m_hands;
    hands.push_back(dialogs::handResultOf(outcome, names, pairs));
    return hands;
}

const HandHistory* MatchHands::historyOf(int index) const {
    if (index < 0 || index >= static_cast<int>(m_histories.size())) return nullptr;
    const std::optional<HandHistory>& history = m_histories[static_cast<std::size_t>(index)];
    return history ? &*history : nullptr;
}

void MatchHands::resume(const std::vector<store::HandRow>& recorded) {
    m_hands.clear();
    m_histories.assign(recorded.size(), std::nullopt);
    for (const store::HandRow& hand : recorded) {
        m_hands.push_back(dialogs::handResultOf(
            record::outcomeOfRow(hand), record::seatNamesOf(hand.seatNames), hand.rules.mode == 2));
    }
}

void MatchHands::handEnded(const HandEndRecord& hand) {
    m_hands.push_back(dialogs::handResultOf(hand.outcome, hand.names, hand.settings.TipoJogo == 2));
    m_histories.push_back(hand.history.history());
}

}  // namespace lajota
