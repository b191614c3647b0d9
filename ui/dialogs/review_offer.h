#pragma once

#include <QWidget>
#include <functional>
#include <vector>

namespace lajota::dialogs {

// The review a window offers for the hands of the match: which hands can be
// reviewed (by their place in the match, from 0), and what opens the review
// of one of them over the window that offers it. Nothing is offered without
// `open`.
struct ReviewOffer {
    std::vector<bool> reviewable;
    std::function<void(int hand, QWidget* over)> open;

    bool offered() const { return static_cast<bool>(open); }
    bool canReview(int hand) const {
        return offered() && hand >= 0 && hand < static_cast<int>(reviewable.size()) &&
               reviewable[static_cast<std::size_t>(hand)];
    }
};

}  // namespace lajota::dialogs
