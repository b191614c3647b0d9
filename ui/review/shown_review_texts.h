#pragma once

#include <QString>

#include "engine/review/move_rating.h"

namespace lajota {

// The review's words in the language in force, one translatable template per
// text, the figures put in as they are. In Portuguese each equals what
// texts/review_texts.h writes.
QString shownRatingName(MoveRating rating);
QString shownReviewSummary(double precision, int mistakes, int inaccuracies, int counted);

}  // namespace lajota
