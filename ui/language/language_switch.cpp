#include "ui/language/language_switch.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace lajota {

namespace {

// Where the game's own translations are built into the program.
constexpr char16_t kGameTranslations[] = u":/lajota/translations";

void remove(std::unique_ptr<QTranslator>& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

// The translator of `file` for `locale` under `folder`, or none when there is no such file.
std::unique_ptr<QTranslator> installed(const QLocale& locale, const QString& file,
                                       const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, file, QStringLiteral("_"), folder)) return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

}  // namespace

LanguageSwitch::LanguageSwitch() = default;

LanguageSwitch::~LanguageSwitch() {
    remove(m_game);
    remove(m_qt);
}

void LanguageSwitch::apply(Language chosen) {
    const QString code = languageCode(chosen);
    if (code == m_code) return;
    remove(m_game);
    remove(m_qt);
    m_code = code;
    const QLocale locale(code);
    // Portuguese is the language the texts are written in.
    if (code != u"pt")
        m_game = installed(locale, QStringLiteral("lajota"), QString::fromUtf16(kGameTranslations));
    m_qt = installed(locale, QStringLiteral("qtbase"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace lajota
