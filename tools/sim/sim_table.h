#pragma once

#include <array>
#include <chrono>

#include "engine/board.h"
#include "engine/players/computer_player.h"
#include "engine/table_events.h"
#include "tools/sim/decision_times.h"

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
    // Points gained over all hands, by seat.
    std::array<long long, 4> points{};
};

// The table without a window: every presentation operation returns at once,
// and the events are counted. The new-game window is answered "Jogar" until
// the wanted number of matches has been played, then "Sair". The computer
// seats' thinking runs at once through think(), which times it.
class SimTable final : public NullBoard, public TableEvents {
public:
    explicit SimTable(long long matches) : m_matches(matches) {}
    const SimTotals& totals() const { return m_totals; }
    const DecisionTimes& decisionTimes() const { return m_decisionTimes; }
    // The simulated human never makes a move the rules refuse; the run counts them.
    long long refusedMoves() const { return m_refusedMoves; }

    // Board
    std::optional<NewGameChoice> newGameWindow(const SettingsValues& current, bool) override {
        const NewGameAnswer answer =
            m_totals.matches >= m_matches ? NewGameAnswer::Quit : NewGameAnswer::Play;
        return NewGameChoice{answer, current};
    }

    // Thinks at once (the pause takes no time here), timed.
    Move think(const Thinking& thinking) {
        const auto started = std::chrono::steady_clock::now();
        const Move move = thinking(std::stop_token());
        const std::chrono::duration<double, std::milli> spent =
            std::chrono::steady_clock::now() - started;
        m_decisionTimes.add(spent.count());
        return move;
    }

    // TableEvents
    void matchEnded(const MatchEndRecord& match) override {
        const MatchResult& result = match.result;
        ++m_totals.matches;
        if (result.winner >= 0 && result.winner < 4) ++m_totals.wins[result.winner];
    }
    void redealt(int, int) override { ++m_totals.redeals; }
    void refused(const RefusalRecord&) override { ++m_refusedMoves; }
    void handEnded(const HandEndRecord& hand) override {
        const HandOutcome& outcome = hand.outcome;
        ++m_totals.hands;
        for (int seat = 0; seat < 4; ++seat) {
            if (outcome.winners[seat]) m_totals.points[seat] += outcome.points;
        }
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
    long long m_refusedMoves = 0;
    SimTotals m_totals;
    DecisionTimes m_decisionTimes;
};

}  // namespace lajota::sim
