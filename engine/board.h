#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/notice.h"
#include "engine/rules/match_outcome.h"
#include "engine/rules/position.h"
#include "engine/settings_values.h"
#include "engine/table_placement.h"
#include "engine/tile.h"

namespace lajota {

enum class Sound { Clic1, Clic2, Clic3, Clic4, Clic5, Mistura, Passou };

// How the new-game window was left: play with the chosen settings, cancel
// (only when a match is running), or quit the program ("Sair").
enum class NewGameAnswer { Play, Cancel, Quit };

struct NewGameChoice {
    NewGameAnswer answer = NewGameAnswer::Play;
    SettingsValues settings;  // the settings to play with, on Play
};

// Thrown by a board operation when the program is closing (the window was
// closed), so that the action under way unwinds at once instead of going on
// with a game whose window is gone. The engine never catches it.
struct ProgramClosing {};

// What is seen and heard at the table. The conductor calls these operations
// with everything they show; no implementation reads the game back, so a board
// may show them later than they are called, in their order. The window plays
// them with their pictures, animations and pauses (steps and pauses from
// engine/timing.h) after the action has returned; NullBoard returns at once.
// An operation that opens a modal window may throw ProgramClosing.
class Board {
public:
    virtual ~Board() = default;

    // --- The deal
    // Creates pile image p (1..28) face down at its place, hidden.
    virtual void createPileTile(int p) = 0;
    virtual void showPileTile(int p) = 0;
    // Enables or disables every pile image still on the table.
    virtual void setPileEnabled(bool enabled) = 0;
    // Flies pile image p, as a plain standing back, to the seat's hand image of
    // `slot`, then hides it.
    virtual void flyPileTileToHand(int p, int seat, int slot) = 0;
    // Removes every pile image.
    virtual void removePile() = 0;
    // The two captions of the deal, after the human's `picks` picks.
    virtual void setDealCaption(int picks, bool visible) = 0;
    // Enables or disables the "Novo Jogo |" command.
    virtual void setNewGameCommandEnabled(bool enabled) = 0;

    // --- The hands
    // Hides every hand image and puts the human's back on his hand row.
    virtual void hideHands() = 0;
    // Draws the human's slot 1..7 with this tile; an empty tile hides the slot.
    virtual void showHumanTile(int slot, const Tile& tile) = 0;
    // Shows a computer seat's hand image face down.
    virtual void showComputerTile(int seat, int slot) = 0;
    // Enables or disables the human's hand images.
    virtual void setHumanEnabled(bool enabled) = 0;
    // Turns the three computer hands face up in place.
    virtual void revealHands(const std::array<Hand, kSeats>& hands) = 0;
    // The seat's tile of `slot` has left: the images of the later slots slide
    // one place down; `after` is the hand with its gap closed.
    virtual void slideHandTiles(int seat, int slot, const Hand& after) = 0;
    // The hop of a passing computer seat's tile of `slot`: out, then back.
    virtual void hopOut(int seat, int slot) = 0;
    virtual void hopBack(int seat) = 0;
    // One half of a blink of the hopping tile: plain back (true) or its own back.
    virtual void setHopBlink(int seat, bool plainBack) = 0;

    // --- The table
    // Gives table tile 0 the opening tile's face and halves.
    virtual void setOpeningTile(const Tile& tile) = 0;
    // Creates a table tile picture, hidden, at its place.
    virtual void placeTableTile(const TablePlacement& placement) = 0;
    // Readies the flying tile of a computer seat over its hand image `slot`
    // (the hand image is hidden). The human's tile is already in the air.
    virtual void prepareFlight(int seat, int slot) = 0;
    // Flies the tile to (left, top), then hides the flying tile; for the human
    // it also returns his hand image, hidden, to its slot.
    virtual void flyToTable(int seat, int slot, int left, int top) = 0;
    virtual void showTableTile(int index) = 0;
    // Removes the table tiles laid after the opening tile and the revealed
    // computer tiles, and hides the opening tile.
    virtual void clearTable() = 0;

