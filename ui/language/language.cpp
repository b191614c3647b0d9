#include "ui/language/language.h"

#include <QStringList>
#include <QtGlobal>

namespace lajota {

namespace {

// The language part of a locale name: "pt_BR.UTF-8" and "pt@euro" give "pt".
QString languageOfLocale(const QString& locale) {
    qsizetype end = 0;
    while (end < locale.size() && locale[end] != u'_' && locale[end] != u'.' &&
           locale[end] != u'@' && locale[end] != u'-')
        ++end;
    return locale.left(end).toLower();
}

bool spoken(const QString& code) {
    return code == u"pt" || code == u"en" || code == u"es";
}

}  // namespace

LocaleVariables localeVariablesOfEnvironment() {
    return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
            qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}

QString languageCode(Language chosen, const LocaleVariables& locale) {
    switch (chosen) {
        case Language::Portuguese:
            return QStringLiteral("pt");
        case Language::English:
            return QStringLiteral("en");
        case Language::Spanish:
            return QStringLiteral("es");
        case Language::Automatic:
            break;
    }
    QString messagesLocale;
    for (const QString* variable : {&locale.lcAll, &locale.lcMessages, &locale.lang}) {
        if (!variable->isEmpty()) {
            messagesLocale = *variable;
            break;
        }
    }
    const bool plainC = messagesLocale == u"C" || messagesLocale.startsWith(u"C.") ||
                        messagesLocale == u"POSIX";
    const QStringList wanted = locale.language.split(u':', Qt::SkipEmptyParts);
    if (!plainC && !wanted.isEmpty()) {
        // As gettext: a list that names no language we speak leaves the source texts.
        for (const QString& each : wanted) {
            const QString code = languageOfLocale(each);
            if (spoken(code)) return code;
        }
        return QStringLiteral("pt");
    }
    const QString code = languageOfLocale(messagesLocale);
    return spoken(code) ? code : QStringLiteral("pt");
}

QString languageCode(Language chosen) {
    return languageCode(chosen, localeVariablesOfEnvironment());
}

Language languageOfSetting(int idioma) {
    switch (idioma) {
        case 1:
            return Language::Portuguese;
        case 2:
            return Language::English;
        case 3:
            return Language::Spanish;
        default:
            return Language::Automatic;
    }
}

int settingOfLanguage(Language chosen) {
    switch (chosen) {
        case Language::Portuguese:
            return 1;
        case Language::English:
            return 2;
        case Language::Spanish:
            return 3;
        case Language::Automatic:
            break;
    }
    return 0;
}

}  // namespace lajota
