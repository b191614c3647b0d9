#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/game_state.h"
#include "engine/players/computer_player.h"
#include "engine/players/player_roster.h"
#include "engine/random_source.h"
#include "engine/review/hand_history.h"
#include "engine/rules/moves.h"
#include "engine/rules/rule_set.h"
#include "engine/saved_match_state.h"
#include "engine/settings_values.h"
#include "engine/table_events.h"

namespace lajota {

// What the engine is waiting for when no engine work is running.
enum class Phase {
    NotStarted,        // before the first match
    Working,           // the table is to act: advance() carries out its next action
    HumanPicking,      // the human picks his tiles from the pile
    HumanToPlay,       // the human opens, plays or passes
    BetweenHands,      // a hand has been settled; a restored game waits here for goOn
    AwaitingNewGame,   // the new-game window is open: newGameAnswered goes on
    ComputerThinking,  // a computer seat thinks outside the game: computerDecided goes on
    Finished,          // "Sair" was chosen: no more matches
};

// The rule settings as the rules read them.
RuleSet ruleSetOf(const SettingsValues& settings);

// The conductor of the table: one match after another of the human against
// three computer seats. Each step asks the rules (engine/rules) what happens,
// shows it through the board, tells the listeners, and applies it, in the
// documented order of every message, sound, pause and window.
//
// The table moves one action at a time: a pick, a play, a pass, the end of a
// hand, the start of the next. An entry point carries out the human's action
// (or takes an answer) and returns; when the table is then to act,
// needsAdvancing() says so and each advance() carries out exactly its next
// action. Between two actions the state is whole. A driver advances the game
// while it needs advancing (runUntilHumanOrEnd, or the window's driver).
//
// The human's actions arrive through the entry points. Each one is refused,
// with nothing changed, when it is not allowed at that moment: the board
// disables its controls, and these checks are the second lock, so that no click
// that slips through a pause can start a second deal or a second chain of
// computer turns.
class Game {
public:
    Game(Board& board, RandomSource& random, const SettingsValues& settings = {});

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Listeners are told every event from then on; they must outlive the game.
    void addListener(TableEvents& listener) {
        m_listeners.push_back(&listener);
        if (listener.savesMatch()) m_keepsHistory = true;
    }
    // Keeps the history of each deal, so that savedState() can give it, also
    // without a listener that saves the match.
    void keepHistory() { m_keepsHistory = true; }

    const GameState& state() const { return m_state; }
    const Position& position() const { return m_state.table; }
    const SettingsValues& settings() const { return m_settings; }
    const RuleSet& rules() const { return m_rules; }
    Phase phase() const { return m_phase; }
    // True while an action runs, while the table has more to do before the
    // human may act (a deal, a chain of computer turns, the end of a hand), and
    // while the game waits for the new-game window or a computer's thinking.
    bool busy() const {
        return m_busy > 0 || m_next.step != Step::None || m_phase == Phase::AwaitingNewGame ||
               m_phase == Phase::ComputerThinking;
    }
    // Whether the table is to act next (advance() carries it out).
    bool needsAdvancing() const { return m_busy == 0 && m_next.step != Step::None; }

    // What the human may do now.
    bool humanMayPick() const;
    bool humanMayPlay() const;
    bool humanMayPass() const;
    bool newGameCommandEnabled() const { return !busy() && m_newGameEnabled; }
    bool passCommandOffered() const { return m_passOffered; }
    // Whether pile position p is still on the table in this deal.
    bool pileTileAvailable(int p) const;

