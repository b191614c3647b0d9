#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/settings_values.h"
#include "ui/dialogs/match_score_sheet.h"
#include "ui/dialogs/new_game_window.h"

class QWidget;

namespace lajota {

namespace store {
class GameDatabase;
}
struct MatchResult;
class AnimationSkip;
class MatchHands;
class SettingsStore;
class WindowClosing;

// The modal windows the table opens over the main window. Each ends at once
// when the program closes, and then throws ProgramClosing; while one is open
// a skip of the table's animations leaves its reading time alone.
class TableDialogs {
public:
    // `endProgram` ends the program when the new-game window's "Sair" is chosen;
    // the help speaks the language of `preferences` ("Idioma").
    TableDialogs(QWidget& window, SettingsStore& store, const Preferences& preferences,
                 const WindowClosing& closing, AnimationSkip& skip,
                 std::function<void()> endProgram);

    // A message box, with the "Placar da partida" command when given the hands.
    void messageBox(std::string_view text, std::optional<dialogs::HandResults> hands);
    // The new-game window, with a saved match offered first when given. Loads
    // the stored rules into `settings` for it to show, and applies and stores
    // what is chosen: the rules from "Modificar regras" at once, the name and
    // rules on "Jogar"; nothing else is written.
    NewGameWindow::Outcome newGame(SettingsValues& settings, bool cancelQuits,
                                   const SavedMatchSummary* saved);
    // The end of the match, offering the review of its last hand.
    void endOfMatch(const MatchResult& result, const MatchHands& hands);
    // "Opções": the preferences chosen, nothing when cancelled.
    std::optional<SettingsValues> preferences(const SettingsValues& current,
                                              const std::array<std::string, 4>& names);
    // "Estatísticas" of `name`; without a database the window says it has none.
    void statistics(store::GameDatabase* database, const QString& name);
    // "Placar da partida", offering the review of each hand that has its history.
    void scoreSheet(const MatchHands& hands);
    void help();

private:
    QWidget& m_window;
    SettingsStore& m_store;
    const Preferences& m_preferences;
    const WindowClosing& m_closing;
    AnimationSkip& m_skip;
    std::function<void()> m_endProgram;
};

}  // namespace lajota
