#include <gtest/gtest.h>

#include "ui/language/language.h"

namespace lajota {
namespace {

struct Case {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
};

TEST(LanguageChoice, AutomaticFollowsTheLocaleAsGettextDoes) {
    const Case cases[] = {
        // LANGUAGE first: its first language the game speaks.
        {"es:en", "", "", "pt_BR.UTF-8", "es"},
        {"fr:en:es", "", "", "", "en"},
        {"en_GB", "", "pt_PT", "de_DE", "en"},
        // A list naming no language we speak leaves the source texts.
        {"fr:de", "", "", "es_ES.UTF-8", "pt"},
        // Under the C locale LANGUAGE is not looked at.
        {"es", "", "", "C", "pt"},
        {"en", "C.UTF-8", "", "", "pt"},
        // Then LC_ALL, LC_MESSAGES, LANG: the first one set.
        {"", "", "en_US.UTF-8", "pt_BR.UTF-8", "en"},
        {"", "es_MX.UTF-8", "en_US.UTF-8", "pt_BR", "es"},
        {"", "", "", "es_AR@euro", "es"},
        {"", "", "", "EN_au", "en"},
        // Any Portuguese locale, and any language we lack, is Portuguese.
        {"", "", "", "pt_PT", "pt"},
        {"", "", "", "pt_BR.UTF-8", "pt"},
        {"", "", "", "fr_FR", "pt"},
        {"", "", "", "", "pt"},
        {"", "", "", "POSIX", "pt"},
    };
    for (const Case& c : cases) {
        const LocaleVariables locale{QString::fromUtf8(c.language), QString::fromUtf8(c.lcAll),
                                     QString::fromUtf8(c.lcMessages), QString::fromUtf8(c.lang)};
        EXPECT_EQ(languageCode(Language::Automatic, locale).toStdString(), c.expected)
            << "LANGUAGE=" << c.language << " LC_ALL=" << c.lcAll << " LC_MESSAGES=" << c.lcMessages
            << " LANG=" << c.lang;
    }
}

TEST(LanguageChoice, AChosenLanguageOverridesTheLocale) {
    const LocaleVariables spanish{QStringLiteral("es"), {}, {}, QStringLiteral("es_ES.UTF-8")};
    EXPECT_EQ(languageCode(Language::Portuguese, spanish), u"pt");
    EXPECT_EQ(languageCode(Language::English, spanish), u"en");
    const LocaleVariables english{{}, {}, {}, QStringLiteral("en_US.UTF-8")};
    EXPECT_EQ(languageCode(Language::Spanish, english), u"es");
}

TEST(LanguageChoice, TheStoredSettingNamesEachLanguageOnce) {
    for (const Language language :
         {Language::Automatic, Language::Portuguese, Language::English, Language::Spanish})
        EXPECT_EQ(languageOfSetting(settingOfLanguage(language)), language);
    EXPECT_EQ(languageOfSetting(4), Language::Automatic);
    EXPECT_EQ(languageOfSetting(-1), Language::Automatic);
}

}  // namespace
}  // namespace lajota
