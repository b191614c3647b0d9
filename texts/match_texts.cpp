#include "texts/match_texts.h"

#include "texts/outcome_texts.h"

namespace lajota {

std::string matchWinnerLine(const MatchResult& result) {
    const std::string points = std::to_string(result.points);
    return result.pairs
               ? "Vitória de " + pairName(result.names, result.winner) + " com " + points + " pts"
               : "O vencedor foi " + result.names[result.winner] + " com " + points + " pts";
}

EndOfMatchText endOfMatchText(const MatchResult& result) {
    return EndOfMatchText{result.winner, matchWinnerLine(result), result.ranking};
}

}  // namespace lajota
