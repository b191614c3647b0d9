#include "store/hand_ending.h"

#include <array>
#include <utility>

namespace lajota::store {
namespace {

constexpr std::array<std::pair<HandEnding, const char*>, 6> kKeys{{
    {HandEnding::Simple, "simples"},
    {HandEnding::Carroca, "carrocao"},
    {HandEnding::LaELo, "la_e_lo"},
    {HandEnding::Crossed, "cruzada"},
    {HandEnding::ClosedWon, "closed_won"},
    {HandEnding::ClosedTied, "closed_tied"},
}};

}  // namespace

QString endingKey(HandEnding ending) {
    for (const auto& [value, key] : kKeys) {
        if (value == ending) return QString::fromLatin1(key);
    }
    return {};
}

std::optional<HandEnding> endingFromKey(const QString& key) {
    for (const auto& [value, stored] : kKeys) {
        if (key == QLatin1String(stored)) return value;
    }
    return std::nullopt;
}

}  // namespace lajota::store
