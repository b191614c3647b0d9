#pragma once

#include <QString>

#include "engine/tile.h"

namespace lajota {

// A pip value in words: "zero", "um", "dois", "três", "quatro", "cinco", "seis".
QString pipName(int pips);

// A tile as a screen reader says it, the half drawn first (the upper one in the
// hand) first: "seis e quatro", and "quatro e seis" once it is turned over. A
// double is a bucha, as the game calls it: "bucha de seis". No tile, no words.
QString spokenTile(const Tile& tile);

}  // namespace lajota
