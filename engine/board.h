#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tile.h"

namespace lajota {

enum class Sound { Clic1, Clic2, Clic3, Clic4, Clic5, Mistura, Passou };

// The file name of a sound effect ("clic1.wav" ...).
const char* soundFileName(Sound sound);

// Which end of the chain a tile goes to; Opening is the first tile of a hand.
enum class Side { Opening, A, B };

// How the new-game window was left.
enum class NewGameAnswer { Play, Cancel };

// Thrown by a board operation when the program is closing (the window was closed,
// or "Sair" was chosen), so that the engine's nested calls unwind at once instead
// of going on with a game whose window is gone. The engine never catches it.
struct ProgramClosing {};

// A table tile as the chain layout placed it.
struct TablePlacement {
    int index = 0;    // table picture number (NaMesa after counting the tile)
    double left = 0;  // twips
    double top = 0;
    bool vertical = false;
    Tile drawn;  // first digit in the left or top half
};

// A tile laid on the table, for the log and the simulator.
struct PlayRecord {
    int seat = 0;
    int slot = 0;
    Tile tile;  // as it was in the hand
    Side side = Side::Opening;
    int requerA = 0;  // the open ends after the play
    int requerB = 0;
    Tile drawn;  // as stored in the table list
    int left = 0, top = 0, width = 0, height = 0;
};

enum class HandEnd { Simples, Carrocao, LaELo, Cruzada, ClosedWon, ClosedTied };

// How a hand ended, for the log and the simulator.
struct HandResult {
    HandEnd kind = HandEnd::Simples;
    int seat = -1;  // the seat that went out or won the count; -1 on a tie
    int points = 0;
};

// The end of a match as the end-of-match window shows it.
struct MatchResult {
    int winner = 0;
    std::string line;  // "O vencedor foi ..." or "Vitória de ..."
    std::vector<std::pair<std::string, int>> ranking;
};

// The presentation side of the table. The engine asks for these named operations;
// the window carries them out with their pictures, animations and pauses, while
// the simulator and the tests record or log them and return at once.
// Animations read the positions and pictures they need from the game state, which
// the engine has already updated when it calls them, and take their step counts
// from Veloc. Any operation that waits may throw ProgramClosing.
class Board {
public:
    virtual ~Board() = default;

    // --- The deal
    // Creates pile image p (1..28) face down at its place, disabled and hidden.
    virtual void createPileTile(int p) = 0;
    virtual void showPileTile(int p) = 0;
    // Enables or disables every pile image still on the table.
    virtual void setPileEnabled(bool enabled) = 0;
    // Flies pile image p, as a plain standing back, to the seat's hand image of
    // `slot` (Veloc / 2 steps), then hides it.
    virtual void flyPileTileToHand(int p, int seat, int slot) = 0;
    // Removes every pile image.
    virtual void removePile() = 0;
    // The two captions of the deal.
    virtual void setDealCaption(std::string_view text, bool visible) = 0;
    // Enables or disables the "Novo Jogo |" command.
    virtual void setNewGameCommandEnabled(bool enabled) = 0;

    // --- The hands
    // Hides every hand image and puts the human's back on his hand row.
    virtual void hideHands() = 0;
    // Draws the human's slot 1..7 from his hand (hidden when empty).
    virtual void ExibeJog(int slot) = 0;
    // Shows a computer seat's hand image face down.
    virtual void showComputerTile(int seat, int slot) = 0;
    // Enables or disables the human's hand images.
    virtual void setHumanEnabled(bool enabled) = 0;
    // Turns the three computer hands face up in place.
    virtual void MostraPedrasMac() = 0;
    // The seat's hand has already closed the gap left by `slot`: slide the
    // images of the later slots one place down to match.
    virtual void JuntaPedras(int seat, int slot) = 0;
    // The hop of a passing computer seat's first tile: out, then back.
    virtual void hopOut(int seat) = 0;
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
    // Flies the tile to (left, top) in Veloc - 1 steps, then hides the flying
    // tile; for the human it also returns his hand image, hidden, to its slot.
    virtual void flyToTable(int seat, int slot, int left, int top) = 0;
    virtual void showTableTile(int index) = 0;
    // Removes the table tiles laid after the opening tile and the revealed
    // computer tiles, and hides the opening tile.
    virtual void clearTable() = 0;

    // --- The human's move
    // Slides the dragged tile back to (left, top) in Veloc steps.
    virtual void slideDraggedTileBack(int left, int top) = 0;
    virtual void hideDraggedTile() = 0;
    // The "Passar a vez" command and its shadow.
    virtual void setPassCommandVisible(bool visible) = 0;

    // --- Messages, names and scores
    // Shows a text in the message line; hidden again after `ms` when above 0.
    virtual void mensagem(std::string_view text, int ms) = 0;
    virtual void hideMessage() = 0;
    virtual void startBlink() = 0;
    // A seat's name label, and its score label made visible.
    virtual void showName(int seat, std::string_view name) = 0;
    // Writes the four scores to the scoreboard.
    virtual void showScores(const std::array<int, 4>& placar) = 0;

    // --- Modal windows
    // A message box with one OK button.
    virtual void messageBox(std::string_view text) = 0;
    // The new-game window. When `cancelQuits`, its third command reads "Sair" and
    // ends the program (the board throws ProgramClosing); otherwise "&Cancelar".
    // On "Jogar" the window has stored the name and the rules in the game.
    virtual NewGameAnswer newGameWindow(bool cancelQuits) = 0;
    virtual void endOfMatchWindow(const MatchResult& result) = 0;

    // --- Sound and time
    virtual void playSound(Sound sound) = 0;
    virtual void pause(int ms) = 0;
    // Lets pending window events run.
    virtual void processEvents() = 0;
    // Repaints the window at once.
    virtual void repaint() = 0;

    // --- Notifications: no presentation of their own; the log and the simulator listen.
    virtual void matchStarted() {}
    // After the 28th tile is taken, before the doubles are counted.
    virtual void dealt() {}
    virtual void redeal(int /*seat*/, int /*doubles*/) {}
    virtual void played(const PlayRecord& /*play*/) {}
    virtual void passed(int /*seat*/) {}
    virtual void handEnded(const HandResult& /*result*/) {}
};

}  // namespace lajota
