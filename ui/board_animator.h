#pragma once

#include <QPointF>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/board.h"
#include "engine/game_state.h"
#include "engine/notice.h"
#include "ui/board_player.h"
#include "ui/playback.h"

class QGraphicsItem;
class QWidget;

namespace lajota {

class AnimationSkip;
class Game;
class MatchHands;
class MessageLine;
class PictureItem;
class SoundPlayer;
class TableDialogs;
class TableScene;
class TableView;
class WindowClosing;

// The engine's board on the window's scene: pictures, animations with their
// steps and pauses, the message line, names and scores, sounds and the modal
// windows. The calls are played in the order they come by the board's player:
// a call runs at once while nothing plays, and waits in line behind an
// animation or a pause that still plays. Nothing waits in an event loop of
// its own; once the program is closing the show stops.
class BoardAnimator : public Board {
public:
    // What the rest of the window follows.
    struct Hooks {
        std::function<void()> picksBegin;       // the pile is offered to the human
        std::function<void()> turnBegins;       // the human's turn begins
        std::function<void()> tableChanged;     // the table, the turn or a hand changed
        std::function<void(bool)> passOffered;  // "Passar a vez" shown or hidden
    };

    BoardAnimator(QWidget& window, TableScene& scene, TableView& view, MessageLine& line,
                  TableDialogs& dialogs, MatchHands& matchHands, const Preferences& preferences,
                  const WindowClosing& closing, AnimationSkip& skip, Hooks hooks);
    ~BoardAnimator() override;
    BoardAnimator(const BoardAnimator&) = delete;
    BoardAnimator& operator=(const BoardAnimator&) = delete;

    // The game whose rules and turn the board reads (the partners' chips, the
    // prompt shown again).
    void follow(const Game& game) { m_game = &game; }

    // --- Board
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
    void showMessageText(std::string_view text, int ms);
    void hideMessage() override;
    void blinkMessage() override;
    void showName(int seat, std::string_view name) override;
    void showScores(const Scores& scores) override;
    void markTurn(std::optional<int> seat) override;
    void showTurnPrompt(const Notice& notice) override;
    void showPlayableTiles(const std::array<bool, kTilesInSet>& playable) override;
    // A hand's end offers "Placar da partida" with the match's hands and this one.
    void showBox(const BoxNotice& box) override;
    // A message box with this text and one OK button.
    void messageBox(std::string_view text);
    // Remembers what to show; the window opens once the action has returned.
    std::optional<NewGameChoice> newGameWindow(const SettingsValues& current,
                                               bool cancelQuits) override;
    void endOfMatchWindow(const MatchResult& result) override;
    void playSound(Sound sound) override;
    void pause(int ms) override;
    void processEvents() override;
    void repaint() override;

    // Redraws every visible tile in the current style (hands, pile, table)
    // (RedesenhaPedras).
    void redrawTiles();
    // The scores, the deal's caption, the turn prompt and the message line
    // said again in the language in force.
    void retranslate();
    // The schedule of pauses starts over at the next pause.
    void restartSchedule() { m_player.restartSchedule(); }
    // Whether the show still plays or waits in line.
    bool playing() const { return !m_player.idle(); }
    // Told when the show has played out after something had to wait.
    void setPlayedOutHandler(std::function<void()> handler) {
        m_player.setPlayedOutHandler(std::move(handler));
    }
    // The new-game window the game waits for: what it shows.
    struct NewGameRequest {
        SettingsValues current;
        bool cancelQuits = true;
    };
    const NewGameRequest& newGameAsked() const { return m_newGameAsked; }

    // What the board offers and shows now.
    bool pileEnabled() const { return m_pileEnabled; }
    bool humanEnabled() const { return m_humanEnabled; }
    bool newGameEnabled() const { return m_newGameEnabled; }
    // The pile position of the tile flying to a hand; 0: none.
    int pileFlying() const { return m_pileFlying; }
    std::optional<int> turnSeat() const { return m_turnSeat; }
    // The human's tiles by slot, and the table tiles as drawn.
    const std::array<Tile, 8>& humanTiles() const { return m_humanTiles; }
    const std::array<Tile, 29>& tableTiles() const { return m_tableTiles; }
    const std::array<bool, kTilesInSet>& playable() const { return m_playable; }
    const SoundPlayer* soundPlayer() const { return m_sound; }

private:
    int veloc() const;
    // Puts the call in line when something told before it still plays.
    template <typename Call>
    bool inLine(Call&& call) {
        if (!m_player.mustQueue()) return false;
        m_player.later(std::forward<Call>(call));
        return true;
    }
    // The pieces that take time (board_motions.cpp).
    Playback pickFlight(int p, int seat, int slot);
    Playback gapSlide(int seat, int slot, Hand after);
    Playback hopOutward(int seat, int slot);
    Playback hopHome(int seat);
    Playback tableFlight(int seat, int slot, int left, int top);
    Playback refusedSlide(int left, int top);
    Playback pauseOf(int ms);
    Playback eventsRun();
    // The one animation primitive: `moves` moves of `step` twips, `stepMs`
    // apart, letting the window repaint between them.
    Playback animate(QGraphicsItem* item, QPointF step, int moves, int stepMs);
    // The step of an animation of `steps` steps from one place toward another.
    static QPointF stepTowards(QPointF from, QPointF to, int steps);
    // The direction along a seat's hand from its later slots toward slot 1.
    static QPointF towardFirstSlot(int seat);
    void placeHumanSlot(int slot);
    // The top of a human's slot: lifted a little when its tile may be played
    // and the player asked for it.
    qreal humanSlotTop(int slot) const;
    // The partners' chips follow the names and scores.
    void updatePairMarks();

    QWidget& m_window;
    TableScene& m_scene;
    TableView& m_view;
    MessageLine& m_line;
    TableDialogs& m_dialogs;
    MatchHands& m_matchHands;
    const Preferences& m_preferences;
    AnimationSkip& m_skip;
    Hooks m_hooks;
    const Game* m_game = nullptr;

    SoundPlayer* m_sound = nullptr;  // child of the window, created with the first sound
    BoardPlayer m_player;
    NewGameRequest m_newGameAsked;
    std::optional<int> m_turnSeat;
    // The human's turn prompt, shown again when a notice over it fades.
    QString m_turnPrompt;
    // What the message line, the prompt and the deal's caption tell, so that
    // a change of language says it again in the new words.
    std::optional<Notice> m_shownNotice;
    std::optional<Notice> m_turnNotice;
    int m_dealPicks = 0;
    Scores m_shownScores{};
    // The human's tiles that may be played now, lifted when the player wants.
    std::array<bool, kTilesInSet> m_playable{};
    // What the window shows, kept for redrawing in another style.
    std::array<Tile, 8> m_humanTiles{};
    std::array<Tile, 29> m_tableTiles{};
    PictureItem* m_hopping = nullptr;
    QPointF m_hopStep;
    bool m_pileEnabled = false;
    bool m_humanEnabled = false;
    bool m_newGameEnabled = false;
    int m_pileFlying = 0;
};

}  // namespace lajota
