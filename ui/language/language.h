#pragma once

#include <QString>

namespace lajota {

// The languages the game speaks. Automatic follows the system's locale.
enum class Language { Automatic, Portuguese, English, Spanish };

// The locale variables that choose the language when it is Automatic, as read
// from the environment (an empty text: not set).
struct LocaleVariables {
    QString language;    // LANGUAGE: a list of languages, most wanted first, split by ':'
    QString lcAll;       // LC_ALL
    QString lcMessages;  // LC_MESSAGES
    QString lang;        // LANG
};

LocaleVariables localeVariablesOfEnvironment();

// "pt", "en" or "es": the code of the chosen language. Automatic is resolved as
// gettext does: when LANGUAGE is set, its first language that the game speaks;
// otherwise the locale of LC_ALL, LC_MESSAGES or LANG (the first one set).
// LANGUAGE is not looked at under the "C" locale. Portuguese for any Portuguese
// locale and for any language the game lacks.
QString languageCode(Language chosen, const LocaleVariables& locale);
// The same with the process's environment.
QString languageCode(Language chosen);

// The stored "Idioma" setting: 0 Automatic, 1 Portuguese, 2 English, 3 Spanish;
// anything else is Automatic.
Language languageOfSetting(int idioma);
int settingOfLanguage(Language chosen);

}  // namespace lajota
