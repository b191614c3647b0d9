#pragma once

#include <QString>
#include <memory>

#include "ui/language/language.h"

class QTranslator;

namespace lajota {

// Puts the chosen language in force for the whole program: the game's own
// translation (lajota_xx.qm, built into the program) and Qt's one for its
// standard texts (qtbase_xx.qm). Installing them sends QEvent::LanguageChange
// to every widget, so open windows retranslate at once. Portuguese, the
// source language, needs no translation of the game's texts. The program
// owns one switch, made after the application object.
class LanguageSwitch {
public:
    LanguageSwitch();
    ~LanguageSwitch();
    LanguageSwitch(const LanguageSwitch&) = delete;
    LanguageSwitch& operator=(const LanguageSwitch&) = delete;

    // Removes the translators in force and installs those of `chosen`.
    // Nothing happens when `chosen` resolves to the language already in force.
    void apply(Language chosen);
    // "pt", "en" or "es": the language in force; empty before the first apply().
    QString code() const { return m_code; }

private:
    std::unique_ptr<QTranslator> m_game;
    std::unique_ptr<QTranslator> m_qt;
    QString m_code;
};

}  // namespace lajota
