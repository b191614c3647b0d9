#pragma once

namespace lajota {

// How the match is played: the rule settings, as the rules read them.
struct RuleSet {
    bool pairs = false;            // TipoJogo 2: partners 0 + 2 against 1 + 3
    int scoring = 1;               // TipoRegra: 1 points by kind of going out, 2 pip count
    int startRule = 1;             // TipoInicio: 1 winner opens, 2 holder of 6:6, 3 rotation
    int pointsLimit = 4;           // PontosLimit
    bool clockwise = true;         // SentidoHorario
    bool closeOnlyNatural = true;  // FecharSoNoNatural

    friend constexpr bool operator==(const RuleSet&, const RuleSet&) = default;
};

// The seat after `seat` in turn order: 0, 1, 2, 3 clockwise, else 0, 3, 2, 1.
constexpr int nextSeat(int seat, bool clockwise) {
    if (clockwise) return seat >= 3 ? 0 : seat + 1;
    return seat <= 0 ? 3 : seat - 1;
}

// The seats 0 and 2, or 1 and 3, play together in pairs.
constexpr int partnerOf(int seat) {
    return (seat + 2) % 4;
}

}  // namespace lajota
