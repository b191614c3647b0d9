#pragma once

#include <vector>

#include "engine/table_events.h"
#include "store/hand_row.h"
#include "ui/dialogs/hand_result.h"

namespace lajota {

// The hands of the match in play as its score sheet lists them: emptied when
// a match starts, a line added as each hand ends. A resumed match starts from
// the hands recorded for it.
class MatchHands final : public TableEvents {
public:
    const dialogs::HandResults& hands() const { return m_hands; }
    // The hands so far and the one whose end is being shown: its box comes
    // before the hand is told to have ended.
    dialogs::HandResults withHand(const HandOutcome& outcome, const SeatNames& names,
                                  bool pairs) const;
    // The hands of a resumed match, as they were recorded, in their order.
    void resume(const std::vector<store::HandRow>& recorded);

    void matchStarted(const SettingsValues&, const SeatNames&) override { m_hands.clear(); }
    void handEnded(const HandEndRecord& hand) override;

private:
    dialogs::HandResults m_hands;
};

}  // namespace lajota
