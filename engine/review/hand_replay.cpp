#include "engine/review/hand_replay.h"

#include <optional>
#include <utility>

#include "engine/game.h"

namespace lajota {

namespace {

// Whether the action may lay a tile or pass.
bool mayMove(ActionKind kind) {
    return kind == ActionKind::Computer || kind == ActionKind::Play || kind == ActionKind::Drop ||
           kind == ActionKind::Pass;
}

bool givesChoice(ActionKind kind) {
    return kind == ActionKind::Preferences || kind == ActionKind::Rules;
}

// The slot of `before` whose tile is no longer in `after`; 0 when none left.
int slotThatLeft(const Hand& before, const Hand& after) {
    for (int slot = 1; slot <= kTilesPerHand; ++slot) {
        if (before[slot].empty()) continue;
        bool kept = false;
        for (int other = 1; other <= kTilesPerHand; ++other) {
            if (!after[other].empty() && after[other].canonical() == before[slot].canonical()) {
                kept = true;
            }
        }
        if (!kept) return slot;
    }
    return 0;
}

// Every moment is played again from the start of the deal through the same
// replay that restores a saved match, which checks each action against the
// rules. A hand has a few dozen actions, so playing each prefix again is
// cheap, and it needs nothing of the game's inside.
class HandReplayer {
public:
    explicit HandReplayer(const HandHistory& history) : m_history(history) {}

    // The match after the first `count` actions, or none with `error` set.
    std::optional<SavedMatchState> after(std::size_t count, std::string& error) const {
        SavedMatchState saved;
        saved.version = 2;
        saved.start = m_history.start;
        saved.actions.assign(m_history.actions.begin(),
                             m_history.actions.begin() + static_cast<std::ptrdiff_t>(count));
        std::size_t choices = 0;
        for (const RecordedAction& a : saved.actions) choices += givesChoice(a.kind) ? 1 : 0;
        if (choices > m_history.choices.size()) {
            error = "an action names a choice the history does not hold";
            return std::nullopt;
        }
        saved.choices.assign(m_history.choices.begin(),
                             m_history.choices.begin() + static_cast<std::ptrdiff_t>(choices));
        return replaySavedMatch(saved, error);
    }

private:
    const HandHistory& m_history;
};

}  // namespace

HandReplay::HandReplay(const HandHistory& history)
    : m_history(history), m_rules(ruleSetOf(history.start.settings)) {
    const HandReplayer replayer(m_history);
    const std::vector<RecordedAction>& actions = m_history.actions;
    bool dealt = false;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (!mayMove(actions[i].kind)) continue;
        std::optional<SavedMatchState> before = replayer.after(i, m_error);
        std::optional<SavedMatchState> after =
            before ? replayer.after(i + 1, m_error) : std::nullopt;
        if (!after) return;
        m_rules = ruleSetOf(before->settings);
        const Position& was = before->table.table;
        const Position& now = after->table.table;
        if (!dealt) {
            ReplayStep deal;
            deal.kind = ReplayStepKind::Dealt;
            deal.action = static_cast<int>(i);
            deal.before = before->table;
            deal.table = before->table;
            m_steps.push_back(std::move(deal));
            dealt = true;
        }
        ReplayStep step;
        step.action = static_cast<int>(i);
        if (now.tilesOnTable > was.tilesOnTable) {
            step.kind = ReplayStepKind::Played;
            for (int seat = 0; seat < kSeats; ++seat) {
                if (now.handSize[seat] < was.handSize[seat]) step.seat = seat;
            }
            if (step.seat < 0) {
                m_error = "a tile was laid from no hand";
                return;
            }
            const int slot = slotThatLeft(was.hands[step.seat], now.hands[step.seat]);
            const Side side = was.chainEmpty()              ? Side::Opening
                              : now.tilesAtA > was.tilesAtA ? Side::A
                                                            : Side::B;
            step.move = Move{slot, side};
            step.tile = was.hands[step.seat][slot];
        } else if (actions[i].kind == ActionKind::Pass ||
                   (actions[i].kind == ActionKind::Computer && actions[i].slot == 0)) {
            step.kind = ReplayStepKind::Passed;
            step.seat = was.toMove;
            step.move = Move{};
        } else {
            // A drop the rules refused: nothing changed at the table.
            continue;
        }
        step.before = std::move(before->table);
        step.table = after->table;
        m_steps.push_back(std::move(step));
    }
    if (actions.empty()) return;
    std::optional<SavedMatchState> end = replayer.after(actions.size(), m_error);
    if (!end) return;
    if (end->table.handsPlayed > m_history.start.handsPlayed && !m_steps.empty()) {
        ReplayStep ended;
        ended.kind = ReplayStepKind::Ended;
        ended.action = static_cast<int>(actions.size()) - 1;
        ended.before = m_steps.back().table;
        ended.table = std::move(end->table);
        m_steps.push_back(std::move(ended));
    }
}

}  // namespace lajota
