// In Portuguese the review window says exactly what texts/ writes: its
// templates and the Qt-free texts never drift apart.

#include "ui/review/shown_review_texts.h"

#include <gtest/gtest.h>

#include "texts/review_texts.h"

namespace lajota {
namespace {

TEST(ShownReviewTexts, RatingNamesMatchTheTexts) {
    for (const MoveRating rating :
         {MoveRating::Good, MoveRating::Inaccurate, MoveRating::Mistake}) {
        EXPECT_EQ(shownRatingName(rating).toStdString(), moveRatingName(rating))
            << static_cast<int>(rating);
    }
}

TEST(ShownReviewTexts, SummaryLinesMatchTheTexts) {
    for (const double precision : {0.0, 49.5, 600.0 / 7, 99.4, 100.0}) {
        for (const int mistakes : {0, 1, 2, 11}) {
            for (const int inaccuracies : {0, 1, 3}) {
                for (const int counted : {0, 1, 14}) {
                    EXPECT_EQ(shownReviewSummary(precision, mistakes, inaccuracies, counted)
                                  .toStdString(),
                              reviewSummaryLine(precision, mistakes, inaccuracies, counted))
                        << precision << ' ' << mistakes << ' ' << inaccuracies << ' ' << counted;
                }
            }
        }
    }
}

}  // namespace
}  // namespace lajota
