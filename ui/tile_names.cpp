#include "ui/tile_names.h"

#include <QCoreApplication>
#include <array>

namespace lajota {

QString pipName(int pips) {
    // Looked up each time: the language may change while the game runs.
    static constexpr std::array<const char*, 7> kNames = {
        QT_TRANSLATE_NOOP("TileNames", "zero"),   QT_TRANSLATE_NOOP("TileNames", "um"),
        QT_TRANSLATE_NOOP("TileNames", "dois"),   QT_TRANSLATE_NOOP("TileNames", "três"),
        QT_TRANSLATE_NOOP("TileNames", "quatro"), QT_TRANSLATE_NOOP("TileNames", "cinco"),
        QT_TRANSLATE_NOOP("TileNames", "seis")};
    if (pips < 0 || pips >= static_cast<int>(kNames.size())) return {};
    return QCoreApplication::translate("TileNames", kNames[static_cast<std::size_t>(pips)]);
}

QString spokenTile(const Tile& tile) {
    if (tile.empty()) return {};
    if (tile.isDouble())
        return QCoreApplication::translate("TileNames", "bucha de %1").arg(pipName(tile.first()));
    return QCoreApplication::translate("TileNames", "%1 e %2")
        .arg(pipName(tile.first()), pipName(tile.second()));
}

}  // namespace lajota
