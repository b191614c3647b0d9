#pragma once

namespace lajota {

// The rules a match is played by, as the new-game and rules windows choose
// them (stored under the "Opc" key).
struct RuleSettings {
    int TipoJogo = 1;    // 1 individual, 2 pairs
    int TipoRegra = 1;   // 1 points by kind of going out, 2 pip count
    int TipoInicio = 1;  // 1 winner opens, 2 holder of 6:6 always, 3 rotation
    int PontosLimit = 4;
    bool SentidoHorario = true;
    bool FecharSoNoNatural = true;

    friend bool operator==(const RuleSettings&, const RuleSettings&) = default;
};

}  // namespace lajota
