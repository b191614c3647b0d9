#pragma once

#include <string>

#include "engine/review/move_rating.h"

namespace lajota {

// "Boa jogada", "Imprecisa" or "Erro".
std::string moveRatingName(MoveRating rating);

// The summary line of a hand's review: the precision rounded to a whole
// percentage, the mistakes, and the inaccuracies when there are any:
// "Precisão 86 % · 1 erro", "Precisão 64 % · 2 erros · 1 imprecisão".
// With no decision to rate: "Sem decisões a avaliar".
std::string reviewSummaryLine(double precision, int mistakes, int inaccuracies, int counted);

}  // namespace lajota
