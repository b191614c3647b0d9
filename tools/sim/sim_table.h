#pragma once

#include <array>

#include "engine/board.h"
#include "engine/table_events.h"

namespace lajota::sim {

// What the simulator counts while it plays.
struct SimTotals {
    long long matches = 0;
    long long hands = 0;
    long long redeals = 0;
    std::array<long long, 4> goingOut{};  // Simples, Carroção, Lá e Lô, Cruzada
    long long closedWon = 0;
    long long closedTied = 0;
    std::array<long long, 4> wins{};  // matches won, by seat
};

// The table without a window: every presentation operation returns at once,
// and the events are counted. The new-game window is answered "Jogar" until
// the wanted number of matches has been played, then "Sair".
class SimTable final : public NullBoard, public TableEvents {
public:
    explicit SimTable(long long matches) : m_matches(matches) {}
    const SimTotals& totals() const { return m_totals; }
    // The simulated human never drops where a drop is refused; the run counts it.
    long long refusedDrops() const { return m_refusedDrops; }

    // Board
    NewGameChoice newGameWindow(const SettingsValues& current, bool) override {
        const NewGameAnswer answer =
            m_totals.matches >= m_matches ? NewGameAnswer::Quit : NewGameAnswer::Play;
        return NewGameChoice{answer, current};
    }
    void slideDraggedTileBack(int, int) override { ++m_refusedDrops; }

    // TableEvents
    void matchEnded(const MatchResult& result) override {
        ++m_totals.matches;
        if (result.winner >= 0 && result.winner < 4) ++m_totals.wins[result.winner];
    }
    void redealt(int, int) override { ++m_totals.redeals; }
    void handEnded(const HandOutcome& outcome) override {
        ++m_totals.hands;
        switch (outcome.kind) {
            case HandEnd::ClosedWon:
                ++m_totals.closedWon;
                break;
            case HandEnd::ClosedTied:
                ++m_totals.closedTied;
                break;
            default:
                ++m_totals.goingOut[static_cast<int>(outcome.kind)];
                break;
        }
    }

private:
    long long m_matches;
    long long m_refusedDrops = 0;
    SimTotals m_totals;
};

}  // namespace lajota::sim
