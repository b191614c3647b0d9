#include "texts/outcome_texts.h"

namespace lajota {

namespace {

const char* kindName(HandEnd kind) {
    switch (kind) {
        case HandEnd::Carrocao:
            return "Batida Carroção";
        case HandEnd::LaELo:
            return "Batida Lá e Lô";
        case HandEnd::Cruzada:
            return "Batida Cruzada";
        default:
            return "Batida Simples";
    }
}

}  // namespace

std::string pairName(const SeatNames& names, int seat) {
    const int first = seat % 2;
    return names[first] + " e " + names[first + 2];
}

std::string outcomeMessage(const HandOutcome& outcome, const RuleSet& rules,
                           const SeatNames& names) {
    if (outcome.kind == HandEnd::ClosedTied || !outcome.seat) {
        return "Houve empate na contegem de pontos";
    }
    const int seat = *outcome.seat;
    const std::string points = std::to_string(outcome.points);
    if (outcome.kind == HandEnd::ClosedWon) {
        if (rules.pairs) {
            return "A dupla '" + pairName(names, seat) +
                   "' ganhou esta mão na contagem de pontos\r\n\r\nA dupla ganhará " + points +
                   " pontos";
        }
        const std::string won = names[seat] + " ganhou esta mão na contagem de pontos\r\n\r\n";
        return rules.scoring == 2 ? won + "Vai ganhar " + points + " pontos"
                                  : won + "Vai ganhar 1(um) ponto";
    }
    const std::string& name = names[seat];
    if (rules.scoring == 1 && outcome.kind != HandEnd::Simples) {
        return rules.pairs ? name + " bateu.  (" + kindName(outcome.kind) + ")\r\rA dupla '" +
                                 pairName(names, seat) + "'  vai ganhar " + points + " pts"
                           : name + " bateu.\r\r" + kindName(outcome.kind) + "   |   vai ganhar " +
                                 points + " pts";
    }
    return rules.pairs ? name + " bateu.\r\rA dupla '" + pairName(names, seat) + "'  vai ganhar " +
                             points + " pts"
                       : name + " bateu.\r\rVai ganhar " + points + " pts";
}

}  // namespace lajota
