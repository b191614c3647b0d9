// Restoring by replay: a saved match of version 2 is played again from the
// start of its deal, action by action, through the same rules, so that only
// a table that play reaches can come back.

#include <string>

#include "engine/game.h"
#include "engine/game_scopes.h"
#include "engine/random_source.h"

namespace lajota {

namespace {

// The longest name the windows take.
constexpr int kLongestName = 12;
// More hands than any match can last: every hand gives a point at least.
constexpr int kMostHands = 10'000;

// The number of characters of a UTF-8 text.
int characters(const std::string& text) {
    int count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

bool isLevel(ComputerLevel level) {
    return level == ComputerLevel::Facil || level == ComputerLevel::Normal ||
           level == ComputerLevel::Dificil || level == ComputerLevel::DificilClassic;
}

// What makes the settings ones that the windows never give: a value out of its
// range, or a name that is too long.
std::string settingsProblem(const SettingsValues& v) {
    if (v.TipoJogo < 1 || v.TipoJogo > 2) return "TipoJogo is out of its range";
    if (v.TipoRegra < 1 || v.TipoRegra > 2) return "TipoRegra is out of its range";
    if (v.TipoInicio < 1 || v.TipoInicio > 3) return "TipoInicio is out of its range";
    const bool pips = v.TipoRegra == 2;
    if (v.PontosLimit < (pips ? 50 : 4) || v.PontosLimit > (pips ? 250 : 10)) {
        return "PontosLimit is out of the range of its rule";
    }
    if (v.Veloc < 5 || v.Veloc > 25 || v.Pedrax < 0 || v.Pedrax > 1) {
        return "a preference is out of its range";
    }
    if (v.NivelComputador < 1 || v.NivelComputador > 3)
        return "NivelComputador is out of its range";
    for (const std::string& name : v.names) {
        if (characters(name) > kLongestName) return "a stored name is longer than 12 characters";
    }
    return {};
}

std::string dealStartProblem(const DealStart& d) {
    std::string problem = settingsProblem(d.settings);
    if (!problem.empty()) return problem;
    for (const std::string& name : d.names) {
        if (characters(name) > kLongestName) return "a name is longer than 12 characters";
    }
    const int limit = d.settings.PontosLimit;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (d.scores[seat] < 0 || d.scores[seat] >= limit) {
            return "a score is out of the range of a match in progress";
        }
        if (d.settings.TipoJogo == 2 && d.scores[seat] != d.scores[(seat + 2) % kSeats]) {
            return "partners have different scores";
        }
        if (!isLevel(d.levels[seat])) return "a computer level is out of its range";
    }
    if (d.handsPlayed < 0 || d.handsPlayed > kMostHands) return "hands played is out of its range";
    if (d.handsPlayed == 0 && d.scores != Scores{}) return "points before the first hand";
    if (d.opener && (*d.opener < 0 || *d.opener >= kSeats)) return "the opener is not a seat";
    if (d.nextOpener < 0 || d.nextOpener >= kSeats || d.toMove < 0 || d.toMove >= kSeats) {
        return "a seat is out of range";
    }
    if (d.passOffered) return "the pass is offered before the deal";
    return {};
}

}  // namespace

bool Game::replay(const SavedMatchState& saved, std::string& error) {
    const DealStart& d = saved.start;
    error = dealStartProblem(d);
    if (!error.empty()) return false;
    for (const SettingsValues& choice : saved.choices) {
        error = settingsProblem(choice);
        if (!error.empty()) return false;
    }
    if (!m_random.restoreState(d.random)) {
        error = "the random source does not take the saved state";
        return false;
    }
    m_settings = d.settings;
    m_rules = ruleSetOf(m_settings);
    if (d.levelsBySeat) m_seatLevelsSet = d.levels;
    GameState& s = m_state;
    s = GameState{};
    s.table.laidBy.fill(-1);
    s.names = d.names;
    s.scores = d.scores;
    s.handsPlayed = d.handsPlayed;
    s.table.opener = d.opener;
    s.table.firstHand = d.firstHand;
    s.nextOpener = d.nextOpener;
    s.table.toMove = d.toMove;
    m_newGameEnabled = d.newGameEnabled;
    m_passOffered = d.passOffered;
    m_phase = Phase::Working;
    m_next = NextAction{Step::Deal};
    markDealStart();
    if (!(m_dealStart == d)) {
        error = "the start of the deal is not one the game makes";
        return false;
    }

    for (std::size_t i = 0; i < saved.actions.size(); ++i) {
        const RecordedAction& a = saved.actions[i];
        const auto choice = [&]() -> const SettingsValues* {
            const auto at = static_cast<std::size_t>(a.to);
            return a.to >= 0 && at < saved.choices.size() ? &saved.choices[at] : nullptr;
        };
        bool taken = false;
        switch (a.kind) {
            case ActionKind::Table:
                taken = needsAdvancing() && m_next.step != Step::ComputerTurn && advance();
                break;
            case ActionKind::Computer:
                if (needsAdvancing() && m_next.step == Step::ComputerTurn) {
                    m_replayMove = Move{a.slot, a.side};
                    m_replayRefused = false;
                    advance();
                    m_replayMove.reset();
                    taken = !m_replayRefused;
                }
                break;
            case ActionKind::Pick:
                taken = humanPicks(a.slot);
                break;
            case ActionKind::TurnOver:
                taken = humanTurnsOver(a.slot);
                break;
            case ActionKind::MoveInHand:
                taken = humanMovesInHand(a.slot, a.to);
                break;
            case ActionKind::Play:
                taken = humanPlays(a.slot, a.side);
                break;
            case ActionKind::Drop:
                taken = humanDropsTo(a.slot, a.outside ? std::nullopt : std::optional(a.side),
                                     a.rearranged);
                break;
            case ActionKind::Pass:
                taken = humanPasses();
                break;
            case ActionKind::Preferences:
                if (const SettingsValues* chosen = choice()) {
                    applyPreferences(*chosen);
                    taken = true;
                }
                break;
            case ActionKind::Rules:
                if (const SettingsValues* chosen = choice(); chosen && !busy()) {
                    m_settings = *chosen;
                    m_rules = ruleSetOf(m_settings);
                    m_choices.push_back(m_settings);
                    recordAction(RecordedAction{ActionKind::Rules, 0,
                                                static_cast<std::int16_t>(m_choices.size() - 1)});
                    taken = true;
                }
                break;
        }
        if (!taken) {
            error = "action " + std::to_string(i + 1) + " cannot be taken at that moment";
            return false;
        }
    }
    if (m_phase != Phase::Working && m_phase != Phase::HumanPicking &&
        m_phase != Phase::HumanToPlay && m_phase != Phase::BetweenHands) {
        error = "the actions do not end at a moment a match is saved at";
        return false;
    }
    if (m_actions != saved.actions || m_choices != saved.choices) {
        error = "the actions are not those the replay makes";
        return false;
    }
    return true;
}

std::optional<SavedMatchState> replaySavedMatch(const SavedMatchState& saved, std::string& error) {
    NullBoard board;
    SeededRandom random(0);
    Game game(board, random, saved.start.settings);
    game.keepHistory();
    if (!game.replay(saved, error)) return std::nullopt;
    std::optional<SavedMatchState> state = game.savedState();
    if (!state) error = "the replay ends at no moment a match is saved at";
    return state;
}

}  // namespace lajota
