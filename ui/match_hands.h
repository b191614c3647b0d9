#pragma once

#include <optional>
#include <vector>

#include "engine/table_events.h"
#include "store/hand_row.h"
#include "ui/dialogs/hand_result.h"

namespace lajota {

// The hands of the match in play as its score sheet lists them: emptied when
// a match starts, a line added as each hand ends. A resumed match starts from
// the hands recorded for it. Each hand that ends while the game keeps the
// history of its deals keeps its history too, for its review; the hands of a
// resumed match played before it was resumed have none.
class MatchHands final : public TableEvents {
public:
    const dialogs::HandResults& hands() const { return m_hands; }
    // The hands so far and the one whose end is being shown: its box comes
    // before the hand is told to have ended.
    dialogs::HandResults withHand(const HandOutcome& outcome, const SeatNames& names,
                                  bool pairs) const;
    // The history of hand `index` (from 0 in the order played), or none.
    const HandHistory* historyOf(int index) const;
    // The hands of a resumed match, as they were recorded, in their order.
    void resume(const std::vector<store::HandRow>& recorded);

    void matchStarted(const SettingsValues&, const SeatNames&) override {
        m_hands.clear();
        m_histories.clear();
    }
    void handEnded(const HandEndRecord& hand) override;

private:
    dialogs::HandResults m_hands;
    // By hand, as m_hands.
    std::vector<std::optional<HandHistory>> m_histories;
};

}  // namespace lajota
