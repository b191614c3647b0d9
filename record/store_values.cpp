#include "record/store_values.h"

#include <QString>

namespace lajota::record {

store::MatchRules matchRulesOf(const SettingsValues& v) {
    return store::MatchRules{v.TipoJogo,    v.TipoRegra,      v.TipoInicio,
                             v.PontosLimit, v.SentidoHorario, v.FecharSoNoNatural};
}

store::SeatNames seatNamesOf(const SeatNames& names) {
    store::SeatNames seats;
    for (int seat = 0; seat < kSeats; ++seat) {
        seats[static_cast<std::size_t>(seat)] = QString::fromStdString(names[seat]);
    }
    return seats;
}

store::HandEnding handEndingOf(HandEnd kind) {
    switch (kind) {
        case HandEnd::Simples:
            return store::HandEnding::Simple;
        case HandEnd::Carrocao:
            return store::HandEnding::Carroca;
        case HandEnd::LaELo:
            return store::HandEnding::LaELo;
        case HandEnd::Cruzada:
            return store::HandEnding::Crossed;
        case HandEnd::ClosedWon:
            return store::HandEnding::ClosedWon;
        case HandEnd::ClosedTied:
            return store::HandEnding::ClosedTied;
    }
    return store::HandEnding::ClosedTied;
}

bool onHumanSide(int seat, bool pairs) {
    return seat == kHuman || (pairs && seat == partnerOf(kHuman));
}

}  // namespace lajota::record
