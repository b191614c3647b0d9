#include "ui/dialogs/hand_result.h"

#include "ui/language/shown_notices.h"

namespace lajota::dialogs {

HandResult handResultOf(const HandOutcome& outcome, const SeatNames& names, bool pairs) {
    HandResult result{std::string(), outcome.kind, outcome.points};
    if (!outcome.seat || *outcome.seat < 0 || *outcome.seat >= kSeats) return result;
    const int seat = *outcome.seat;
    // A closed game in pairs is won by the pair; a hand is gone out by one seat.
    result.winner = pairs && outcome.kind == HandEnd::ClosedWon
                        ? shownPairName(names, seat).toStdString()
                        : names[static_cast<std::size_t>(seat)];
    return result;
}

}  // namespace lajota::dialogs
