#include "ui/tile_names.h"

#include <array>

namespace lajota {

QString pipName(int pips) {
    static const std::array<QString, 7> kNames = {QStringLiteral("zero"),   QStringLiteral("um"),
                                                  QStringLiteral("dois"),   QStringLiteral("três"),
                                                  QStringLiteral("quatro"), QStringLiteral("cinco"),
                                                  QStringLiteral("seis")};
    if (pips < 0 || pips >= static_cast<int>(kNames.size())) return {};
    return kNames[static_cast<std::size_t>(pips)];
}

QString spokenTile(const Tile& tile) {
    if (tile.empty()) return {};
    if (tile.isDouble()) return QStringLiteral("bucha de ") + pipName(tile.first());
    return pipName(tile.first()) + QStringLiteral(" e ") + pipName(tile.second());
}

}  // namespace lajota
