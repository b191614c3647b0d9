#include "ui/dialogs/help_pages.h"

namespace lajota::dialogs {

QString helpPageName(const QString& languageCode) {
    if (languageCode == QLatin1String("en")) return QStringLiteral("help.en.html");
    if (languageCode == QLatin1String("es")) return QStringLiteral("ayuda.es.html");
    return QStringLiteral("ajuda.html");
}

QUrl builtInHelpPage(const QString& languageCode) {
    return QUrl(QStringLiteral("qrc:/lajota/help/") + helpPageName(languageCode));
}

}  // namespace lajota::dialogs
