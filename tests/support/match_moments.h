#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/board.h"
#include "engine/game.h"
#include "engine/random_source.h"
#include "engine/run_table.h"
#include "engine/saved_match_state.h"
#include "engine/table_events.h"
#include "tests/support/seeded_human.h"

namespace lajota::testing {

// A moment of a real match: the state the game saved at a restore point, and
// what the action after it did.
struct MatchMoment {
    SavedMatchState state;
    std::optional<PlayRecord> play;  // the tile laid
    std::optional<int> passed;       // the seat that passed
    std::optional<HandOutcome> handEnded;
};

using MomentWanted = std::function<bool(const MatchMoment&)>;

namespace detail {

struct MomentFound {};
struct MatchOver {};

// Keeps the last restore point and what followed it; stops the game (by
// throwing, as closing the program would) at the first moment `wanted` takes.
class MomentProbe final : public TableEvents {
public:
    explicit MomentProbe(const MomentWanted& wanted) : m_wanted(wanted) {}

    std::optional<SavedMatchState> found;

    bool savesMatch() const override { return true; }
    void played(const PlayRecord& play) override { m_next.play = play; }
    void passed(const PassRecord& pass) override { m_next.passed = pass.seat; }
    void handEnded(const HandEndRecord& hand) override { m_next.handEnded = hand.outcome; }
    void matchEnded(const MatchEndRecord&) override { throw MatchOver{}; }
    void restorePoint(const RestorePointRecord& point) override {
        if (m_last &&
            m_wanted(MatchMoment{*m_last, m_next.play, m_next.passed, m_next.handEnded})) {
            found = m_last;
            throw MomentFound{};
        }
        m_last = point.state();
        m_next = {};
    }

private:
    const MomentWanted& m_wanted;
    std::optional<SavedMatchState> m_last;
    MatchMoment m_next;
};

}  // namespace detail

// The first moment that `wanted` takes in one match each of seeds 1, 2, ...
// played with `settings` on a board that shows nothing, the human's seat
// played by a SeededHuman; none when no match of the first 60 seeds has one.
inline std::optional<SavedMatchState> firstMoment(const SettingsValues& settings,
                                                  const MomentWanted& wanted) {
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        NullBoard board;
        SeededRandom random(seed);
        Game game(board, random, settings);
        detail::MomentProbe probe(wanted);
        game.addListener(probe);
        SeededHuman human(seed);
        try {
            game.start();
            for (int action = 0; action < 100'000; ++action) {
                runUntilHumanOrEnd(game);
                if (!human.act(game)) break;
            }
        } catch (const detail::MomentFound&) {
            return probe.found;
        } catch (const detail::MatchOver&) {
        }
    }
    return std::nullopt;
}

// The kinds of moment the table tests start from.

// The human is to play, with the "Passar a vez" command offered or not.
inline MomentWanted humanToPlayMoment(bool passOffered) {
    return [passOffered](const MatchMoment& m) {
        return m.state.phase == SavedPhase::HumanToPlay && m.state.passOffered == passOffered;
    };
}

// Computer seat `seat` is to play or pass: its turn is the table's next action.
inline MomentWanted computerToActMoment(int seat) {
    return [seat](const MatchMoment& m) {
        return m.state.phase == SavedPhase::TableToAct &&
               ((m.play && m.play->seat == seat) || m.passed == seat);
    };
}

// `seat` has gone out and the table's next action ends the hand.
inline MomentWanted wentOutMoment(int seat) {
    return [seat](const MatchMoment& m) {
        return m.state.phase == SavedPhase::TableToAct && m.handEnded &&
               m.state.table.table.handSize[seat] == 0;
    };
}

// Four passes in a row and the table's next action ends the hand.
inline MomentWanted closedMoment() {
    return [](const MatchMoment& m) {
        return m.state.phase == SavedPhase::TableToAct && m.handEnded &&
               m.state.table.table.passesInRow == 4;
    };
}

}  // namespace lajota::testing