    // --- The human's move
    // Slides the dragged tile back to (left, top).
    virtual void slideDraggedTileBack(int left, int top) = 0;
    virtual void hideDraggedTile() = 0;
    // The "Passar a vez" command and its shadow.
    virtual void setPassCommandVisible(bool visible) = 0;

    // --- Messages, names and scores
    // Shows a notice in the message line; hidden again after `ms` when above 0 (mensagem).
    virtual void showMessage(const Notice& notice, int ms) = 0;
    virtual void hideMessage() = 0;
    virtual void blinkMessage() = 0;
    // A seat's name label, and its score label made visible.
    virtual void showName(int seat, std::string_view name) = 0;
    virtual void showScores(const Scores& scores) = 0;

    // --- Whose turn it is
    // Marks the name of the seat that is to play or to pick; none clears it.
    virtual void markTurn(std::optional<int> seat) = 0;
    // The human's turn begins: a prompt for the message line (YourTurn or
    // MustPlay), which stays until something else is shown there.
    virtual void showTurnPrompt(const Notice& notice) = 0;
    // The human's tiles that may be played now, by canonical index (see
    // canonicalIndex); all false when his turn is over.
    virtual void showPlayableTiles(const std::array<bool, kTilesInSet>& playable) = 0;

    // --- Modal windows
    // A message box with one OK button.
    virtual void showBox(const BoxNotice& box) = 0;
    // The new-game window over the current settings. When `cancelQuits` its
    // third command reads "Sair" and quits; otherwise "&Cancelar". A board
    // that answers at once returns the answer; one that shows the window
    // returns nothing, and the game waits (Phase::AwaitingNewGame) until
    // Game::newGameAnswered is called.
    virtual std::optional<NewGameChoice> newGameWindow(const SettingsValues& current,
                                                       bool cancelQuits) = 0;
    virtual void endOfMatchWindow(const MatchResult& result) = 0;

    // --- Sound and time
    virtual void playSound(Sound sound) = 0;
    virtual void pause(int ms) = 0;
    // Lets pending window events run.
    virtual void processEvents() = 0;
    // Repaints the window at once.
    virtual void repaint() = 0;
};

// A board that shows nothing and returns at once: the base of the simulator's
// and the tests' boards. Its new-game window answers "Jogar" with the settings
// as they are.
class NullBoard : public Board {
public:
    void createPileTile(int) override {}
    void showPileTile(int) override {}
    void setPileEnabled(bool) override {}
    void flyPileTileToHand(int, int, int) override {}
    void removePile() override {}
    void setDealCaption(int, bool) override {}
    void setNewGameCommandEnabled(bool) override {}
    void hideHands() override {}
    void showHumanTile(int, const Tile&) override {}
    void showComputerTile(int, int) override {}
    void setHumanEnabled(bool) override {}
    void revealHands(const std::array<Hand, kSeats>&) override {}
    void slideHandTiles(int, int, const Hand&) override {}
    void hopOut(int, int) override {}
    void hopBack(int) override {}
    void setHopBlink(int, bool) override {}
    void setOpeningTile(const Tile&) override {}
    void placeTableTile(const TablePlacement&) override {}
    void prepareFlight(int, int) override {}
    void flyToTable(int, int, int, int) override {}
    void showTableTile(int) override {}
    void clearTable() override {}
    void slideDraggedTileBack(int, int) override {}
    void hideDraggedTile() override {}
    void setPassCommandVisible(bool) override {}
    void showMessage(const Notice&, int) override {}
    void hideMessage() override {}
    void blinkMessage() override {}
    void showName(int, std::string_view) override {}
    void showScores(const Scores&) override {}
    void markTurn(std::optional<int>) override {}
    void showTurnPrompt(const Notice&) override {}
    void showPlayableTiles(const std::array<bool, kTilesInSet>&) override {}
    void showBox(const BoxNotice&) override {}
    std::optional<NewGameChoice> newGameWindow(const SettingsValues& current, bool) override {
        return NewGameChoice{NewGameAnswer::Play, current};
    }
    void endOfMatchWindow(const MatchResult&) override {}
    void playSound(Sound) override {}
    void pause(int) override {}
    void processEvents() override {}
    void repaint() override {}
};

}  // namespace lajota
