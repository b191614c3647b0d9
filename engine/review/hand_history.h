#pragma once

#include <optional>
#include <vector>

#include "engine/rules/hand_outcome.h"
#include "engine/saved_match_state.h"
#include "engine/settings_values.h"

namespace lajota {

// Everything needed to play one hand again, action by action: the match at
// the start of its deal (settings, names, scores, levels and the random state
// just before the shuffle), every action from the deal to the end of the hand,
// and the settings the windows gave on the way. Replaying it (HandReplay)
// needs no table and draws from no table's random source.
struct HandHistory {
    DealStart start;
    // From the deal to the action that ended the hand, that one included.
    std::vector<RecordedAction> actions;
    std::vector<SettingsValues> choices;
    // The hand's number in the match (from 1) and how it ended; none while
    // the hand is still being played.
    int handNumber = 0;
    std::optional<HandOutcome> outcome;

    const SettingsValues& settings() const { return start.settings; }
    const SeatNames& names() const { return start.names; }
};

// The history of a hand that has just ended, made on the first asking, so
// that a table nobody reviews pays nothing for it. It is there only while the
// game keeps the history of its deals (Game::keepHistory, or a listener that
// saves the match), and it is made only during the call that hands it over.
// A copy of the record holds the history itself (made for it), so that a
// record kept after the call never reaches back into the game.
class HandHistoryRecord {
public:
    using Make = std::optional<HandHistory> (*)(const void* source);
    HandHistoryRecord() = default;
    HandHistoryRecord(const void* source, Make make) : m_source(source), m_make(make) {}
    HandHistoryRecord(const HandHistoryRecord& other) : m_history(other.history()), m_made(true) {}
    HandHistoryRecord& operator=(const HandHistoryRecord& other) {
        if (this != &other) {
            m_history = other.history();
            m_made = true;
            m_source = nullptr;
            m_make = nullptr;
        }
        return *this;
    }
    ~HandHistoryRecord() = default;

    const std::optional<HandHistory>& history() const {
        if (!m_made) {
            if (m_make != nullptr) m_history = m_make(m_source);
            m_made = true;
        }
        return m_history;
    }

private:
    const void* m_source = nullptr;
    Make m_make = nullptr;
    mutable std::optional<HandHistory> m_history;
    mutable bool m_made = false;
};

}  // namespace lajota
