#pragma once

#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/board.h"
#include "engine/table_events.h"

namespace lajota::testing {

// A board that records every operation as one line of text ("box:...",
// "message:Jogada inválida:1200", "sound:clic2.wav", "pause:300") and returns at
// once. It also listens to the table: every event is recorded too, as a line
// starting with "event:" ("event:passed:3", "event:box:...") and in the lists
// below. The new-game window is answered from a queue; when the queue is empty
// it answers "Jogar", or ends the program when `closeWhenUnanswered` is set.
class RecordingBoard : public Board, public TableEvents {
public:
    // Every board operation and event, in order.
    std::vector<std::string> calls;
    // Board operations.
    std::vector<Sound> sounds;
    std::vector<bool> newGameCancelQuits;
    std::vector<MatchResult> endOfMatchWindows;
    int pausedMs = 0;
    // Events.
    std::vector<std::string> boxes;
    std::vector<std::pair<std::string, int>> messages;
    std::vector<DealRecord> deals;
    std::vector<PlayRecord> plays;
    std::vector<PassRecord> passes;
    std::vector<RefusalRecord> refusals;
    std::vector<HandOutcome> hands;
    std::vector<MatchResult> matches;
    std::vector<std::pair<int, int>> redeals;

    // Answers of the new-game window; Play answers keep the settings unless
    // `newGameSettings` names others.
    std::deque<NewGameAnswer> newGameAnswers;
    std::optional<SettingsValues> newGameSettings;
    bool closeWhenUnanswered = false;

    void clear();
    // Whether a line starting with `prefix` was recorded.
    bool called(const std::string& prefix) const;
    int count(const std::string& prefix) const;
    // The index of the first line starting with `prefix` at or after `from`; -1 if none.
    int find(const std::string& prefix, int from = 0) const;
    // Whether lines starting with these prefixes were recorded in this order.
    bool inOrder(std::initializer_list<std::string> prefixes) const;

    // Board
    void createPileTile(int p) override;
    void showPileTile(int p) override;
    void setPileEnabled(bool enabled) override;
    void flyPileTileToHand(int p, int seat, int slot) override;
    void removePile() override;
    void setDealCaption(int picks, bool visible) override;
    void setNewGameCommandEnabled(bool enabled) override;
    void hideHands() override;
    void showHumanTile(int slot, const Tile& tile) override;
    void showComputerTile(int seat, int slot) override;
    void setHumanEnabled(bool enabled) override;
    void revealHands(const std::array<Hand, kSeats>& hands) override;
    void slideHandTiles(int seat, int slot, const Hand& after) override;
    void hopOut(int seat, int slot) override;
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
    void showMessage(const Notice& notice, int ms) override;
    void hideMessage() override;
    void blinkMessage() override;
    void showName(int seat, std::string_view name) override;
    void showScores(const Scores& scores) override;
    void markTurn(std::optional<int> seat) override;
    void showTurnPrompt(const Notice& notice) override;
    void showPlayableTiles(const std::array<bool, kTilesInSet>& playable) override;
    // The turn marks and prompts shown, in order; the tiles last shown playable.
    std::vector<std::optional<int>> turnMarks;
    std::vector<std::string> prompts;
    // The opening obligations told to the listeners.
    std::vector<std::string> toldPrompts;
    std::array<bool, kTilesInSet> playable{};
    void showBox(const BoxNotice& box) override;
    std::optional<NewGameChoice> newGameWindow(const SettingsValues& current,
                                               bool cancelQuits) override;
    void endOfMatchWindow(const MatchResult& result) override;
    void playSound(Sound sound) override;
    void pause(int ms) override;
    void processEvents() override;
    void repaint() override;

    // TableEvents
    void matchStarted(const SettingsValues& settings, const SeatNames& names) override;
    void dealt(const DealRecord& deal) override;
    void redealt(int seat, int doubles) override;
    void played(const PlayRecord& play) override;
    void passed(const PassRecord& pass) override;
    void refused(const RefusalRecord& refusal) override;
    void message(const Notice& notice, int ms) override;
    void prompted(const Notice& prompt) override;
    void box(const BoxNotice& box) override;
    void scored(const Scores& scores) override;
    void handEnded(const HandEndRecord& hand) override;
    void matchEnded(const MatchEndRecord& match) override;

private:
    void record(std::string line) { calls.push_back(std::move(line)); }
};

// The letter of a side in recorded lines: "A", "B", or "O" for the opening.
const char* sideLetter(Side side);

}  // namespace lajota::testing
