#pragma once

#include <QtGlobal>

// What the program tells the player about his settings, in UTF-8: the source
// of its translation in the "SettingsTexts" context.
namespace lajota::texts {

// No layer of the settings store can be written: what he changes lasts until he quits.
inline constexpr char kSettingsNotKept[] = QT_TRANSLATE_NOOP(
    "SettingsTexts",
    "Não é possível gravar as configurações. O jogo continua, mas o que for mudado nelas "
    "não será guardado para a próxima vez.");

}  // namespace lajota::texts
