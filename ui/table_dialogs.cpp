#include "ui/table_dialogs.h"

#include <QDialog>
#include <memory>

#include "engine/board.h"
#include "settings/settings_store.h"
#include "store/game_database.h"
#include "texts/match_texts.h"
#include "ui/animation_skip.h"
#include "ui/data_files.h"
#include "ui/dialogs/end_of_match_window.h"
#include "ui/dialogs/game_message_box.h"
#include "ui/dialogs/help_window.h"
#include "ui/dialogs/preferences_window.h"
#include "ui/dialogs/rules_window.h"
#include "ui/dialogs/statistics_window.h"
#include "ui/dialogs/text_forms.h"
#include "ui/freed_memory.h"
#include "ui/language/language.h"
#include "ui/language/shown_notices.h"
#include "ui/match_hands.h"
#include "ui/review/review_opening.h"
#include "ui/window_closing.h"

namespace lajota {

namespace {

// Made before a modal window, so that it ends after it: what the window and
// its pictures held goes back to the system once it is gone.
struct FreedWhenClosed {
    FreedWhenClosed() = default;
    FreedWhenClosed(const FreedWhenClosed&) = delete;
    FreedWhenClosed& operator=(const FreedWhenClosed&) = delete;
    ~FreedWhenClosed() { returnFreedMemory(); }
};

}  // namespace

TableDialogs::TableDialogs(QWidget& window, SettingsStore& store, const Preferences& preferences,
                           const WindowClosing& closing, AnimationSkip& skip,
                           std::function<void()> endProgram)
    : m_window(window),
      m_store(store),
      m_preferences(preferences),
      m_closing(closing),
      m_skip(skip),
      m_endProgram(std::move(endProgram)) {}

void TableDialogs::messageBox(std::string_view text, std::optional<dialogs::HandResults> hands) {
    const FreedWhenClosed freed;
    m_closing.check();
    const AnimationSkip::Reading reading(m_skip);
    dialogs::GameMessageBox box(displayText(text), &m_window, std::move(hands));
    QObject::connect(&m_closing, &WindowClosing::begun, &box, [&box] { box.done(0); });
    box.exec();
    m_closing.check();
}

namespace {

// The summary knows two scoring rules; any other stored value plays as the first.
void keepAKnownScoringRule(SettingsValues& settings) {
    if (settings.TipoRegra != 2) settings.TipoRegra = 1;
}

}  // namespace

NewGameWindow::Outcome TableDialogs::newGame(SettingsValues& settings, bool cancelQuits,
                                             const SavedMatchSummary* saved) {
    const FreedWhenClosed freed;
    m_closing.check();
    const AnimationSkip::Reading reading(m_skip);
    m_store.loadRules(settings);
    keepAKnownScoringRule(settings);
    NewGameWindow window(settings, QString::fromStdString(m_store.readStoredName()), cancelQuits,
                         &m_window, saved != nullptr ? std::optional(*saved) : std::nullopt);
    QObject::connect(&m_closing, &WindowClosing::begun, &window, &QDialog::reject);
    // The rules chosen in the rules window are stored at once and shown in
    // the new-game window's summary.
    window.setModifyRulesHandler([this, &window, &settings]() -> std::optional<SettingsValues> {
        dialogs::RulesWindow rules(settings, &window);
        QObject::connect(&m_closing, &WindowClosing::begun, &rules, &QDialog::reject);
        rules.exec();
        const std::optional<SettingsValues> chosen = rules.chosen();
        if (!chosen) return std::nullopt;
        // The rules window changes only the rules of the values it was given.
        settings = *chosen;
        m_store.saveRules(*chosen);
        keepAKnownScoringRule(settings);
        return settings;
    });
    window.exec();
    const NewGameWindow::Choice& choice = window.choice();
    if (choice.outcome == NewGameWindow::Outcome::Play && choice.name) {
        // "Jogar" stores the name and the rules, then takes the computers'
        // names as they are stored.
        settings.names[0] = *choice.name;
        m_store.saveNewGame(settings);
        m_store.readComputerNames(settings);
    }
    m_closing.check();
    if (choice.outcome == NewGameWindow::Outcome::Quit) {
        m_endProgram();
        throw ProgramClosing{};
    }
    return choice.outcome;
}

void TableDialogs::endOfMatch(const MatchResult& result, const MatchHands& hands) {
    const FreedWhenClosed freed;
    m_closing.check();
    const AnimationSkip::Reading reading(m_skip);
    EndOfMatchText text = endOfMatchText(result);
    text.line = shownWinnerLine(result).toStdString();
    dialogs::EndOfMatchWindow window(text, &m_window, lastHandReviewFor(hands));
    QObject::connect(&m_closing, &WindowClosing::begun, &window, &QDialog::reject);
    window.exec();
    m_closing.check();
}

std::optional<SettingsValues> TableDialogs::preferences(const SettingsValues& current,
                                                        const std::array<std::string, 4>& names) {
    const FreedWhenClosed freed;
    dialogs::PreferencesWindow window(current, names, &m_window);
    QObject::connect(&m_closing, &WindowClosing::begun, &window, &QDialog::reject);
    window.exec();
    m_closing.check();
    return window.chosen();
}

void TableDialogs::statistics(store::GameDatabase* database, const QString& name) {
    const FreedWhenClosed freed;
    // Without a database the window says it has no figures, as with one that
    // cannot be opened.
    std::unique_ptr<store::GameDatabase> none;
    if (database == nullptr) none = std::make_unique<store::GameDatabase>(QString());
    dialogs::StatisticsWindow window(database != nullptr ? *database : *none, name, &m_window);
    QObject::connect(&m_closing, &WindowClosing::begun, &window, &QDialog::reject);
    window.exec();
    m_closing.check();
}

void TableDialogs::scoreSheet(const MatchHands& hands) {
    const FreedWhenClosed freed;
    m_closing.check();
    dialogs::MatchScoreSheet sheet(hands.hands(), &m_window, reviewOfferFor(hands));
    QObject::connect(&m_closing, &WindowClosing::begun, &sheet, &QDialog::reject);
    sheet.exec();
    m_closing.check();
}

void TableDialogs::help() {
    dialogs::HelpWindow::showFor(&m_window, findDataFile(QStringLiteral("ajuda.html")), [this] {
        return languageCode(languageOfSetting(m_preferences.Idioma));
    });
}

}  // namespace lajota
