// The review's texts: each rating's name and the summary line of a hand.

#include "texts/review_texts.h"

#include <gtest/gtest.h>

namespace lajota {
namespace {

TEST(ReviewTexts, RatingNames) {
    EXPECT_EQ(moveRatingName(MoveRating::Good), "Boa jogada");
    EXPECT_EQ(moveRatingName(MoveRating::Inaccurate), "Imprecisa");
    EXPECT_EQ(moveRatingName(MoveRating::Mistake), "Erro");
}

TEST(ReviewTexts, SummaryLineRoundsThePrecisionAndCountsInTheSingularOrPlural) {
    const struct {
        double precision;
        int mistakes, inaccuracies, counted;
        const char* line;
    } cases[] = {
        {600.0 / 7, 1, 0, 7, "Precisão 86 % · 1 erro"},
        {100, 0, 0, 4, "Precisão 100 % · 0 erros"},
        {64.4, 2, 1, 7, "Precisão 64 % · 2 erros · 1 imprecisão"},
        {87.5, 0, 3, 12, "Precisão 88 % · 0 erros · 3 imprecisões"},
        {100, 0, 0, 0, "Sem decisões a avaliar"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reviewSummaryLine(c.precision, c.mistakes, c.inaccuracies, c.counted), c.line);
    }
}

}  // namespace
}  // namespace lajota
