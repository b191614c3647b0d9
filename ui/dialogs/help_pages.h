#pragma once

#include <QString>
#include <QUrl>

namespace lajota::dialogs {

// The help page of each language the game speaks: "ajuda.html" (Portuguese),
// "help.en.html" and "ayuda.es.html". `languageCode` is "pt", "en" or "es";
// any other code gets the Portuguese page, the game's own.
QString helpPageName(const QString& languageCode);

// The copy of that page built into the program.
QUrl builtInHelpPage(const QString& languageCode);

}  // namespace lajota::dialogs
