#pragma once

#include <functional>

#include "ui/dialogs/review_offer.h"

class QWidget;

namespace lajota {

struct HandHistory;
class MatchHands;

// Opens "Rever a mão" for `history` over `over` and returns when it closes;
// it closes with `over` when that is a dialog that ends first.
void openHandReview(const HandHistory& history, QWidget* over);

// The review the score sheet offers: every hand of the match that has its history.
dialogs::ReviewOffer reviewOfferFor(const MatchHands& hands);
// The review the end-of-match window offers: the match's last hand, when it
// has its history; nothing otherwise.
std::function<void(QWidget* over)> lastHandReviewFor(const MatchHands& hands);

}  // namespace lajota