    // --- Entry points. Each returns whether the action was taken.
    // The first activation of the main window: a match, then its first hand.
    bool start();
    // The same when the new-game window has already been answered with these
    // settings (at start-up with a saved match the window offers that match
    // first, and the player chose a new one instead).
    bool startWith(const SettingsValues& chosen);
    // The "Novo Jogo |" command.
    bool newGameCommand();
    // The human clicks pile position p (1..28).
    bool humanPicks(int p);
    // The human plays the tile of `slot` at `side` (Side::Opening when he opens
    // the chain). A move the rules refuse is told to the listeners (refused)
    // with its reason and shown as a refused drop is; it still returns true.
    bool humanPlays(int slot, Side side);
    // The mouse's form of humanPlays: the human releases the dragged tile of
    // `slot` with its top-left at (left, top), and the drop geometry
    // (droppedSide) gives the side; `rearranged` when the drag only reordered
    // his hand.
    bool humanDrops(int slot, int left, int top, bool rearranged);
    // The human turns the tile of `slot` over.
    bool humanTurnsOver(int slot);
    // While dragging the tile of `from`, the human moved it over slot `to`.
    bool humanMovesInHand(int from, int to);
    // The "Passar a vez" command.
    bool humanPasses();

    // --- The table's own actions and the answers it waits for
    // Carries out the table's next action; false when there is none now.
    bool advance();
    // The new-game window that the board was asked to show has been left.
    bool newGameAnswered(const NewGameChoice& choice);
    // The thinking of the seat that is thinking outside the game found `move`;
    // refused when it is not a legal move of that seat.
    bool computerDecided(const Move& move);
    // While a computer seat thinks outside the game: its thinking, to be run
    // during timing::kComputerPlayMs, and the seat.
    const Thinking& pendingThinking() const { return m_thinking; }
    int thinkingSeat() const { return m_thinkingSeat; }

    // --- Taking back the human's moves
    // Whether the human may take back his moves ("Permitir desfazer"); while
    // allowed, the history of each deal is kept, from the next deal on.
    void allowTakeBack(bool allowed) {
        m_takeBackAllowed = allowed;
        if (allowed) m_keepsHistory = true;
    }
    bool takeBackAllowed() const { return m_takeBackAllowed; }
    // Whether takeBack() would take a move back now: it is allowed, the human
    // is to play, and he has played or passed earlier in this hand.
    bool humanMayTakeBack() const;
    // Takes back the human's last play or pass and the computers' replies
    // after it: the deal is replayed from its start up to just before that
    // move, so the table, the hands, the scores and the random source are as
    // they were then, and the same move brings the same replies. The tiles
    // turned over or moved in his hand before that move stay so; choices made
    // in the preferences or the new-game window since stay made. The table is
    // shown again through the board, the listeners hear tookBack and a
    // restore point. False, with nothing changed, when humanMayTakeBack is not.
    bool takeBack();

    // The settings chosen in the preferences window: style, speed, sound,
    // names and the computer's level. The table shows the new names at once;
    // the level takes effect at the next hand.
    void applyPreferences(const SettingsValues& chosen);

    // --- The computer players
    // Whether a computer seat that must think does it outside the game (the
    // window's worker thread, during the pause before its lay): the game then
    // waits in ComputerThinking for computerDecided. Otherwise it thinks at once
    // on the caller's thread and pauses through the board.
    void setThinkingOutside(bool outside) { m_thinksOutside = outside; }
    // Gives each computer seat (1..3) its own level from the next hand on,
    // instead of NivelComputador for all three (the simulator's --levels).
    void setSeatLevels(const std::array<ComputerLevel, kSeats>& levels) {
        m_seatLevelsSet = levels;
    }
    // How Difícil thinks (its number of deals per decision).
    void setSamplingOptions(const SamplingOptions& options) { m_players.setSampling(options); }
    // The level each seat plays at in this hand (seat 0's entry is unused).
    ComputerLevel seatLevel(int seat) const { return m_seatLevels[seat]; }
    // --- Saving and restoring the match in progress
    // The whole match as it stands, at the moments it can be restored to: after
    // every action (the moments TableEvents::restorePoint tells), not while the
    // game waits for the new-game window or a computer's thinking. With the
    // history kept (keepHistory, or a listener that saves the match) it is of
    // version 2: the start of the deal and the actions since; otherwise of
    // version 1, and only while the human is to act or between hands.
    std::optional<SavedMatchState> savedState() const;
    // The current deal from its start, for a review: none unless the history
    // is kept (keepHistory, or a listener that saves the match) and reaches
    // back to the deal. Each ended hand hands it over in HandEndRecord::history.
    std::optional<HandHistory> handHistory() const;
    // Replays a saved state of version 2 from the start of its deal with a board
    // that shows nothing: the state the replay reaches, or none with `error`
    // saying which action could not be taken.
    friend std::optional<SavedMatchState> replaySavedMatch(const SavedMatchState& saved,
                                                           std::string& error);
    // Puts a game that has not started at the saved moment, showing nothing
    // and telling no listener; from there it goes on exactly as the saved game
    // would have. A state of version 2 is replayed from the start of its deal
    // (replaySavedMatch); the game keeps its own preferences (speed, style,
    // sound, lifted tiles, pace) and takes the match's rules, names and
    // levels. False, with `error` saying why and nothing changed, when the game
    // has started, the state is inconsistent or its actions are not legal, or
    // the random source does not take its state.
    bool restore(const SavedMatchState& saved, std::string& error);
    // Shows a restored game's table through the board: names and scores, and
    // while the human picks, the pile positions still on the table, the tiles
    // picked so far and the caption; while he plays, the hands and every table
    // tile at its place; the commands as they were. Between hands the table is
    // left empty.
    void showRestoredTable();
    // A restored game between hands goes on: the next hand is dealt, or the
    // match ends first, as it would have without the interruption.
    bool goOn();

