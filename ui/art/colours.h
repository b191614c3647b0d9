#pragma once

#include <QColor>

// The colours that the drawn pictures and the windows over them share.
namespace lajota::art {

// The texts on the felt and the leather.
inline constexpr QColor kLightGrey(224, 224, 224);
// The gold of the frames' lines, the studs and the cuff of the hand cursor.
inline constexpr QColor kGold(226, 186, 104);
// The dark leather of the surround and of the small windows.
inline constexpr QColor kLeather(62, 36, 26);

}  // namespace lajota::art
