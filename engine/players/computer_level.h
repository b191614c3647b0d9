#pragma once

namespace lajota {

// How well the computer seats play (NivelComputador): Fácil plays a random
// fitting tile, Normal the fixed ladder, Difícil looks ahead over the deals
// the hidden tiles may form, weighed by what the other seats' plays say.
// DificilClassic is Difícil without that reading; no setting names it, and it
// is there to be measured against.
enum class ComputerLevel { Facil = 1, Normal = 2, Dificil = 3, DificilClassic = 4 };

// The level of a stored setting; anything outside 1..3 is Normal.
constexpr ComputerLevel levelOfSetting(int NivelComputador) {
    if (NivelComputador == 1) return ComputerLevel::Facil;
    if (NivelComputador == 3) return ComputerLevel::Dificil;
    return ComputerLevel::Normal;
}

}  // namespace lajota
