#include "record/store_values.h"

#include <QString>
#include <utility>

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

namespace {

// Each way a hand ends, in the engine's and in the store's terms.
constexpr std::pair<HandEnd, store::HandEnding> kEndings[] = {
    {HandEnd::Simples, store::HandEnding::Simple},
    {HandEnd::Carrocao, store::HandEnding::Carroca},
    {HandEnd::LaELo, store::HandEnding::LaELo},
    {HandEnd::Cruzada, store::HandEnding::Crossed},
    {HandEnd::ClosedWon, store::HandEnding::ClosedWon},
    {HandEnd::ClosedTied, store::HandEnding::ClosedTied},
};

}  // namespace

store::HandEnding handEndingOf(HandEnd kind) {
    for (const auto& [engine, stored] : kEndings) {
        if (engine == kind) return stored;
    }
    return store::HandEnding::ClosedTied;
}

HandEnd handEndOf(store::HandEnding ending) {
    for (const auto& [engine, stored] : kEndings) {
        if (stored == ending) return engine;
    }
    return HandEnd::ClosedTied;
}

SeatNames seatNamesOf(const store::SeatNames& seats) {
    SeatNames names;
    for (int seat = 0; seat < kSeats; ++seat) {
        names[seat] = seats[static_cast<std::size_t>(seat)].toStdString();
    }
    return names;
}

HandOutcome outcomeOfRow(const store::HandRow& hand) {
    HandOutcome outcome;
    outcome.kind = handEndOf(hand.ending);
    if (hand.winnerSeat >= 0 && hand.winnerSeat < kSeats) outcome.seat = hand.winnerSeat;
    outcome.points = hand.points;
    return outcome;
}

bool onHumanSide(int seat, bool pairs) {
    return seat == kHuman || (pairs && seat == partnerOf(kHuman));
}

}  // namespace lajota::record
