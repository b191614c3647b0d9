#pragma once

#include <ostream>
#include <string>

#include "engine/board.h"

namespace lajota {

class Game;

// A board that wraps another one: every operation goes on to the inner board,
// and the events of the game are written to `out` as one JSON object a line,
// each line flushed as it happens. The simulator and the window log through it,
// so the log and the window see the same calls.
class LoggingBoard final : public Board {
public:
    LoggingBoard(Board& inner, std::ostream& out) : m_inner(inner), m_out(out) {}
    // The game whose state the events describe; set before the game starts.
    void setGame(const Game* game) { m_game = game; }

    void createPileTile(int p) override { m_inner.createPileTile(p); }
    void showPileTile(int p) override { m_inner.showPileTile(p); }
    void setPileEnabled(bool enabled) override { m_inner.setPileEnabled(enabled); }
    void flyPileTileToHand(int p, int seat, int slot) override {
        m_inner.flyPileTileToHand(p, seat, slot);
    }
    void removePile() override { m_inner.removePile(); }
    void setDealCaption(std::string_view text, bool visible) override {
        m_inner.setDealCaption(text, visible);
    }
    void setNewGameCommandEnabled(bool enabled) override {
        m_inner.setNewGameCommandEnabled(enabled);
    }
    void hideHands() override { m_inner.hideHands(); }
    void ExibeJog(int slot) override { m_inner.ExibeJog(slot); }
    void showComputerTile(int seat, int slot) override { m_inner.showComputerTile(seat, slot); }
    void setHumanEnabled(bool enabled) override { m_inner.setHumanEnabled(enabled); }
    void MostraPedrasMac() override { m_inner.MostraPedrasMac(); }
    void JuntaPedras(int seat, int slot) override { m_inner.JuntaPedras(seat, slot); }
    void hopOut(int seat) override { m_inner.hopOut(seat); }
    void hopBack(int seat) override { m_inner.hopBack(seat); }
    void setHopBlink(int seat, bool plainBack) override { m_inner.setHopBlink(seat, plainBack); }
    void setOpeningTile(const Tile& tile) override { m_inner.setOpeningTile(tile); }
    void placeTableTile(const TablePlacement& placement) override {
        m_inner.placeTableTile(placement);
    }
    void prepareFlight(int seat, int slot) override { m_inner.prepareFlight(seat, slot); }
    void flyToTable(int seat, int slot, int left, int top) override {
        m_inner.flyToTable(seat, slot, left, top);
    }
    void showTableTile(int index) override { m_inner.showTableTile(index); }
    void clearTable() override { m_inner.clearTable(); }
    void slideDraggedTileBack(int left, int top) override {
        m_inner.slideDraggedTileBack(left, top);
    }
    void hideDraggedTile() override { m_inner.hideDraggedTile(); }
    void setPassCommandVisible(bool visible) override { m_inner.setPassCommandVisible(visible); }
    void mensagem(std::string_view text, int ms) override;
    void hideMessage() override { m_inner.hideMessage(); }
    void startBlink() override { m_inner.startBlink(); }
    void showName(int seat, std::string_view name) override { m_inner.showName(seat, name); }
    void showScores(const std::array<int, 4>& placar) override;
    void messageBox(std::string_view text) override;
    NewGameAnswer newGameWindow(bool cancelQuits) override {
        return m_inner.newGameWindow(cancelQuits);
    }
    void endOfMatchWindow(const MatchResult& result) override;
    void playSound(Sound sound) override { m_inner.playSound(sound); }
    void pause(int ms) override { m_inner.pause(ms); }
    void processEvents() override { m_inner.processEvents(); }
    void repaint() override { m_inner.repaint(); }

    void matchStarted() override;
    void dealt() override;
    void redeal(int seat, int doubles) override;
    void played(const PlayRecord& play) override;
    void passed(int seat) override;
    void handEnded(const HandResult& result) override;

private:
    void write();

    Board& m_inner;
    std::ostream& m_out;
    const Game* m_game = nullptr;
    std::string m_line;
    int m_match = 0;
    int m_hand = 0;
};

}  // namespace lajota
