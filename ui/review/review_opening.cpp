#include "ui/review/review_opening.h"

#include "ui/match_hands.h"
#include "ui/review/hand_review_window.h"

namespace lajota {

void openHandReview(const HandHistory& history, QWidget* over) {
    HandReviewWindow window(history, over);
    if (auto* dialog = qobject_cast<QDialog*>(over))
        QObject::connect(dialog, &QDialog::finished, &window, &QDialog::reject);
    window.exec();
}

dialogs::ReviewOffer reviewOfferFor(const MatchHands& hands) {
    dialogs::ReviewOffer offer;
    const int count = static_cast<int>(hands.hands().size());
    for (int hand = 0; hand < count; ++hand)
        offer.reviewable.push_back(hands.historyOf(hand) != nullptr);
    offer.open = [&hands](int hand, QWidget* over) {
        if (const HandHistory* history = hands.historyOf(hand)) openHandReview(*history, over);
    };
    return offer;
}

std::function<void(QWidget* over)> lastHandReviewFor(const MatchHands& hands) {
    const int last = static_cast<int>(hands.hands().size()) - 1;
    if (hands.historyOf(last) == nullptr) return {};
    return [&hands, last](QWidget* over) {
        if (const HandHistory* history = hands.historyOf(last)) openHandReview(*history, over);
    };
}

}  // namespace lajota
