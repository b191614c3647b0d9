#pragma once

namespace lajota {

// How good a decision was, by what it cost in chance of winning the hand
// against the best move open to it ("Boa jogada", "Imprecisa", "Erro").
enum class MoveRating { Good, Inaccurate, Mistake };

// The largest cost, in percentage points, of a good move, and of an inaccurate one.
inline constexpr double kGoodMostCost = 2.0;
inline constexpr double kInaccurateMostCost = 10.0;

// Good up to 2 points, Inaccurate above 2 up to 10, Mistake above 10.
constexpr MoveRating ratingForCost(double percentagePoints) {
    if (percentagePoints <= kGoodMostCost) return MoveRating::Good;
    if (percentagePoints <= kInaccurateMostCost) return MoveRating::Inaccurate;
    return MoveRating::Mistake;
}

// What a decision of this rating adds to the precision, 0..1: a good move
// all, an inaccurate one half, a mistake nothing.
constexpr double ratingScore(MoveRating rating) {
    switch (rating) {
        case MoveRating::Good:
            return 1.0;
        case MoveRating::Inaccurate:
            return 0.5;
        case MoveRating::Mistake:
            return 0.0;
    }
    return 0.0;
}

}  // namespace lajota
