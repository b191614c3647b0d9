#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/review/hand_history.h"
#include "engine/rules/rule_set.h"

namespace lajota {

// What happened at one step of a replayed hand.
enum class ReplayStepKind {
    Dealt,   // the hands are dealt and the opener is about to lay
    Played,  // `seat` laid `tile` at `side`
    Passed,  // `seat` passed
    Ended,   // the hand was settled: the scores have the hand's points
};

// One step of a replayed hand and the table as it stood after it.
struct ReplayStep {
    ReplayStepKind kind = ReplayStepKind::Dealt;
    int seat = -1;  // who laid or passed; -1 for Dealt and Ended
    // The move as the seat made it: the slot of its hand before the step and
    // the side (Side::Opening for the first tile); slot 0 for a pass.
    Move move;
    Tile tile;  // the tile laid, as the seat held it
    // The index in HandHistory::actions of the action that made the step.
    int action = 0;
    // The table just before the step's action (with the mover's hand as he
    // held it then, rearranged or turned over), and the whole table after it: every hand (all
    // known), the chain as drawn (tableTiles and placements 1..table.tilesOnTable, the chain
    // layout), the ends, passes, scores and names. Only what the step holds
    // is filled in: the slots past the tiles laid are empty.
    GameState before;
    GameState table;
};

// A hand played again from its history, through the same rules as at the
// table, on a table of its own: step 0 is the deal, then one step per tile
// laid or pass, and the last step is the end of the hand (when the history
// reaches it). Each step keeps the table just before its action too: the
// table of the step before it, but for the mover's hand as he rearranged it.
//
// Made once, then read only: safe to read from several threads.
class HandReplay {
public:
    explicit HandReplay(const HandHistory& history);

    // Whether the history could be replayed to its last action; when not,
    // the steps replayed before the fault are kept and error() says why.
    bool valid() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }

    const HandHistory& history() const { return m_history; }
    const RuleSet& rules() const { return m_rules; }
    int stepCount() const { return static_cast<int>(m_steps.size()); }
    const ReplayStep& step(int i) const { return m_steps[static_cast<std::size_t>(i)]; }
    const std::vector<ReplayStep>& steps() const { return m_steps; }

private:
    HandHistory m_history;
    RuleSet m_rules;
    std::vector<ReplayStep> m_steps;
    std::string m_error;
};

}  // namespace lajota
