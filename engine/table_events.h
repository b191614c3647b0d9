#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/notice.h"
#include "engine/review/hand_history.h"
#include "engine/rules/hand_outcome.h"
#include "engine/rules/match_outcome.h"
#include "engine/rules/position.h"
#include "engine/saved_match_state.h"
#include "engine/settings_values.h"

namespace lajota {

// The deal is complete: who picked in which order, who opens, every hand.
struct DealRecord {
    std::array<int, kSeats> pickingOrder{};
    std::optional<int> opener;
    std::array<Hand, kSeats> hands{};
};

// A tile laid on the table.
struct PlayRecord {
    int seat = 0;
    int slot = 0;
    Tile tile;  // as it was in the hand
    Side side = Side::Opening;
    int endA = 0;  // the open ends after the play
    int endB = 0;
    Tile drawn;  // as the table shows it
    int left = 0, top = 0, width = 0, height = 0;
};

// A seat passed with these ends open.
struct PassRecord {
    int seat = 0;
    int endA = 0;
    int endB = 0;
};

// Why the human's move was refused.
enum class RefusalReason {
    NotTheOpeningTile,  // the opening must be another tile ("Você deve jogar o 6:6")
    Outside,            // dropped below the table
    FitsNeitherEnd,     // the tile fits no open end
    NotThatEnd,         // the tile fits the other end, or the side is not one of this moment
};

// The human's move of the tile of `slot` was refused, and the tile went back.
struct RefusalRecord {
    int slot = 0;
    Tile tile;
    RefusalReason reason = RefusalReason::FitsNeitherEnd;
};

// The human took back his last move and the computers' replies after it.
struct TakeBackRecord {
    int handNumber = 0;
};

// A hand has ended: how, its number in the match (from 1), the scores after
// it, the names, and the settings it was played with; and, while the game
// keeps the history of its deals, the hand's history for a review.
struct HandEndRecord {
    HandOutcome outcome;
    int handNumber = 0;
    Scores scores{};
    SeatNames names{};
    SettingsValues settings;
    HandHistoryRecord history;
};

// A match has ended: its result, the final scores, the names and the settings.
struct MatchEndRecord {
    MatchResult result;
    Scores scores{};
    SeatNames names{};
    SettingsValues settings;
};

// A moment the match can be saved at and restored to. The saved state is made
// on the first asking, so that a table nobody saves pays nothing for it.
class RestorePointRecord {
public:
    using Make = std::optional<SavedMatchState> (*)(const void* source);
    RestorePointRecord(const void* source, Make make) : m_source(source), m_make(make) {}

    // The match as it stands; none when the game cannot give it.
    const std::optional<SavedMatchState>& state() const {
        if (!m_made) {
            m_state = m_make(m_source);
            m_made = true;
        }
        return m_state;
    }

private:
    const void* m_source;
    Make m_make;
    mutable std::optional<SavedMatchState> m_state;
    mutable bool m_made = false;
};

// What happens at the table, told as it happens to whoever listens: the event
// log, the simulator's counts, the tests. Every method has an empty default.
class TableEvents {
public:
    virtual ~TableEvents() = default;
    // Whether this listener keeps the saved state of restore points: the game
    // then keeps the history of the deal that a saved state holds.
    virtual bool savesMatch() const { return false; }
    virtual void matchStarted(const SettingsValues& /*settings*/, const SeatNames& /*names*/) {}
    // After the 28th tile is taken, before the doubles are counted.
    virtual void dealt(const DealRecord& /*deal*/) {}
    virtual void redealt(int /*seat*/, int /*doubles*/) {}
    virtual void played(const PlayRecord& /*play*/) {}
    virtual void passed(const PassRecord& /*pass*/) {}
    virtual void refused(const RefusalRecord& /*refusal*/) {}
    virtual void tookBack(const TakeBackRecord&) {}
    virtual void message(const Notice& /*notice*/, int /*ms*/) {}
    // The human's turn to open begins with this obligation on the message line.
    virtual void prompted(const Notice& /*prompt*/) {}
    virtual void box(const BoxNotice& /*box*/) {}
    virtual void scored(const Scores& /*scores*/) {}
    virtual void handEnded(const HandEndRecord& /*hand*/) {}
    virtual void matchEnded(const MatchEndRecord& /*match*/) {}
    // The game has reached a moment it can be saved at and restored to
    // (Game::savedState): the human is to pick (at the start of his turn to
    // pick and after each pick that waits for the next), to open, play or pass
    // (also after a refused drop, a tile turned over or the hand rearranged, and
    // after the new-game window was cancelled or the preferences applied), or a
    // hand has just been settled and the next is about to be dealt.
    virtual void restorePoint(const RestorePointRecord& /*point*/) {}
    // A restored match is shown at the table (Game::showRestoredTable), in
    // this state; what follows goes on from there.
    virtual void restored(const SavedMatchState& /*state*/) {}
};

}  // namespace lajota