    // For tests: tiny hand-made positions written over a restored moment; no saved state holds one.
    GameState& stateForTest() { return m_state; }

private:
    class BusyScope;
    class RestorePointScope;

    // The table's next action.
    enum class Step {
        None,
        Deal,           // a new hand is dealt (NovoJogo)
        ComputerPick,   // a computer seat picks the tile of `slot`
        HumanAutoPick,  // the human's remaining tiles are picked for him
        ComputerTurn,   // a computer seat plays or passes
        EndHandOut,     // `seat` went out
        EndHandClosed,  // four passes in a row
        FinishHand,     // the table is cleared, then the match ends or the next hand follows
    };
    struct NextAction {
        Step step = Step::None;
        int seat = 0;
        int slot = 0;
    };

    // Matches and hands.
    void startMatch(bool showWindow, bool cancelQuits);  // (InitGame)
    void takeNewGameAnswer(const NewGameChoice& choice);
    void beginMatch();
    void startHand();  // (NovoJogo)
    void deal();       // (Distribue)
    void humanTurnToPick();
    void humanTakesPileTile(int p);  // (ImgMontao_MouseUp)
    void humanAutoPick();
    void computerPicksTile(int seat, int slot);  // (catamacs)
    void afterLastPick(int seat);
    bool redealIfTooManyDoubles();  // (VerificaBuchas)
    void firstPlay();               // (PrimeiraJogada)

