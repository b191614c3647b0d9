#pragma once

#include <array>

#include "engine/board.h"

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

// The table without a window: every presentation operation returns at once.
// The new-game window is answered "Jogar" until the wanted number of matches
// has been played; then it ends the run as closing the program would.
class SimBoard final : public Board {
public:
    explicit SimBoard(long long matches) : m_matches(matches) {}
    const SimTotals& totals() const { return m_totals; }

    void createPileTile(int) override {}
    void showPileTile(int) override {}
    void setPileEnabled(bool) override {}
    void flyPileTileToHand(int, int, int) override {}
    void removePile() override {}
    void setDealCaption(std::string_view, bool) override {}
    void setNewGameCommandEnabled(bool) override {}
    void hideHands() override {}
    void ExibeJog(int) override {}
    void showComputerTile(int, int) override {}
    void setHumanEnabled(bool) override {}
    void MostraPedrasMac() override {}
    void JuntaPedras(int, int) override {}
    void hopOut(int) override {}
    void hopBack(int) override {}
    void setHopBlink(int, bool) override {}
    void setOpeningTile(const Tile&) override {}
    void placeTableTile(const TablePlacement&) override {}
    void prepareFlight(int, int) override {}
    void flyToTable(int, int, int, int) override {}
    void showTableTile(int) override {}
    void clearTable() override {}
    // The simulated human never drops where a drop is refused; the run counts it.
    void slideDraggedTileBack(int, int) override { ++m_refusedDrops; }
    long long refusedDrops() const { return m_refusedDrops; }
    void hideDraggedTile() override {}
    void setPassCommandVisible(bool) override {}
    void mensagem(std::string_view, int) override {}
    void hideMessage() override {}
    void startBlink() override {}
    void showName(int, std::string_view) override {}
    void showScores(const std::array<int, 4>&) override {}
    void messageBox(std::string_view) override {}
    NewGameAnswer newGameWindow(bool) override {
        if (m_totals.matches >= m_matches) throw ProgramClosing{};
        return NewGameAnswer::Play;
    }
    void endOfMatchWindow(const MatchResult& result) override {
        ++m_totals.matches;
        if (result.winner >= 0 && result.winner < 4) ++m_totals.wins[result.winner];
    }
    void playSound(Sound) override {}
    void pause(int) override {}
    void processEvents() override {}
    void repaint() override {}

    void redeal(int, int) override { ++m_totals.redeals; }
    void handEnded(const HandResult& result) override {
        ++m_totals.hands;
        switch (result.kind) {
            case HandEnd::ClosedWon:
                ++m_totals.closedWon;
                break;
            case HandEnd::ClosedTied:
                ++m_totals.closedTied;
                break;
            default:
                ++m_totals.goingOut[static_cast<int>(result.kind)];
                break;
        }
    }

private:
    long long m_matches;
    long long m_refusedDrops = 0;
    SimTotals m_totals;
};

}  // namespace lajota::sim
