#include "texts/review_texts.h"

#include <cmath>

namespace lajota {

std::string moveRatingName(MoveRating rating) {
    switch (rating) {
        case MoveRating::Good:
            return "Boa jogada";
        case MoveRating::Inaccurate:
            return "Imprecisa";
        case MoveRating::Mistake:
            return "Erro";
    }
    return {};
}

std::string reviewSummaryLine(double precision, int mistakes, int inaccuracies, int counted) {
    if (counted <= 0) return "Sem decisões a avaliar";
    std::string line = "Precisão " + std::to_string(std::lround(precision)) + " % · " +
                       std::to_string(mistakes) + (mistakes == 1 ? " erro" : " erros");
    if (inaccuracies > 0) {
        line += " · " + std::to_string(inaccuracies) +
                (inaccuracies == 1 ? " imprecisão" : " imprecisões");
    }
    return line;
}

}  // namespace lajota