    // Turns.
    void computerTurn(int seat);  // (MacJoga)
    // The seat's move is known: it is laid or the seat passes, and the next
    // action is set.
    void computerMoves(int seat, const Move& move, bool pauseTaken);
    // The computer players: chosen at the start of each hand, asked each turn.
    void seatComputerPlayers();
    // (Lancar) `pauseTaken`: the pause before a computer seat's lay has passed already.
    void layTile(int seat, int slot, Side side, bool pauseTaken = false);
    void flyTileToTable(int seat, int slot, Side side);  // (MovePedra)
    void showPass(int seat);                             // (Pula)
    void recordPass(int seat);
    void handOverToHuman();
    // Marks the human's turn: his name, the prompt or the pass command, and
    // the tiles he may play. `tellPrompt` when the turn is new (not a restored
    // table shown again): the listeners then hear an opening obligation.
    void announceHumanTurn(bool tellPrompt = false);
    void endHumanTurn();
    // The game has reached a moment it can be restored to: tell the listeners.
    void tellRestorePoint();
    // An action is over: the listeners hear of the restore point unless the
    // game now waits for an answer.
    void endAction();
    // The deal about to start is the start of the history.
    void markDealStart();
    void recordAction(const RecordedAction& action) {
        if (m_keepsHistory) m_actions.push_back(action);
    }
    // Notes that the action just recorded is a move of the human's.
    void noteHumanMove() {
        if (m_keepsHistory && !m_actions.empty()) m_humanMoves.push_back(m_actions.size() - 1);
    }
    // Takes the choices of these actions again, in order: those of `choices`
    // that the preferences window or the new-game window made.
    void retakeChoices(const std::vector<RecordedAction>& actions,
                       const std::vector<SettingsValues>& choices);
    // Draws the table as the state holds it (showRestoredTable's drawing).
    void drawTable();
    bool restoreFrom(const SavedMatchState& saved, std::string& error);
    bool restoreByReplay(const SavedMatchState& saved, std::string& error);
    // Replays a saved state of version 2 into this game, which must not have
    // started; false at the first action it cannot take.
    bool replay(const SavedMatchState& saved, std::string& error);
    bool humanDropsTo(int slot, std::optional<Side> side, bool rearranged);
    bool legalComputerMove(int seat, const Move& move) const;
    void enableHuman(bool enabled);  // (HabilitaJog)
    bool humanMayMove(int slot) const;
    void humanMoves(int slot, std::optional<Side> side, bool rearranged);  // (JogJoga)
    void refuseDrop(int slot, FittingEnds fits, RefusalReason reason, bool rearranged);
    void humanPassesTurn();  // (Label3_Click)

    // The end of a hand and of a match.
    bool endHandIfOut(int seat);  // (Finaliza)
    bool endHandIfClosed();       // (VerificaFinal)
    void settleHand(const HandOutcome& outcome);
    void finishHand();
    bool endMatchIfReached();  // (EndGame)

    // Shown and told.
    void say(const Notice& notice, int ms);  // (mensagem)
    void say(NoticeKind kind, int ms);
    void showBox(const BoxNotice& box);
    void showHandOutcome(const HandOutcome& outcome);
    void showScores();  // (ExibePlacar)
    void removeRunTimeImages();
    bool chance(int percent);  // (Sorte)
    int firstComputerSeat() const { return m_rules.clockwise ? 1 : 3; }
    template <typename Call>
    void tell(Call call) {
        for (TableEvents* listener : m_listeners) call(*listener);
    }

    Board& m_board;
    RandomSource& m_random;
    std::vector<TableEvents*> m_listeners;
    SettingsValues m_settings;
    RuleSet m_rules;
    GameState m_state;
    Phase m_phase = Phase::NotStarted;
    // The history of the current deal, for a saved state of version 2.
    bool m_keepsHistory = false;
    bool m_historyValid = false;  // m_dealStart is the start of this deal
    DealStart m_dealStart;
    std::vector<RecordedAction> m_actions;
    std::vector<SettingsValues> m_choices;
    // Where each play or pass of the human's in this deal is in m_actions.
    std::vector<std::size_t> m_humanMoves;
    bool m_takeBackAllowed = false;
    // While replaying: the computer's move the next computer turn makes, and
    // whether the replay found an action it could not take.
    std::optional<Move> m_replayMove;
    bool m_replayRefused = false;
    int m_busy = 0;
    bool m_newGameEnabled = false;
    bool m_passOffered = false;
    NextAction m_next;
    // The new-game window: whether its third command quits, and the phase to
    // go back to when it is cancelled.
    bool m_newGameCancelQuits = true;
    Phase m_phaseBeforeNewGame = Phase::Working;

    // The computer players.
    PlayerRoster m_players;
    std::optional<std::array<ComputerLevel, kSeats>> m_seatLevelsSet;
    std::array<ComputerLevel, kSeats> m_seatLevels{ComputerLevel::Normal, ComputerLevel::Normal,
                                                   ComputerLevel::Normal, ComputerLevel::Normal};
    bool m_thinksOutside = false;
    Thinking m_thinking;
    int m_thinkingSeat = 0;
    bool m_atRestorePoint = false;
};

std::optional<SavedMatchState> replaySavedMatch(const SavedMatchState& saved, std::string& error);

}  // namespace lajota
