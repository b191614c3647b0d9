#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/board.h"

namespace lajota::testing {

// A board that records every operation as one line of text ("box:...",
// "message:Jogada inválida:1200", "sound:clic2.wav", "pause:300") and returns at
// once. The new-game window is answered from a queue; when the queue is empty
// it answers "Jogar", or ends the program when `closeWhenUnanswered` is set.
class RecordingBoard : public Board {
public:
    std::vector<std::string> calls;
    std::vector<std::string> boxes;
    std::vector<std::pair<std::string, int>> messages;
    std::vector<Sound> sounds;
    std::vector<PlayRecord> plays;
    std::vector<HandResult> hands;
    std::vector<MatchResult> matches;
    std::vector<std::pair<int, int>> redeals;
    std::vector<bool> newGameCancelQuits;
    std::deque<NewGameAnswer> newGameAnswers;
    bool closeWhenUnanswered = false;
    int pausedMs = 0;

    void clear();
    // Whether a call line starting with `prefix` was recorded.
    bool called(const std::string& prefix) const;
    int count(const std::string& prefix) const;

    void createPileTile(int p) override;
    void showPileTile(int p) override;
    void setPileEnabled(bool enabled) override;
    void flyPileTileToHand(int p, int seat, int slot) override;
    void removePile() override;
    void setDealCaption(std::string_view text, bool visible) override;
    void setNewGameCommandEnabled(bool enabled) override;
    void hideHands() override;
    void ExibeJog(int slot) override;
    void showComputerTile(int seat, int slot) override;
    void setHumanEnabled(bool enabled) override;
    void MostraPedrasMac() override;
    void JuntaPedras(int seat, int slot) override;
    void hopOut(int seat) override;
    void hopBack(int seat) override;
    void setHopBlink(int seat, bool plainBack) override;
    void setOpeningTile(const Tile& tile) override;
    void placeTableTile(const TablePlacement& placement) override;
    void prepareFlight(int seat, int slot) override;
    void flyToTable(int seat, int slot, int left, int top) override;
    void showTableTile(int index) override;
    void clearTable() override;
    void slideDraggedTileBack(int left, int top) override;
    void hideDraggedTile() override;
    void setPassCommandVisible(bool visible) override;
    void mensagem(std::string_view text, int ms) override;
    void hideMessage() override;
    void startBlink() override;
    void showName(int seat, std::string_view name) override;
    void showScores(const std::array<int, 4>& placar) override;
    void messageBox(std::string_view text) override;
    NewGameAnswer newGameWindow(bool cancelQuits) override;
    void endOfMatchWindow(const MatchResult& result) override;
    void playSound(Sound sound) override;
    void pause(int ms) override;
    void processEvents() override;
    void repaint() override;
    void dealt() override;
    void redeal(int seat, int doubles) override;
    void played(const PlayRecord& play) override;
    void passed(int seat) override;
    void handEnded(const HandResult& result) override;

private:
    void record(std::string line) { calls.push_back(std::move(line)); }
};

}  // namespace lajota::testing
