#pragma once

#include <QString>
#include <optional>

namespace lajota::store {

// How a hand ended: one of the four ways of going out, or a closed game.
enum class HandEnding {
    Simple,      // "Batida Simples"
    Carroca,     // "Batida Carroção": out with a double
    LaELo,       // "Batida Lá e Lô": out with a tile fitting both ends
    Crossed,     // "Batida Cruzada": out with a double fitting both ends
    ClosedWon,   // closed game decided by the lowest count
    ClosedTied,  // closed game with a tie: nobody scores
};

// The key a hand's ending is stored under: "simples", "carrocao", "la_e_lo",
// "cruzada", "closed_won" or "closed_tied". These never change.
QString endingKey(HandEnding ending);
// The ending stored under `key`, or nothing for an unknown key.
std::optional<HandEnding> endingFromKey(const QString& key);

}  // namespace lajota::store
