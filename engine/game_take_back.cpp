// Taking back the human's moves: the deal is replayed from its start up to
// just before his last play or pass, through the same road a saved match
// comes back by, so that only a table that play reaches can come back.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/game_scopes.h"

namespace lajota {

namespace {

bool bringsChoice(const RecordedAction& action) {
    return action.kind == ActionKind::Preferences || action.kind == ActionKind::Rules;
}

}  // namespace

bool Game::humanMayTakeBack() const {
    return m_takeBackAllowed && humanMayPlay() && m_keepsHistory && m_historyValid &&
           !m_humanMoves.empty();
}

bool Game::takeBack() {
    if (!humanMayTakeBack()) return false;
    std::optional<SavedMatchState> saved = savedState();
    if (!saved || saved->version != 2) return false;
    const auto kept = static_cast<std::ptrdiff_t>(m_humanMoves.back());
    const std::vector<RecordedAction> later(saved->actions.begin() + kept, saved->actions.end());
    saved->actions.resize(static_cast<std::size_t>(kept));
    const auto keptChoices = static_cast<std::size_t>(
        std::count_if(saved->actions.begin(), saved->actions.end(), bringsChoice));
    const std::vector<SettingsValues> laterChoices(
        saved->choices.begin() + static_cast<std::ptrdiff_t>(keptChoices), saved->choices.end());
    saved->choices.resize(keptChoices);

    BusyScope scope(*this);
    std::string error;
    if (!restoreByReplay(*saved, error)) return false;
    retakeChoices(later, laterChoices);
    drawTable();
    const TakeBackRecord record{m_state.handsPlayed + 1};
    tell([&](TableEvents& e) { e.tookBack(record); });
    endAction();
    return true;
}

void Game::retakeChoices(const std::vector<RecordedAction>& actions,
                         const std::vector<SettingsValues>& choices) {
    std::size_t next = 0;
    for (const RecordedAction& action : actions) {
        if (!bringsChoice(action) || next >= choices.size()) continue;
        const SettingsValues& chosen = choices[next++];
        if (action.kind == ActionKind::Preferences) {
            applyPreferences(chosen);
            continue;
        }
        // The rules the new-game window read when it was cancelled.
        m_settings = chosen;
        m_rules = ruleSetOf(m_settings);
        m_choices.push_back(m_settings);
        recordAction(
            RecordedAction{ActionKind::Rules, 0, static_cast<std::int16_t>(m_choices.size() - 1)});
    }
}

}  // namespace lajota
