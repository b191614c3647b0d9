#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/decision_runner.h"
#include "engine/game_state.h"
#include "engine/players/player_roster.h"
#include "engine/random_source.h"
#include "engine/rules/rule_set.h"
#include "engine/saved_match_state.h"
#include "engine/settings_values.h"
#include "engine/table_events.h"

namespace lajota {

// What the engine is waiting for when no engine work is running.
enum class Phase {
    NotStarted,    // before the first match
    Working,       // a deal, a chain of computer turns or the end of a hand
    HumanPicking,  // the human picks his tiles from the pile
    HumanToPlay,   // the human opens, plays or passes
    BetweenHands,  // a hand has been settled; a restored game waits here for goOn
    Finished,      // "Sair" was chosen: no more matches
};

// The rule settings as the rules read them.
RuleSet ruleSetOf(const SettingsValues& settings);

// The conductor of the table: one match after another of the human against
// three computer seats. Each step asks the rules (engine/rules) what happens,
// shows it through the board, tells the listeners, and applies it, in the
// documented order of every message, sound, pause and window.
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
    void addListener(TableEvents& listener) { m_listeners.push_back(&listener); }

    const EstadoJogo& state() const { return m_state; }
    const Position& position() const { return m_state.table; }
    const SettingsValues& settings() const { return m_settings; }
    const RuleSet& rules() const { return m_rules; }
    Phase phase() const { return m_phase; }
    // True while an entry point is running (a deal, a flight, a computer chain,
    // a modal window opened by the engine).
    bool busy() const { return m_busy > 0; }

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
    // The human releases the dragged tile of `slot` with its top-left at
    // (left, top); `rearranged` when the drag only reordered his hand.
    bool humanDrops(int slot, int left, int top, bool rearranged);
    // The human turns the tile of `slot` over.
    bool humanTurnsOver(int slot);
    // While dragging the tile of `from`, the human moved it over slot `to`.
    bool humanMovesInHand(int from, int to);
    // The "Passar a vez" command.
    bool humanPasses();

    // The settings chosen in the preferences window: style, speed, sound,
    // names and the computer's level. The table shows the new names at once;
    // the level takes effect at the next hand.
    void applyPreferences(const SettingsValues& chosen);

    // --- The computer players
    // Where the thinking of a computer seat runs (the window's worker thread);
    // without a runner it runs inline. The runner must outlive the game.
    void setDecisionRunner(DecisionRunner* runner) { m_decisionRunner = runner; }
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
    // The whole match as it stands, at the moments it can be restored to: while
    // the human is to pick or to play, and just after a hand was settled (the
    // moments TableEvents::restorePoint tells). Nothing at any other moment.
    std::optional<SavedMatchState> savedState() const;
    // Puts a game that has not started at the saved moment, showing nothing
    // and telling no listener; from there it goes on exactly as the saved game
    // would have. False, with `error` saying why and nothing changed, when the
    // game has started, the state is inconsistent (savedMatchProblem) or the
    // random source does not take its state.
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

    // --- For tests: put the table in a given position without a deal.
    EstadoJogo& stateForTest() { return m_state; }
    void setSettingsForTest(const SettingsValues& settings);
    void setPhaseForTest(Phase phase) { m_phase = phase; }
    void setPassOfferedForTest(bool offered) { m_passOffered = offered; }
    // The steps of a turn, for tests that start from a set position.
    void computerTurnForTest(int seat) { computerTurn(seat); }
    bool endHandIfClosedForTest() { return endHandIfClosed(); }
    bool endHandIfOutForTest(int seat) { return endHandIfOut(seat); }

private:
    class BusyScope;
    class RestorePointScope;

    // Matches and hands.
    void startMatch(bool showWindow, bool cancelQuits);  // (InitGame)
    void startHand();                                    // (NovoJogo)
    void deal();                                         // (Distribue)
    void humanTurnToPick();
    void humanTakesPileTile(int p);  // (ImgMontao_MouseUp)
    void computerPicks(int seat);    // (catamacs)
    void afterLastPick(int seat);
    bool redealIfTooManyDoubles();  // (VerificaBuchas)
    void firstPlay();               // (PrimeiraJogada)

    // Turns.
    void computerTurn(int seat);  // (MacJoga)
    // The computer players: chosen at the start of each hand, asked each turn.
    void seatComputerPlayers();
    Move computerMove(int seat, bool& pauseTaken);
    // (Lancar) `pauseTaken`: the pause before a computer seat's lay has passed already.
    void layTile(int seat, int slot, Side side, bool pauseTaken = false);
    void flyTileToTable(int seat, int slot, Side side);  // (MovePedra)
    void showPass(int seat);                             // (Pula)
    void recordPass(int seat);
    void handOverToHuman();
    // Marks the human's turn: his name, the prompt or the pass command, and
    // the tiles he may play.
    void announceHumanTurn();
    void endHumanTurn();
    // The game has reached a moment it can be restored to: tell the listeners.
    void tellRestorePoint();
    bool restoreFrom(const SavedMatchState& saved, std::string& error);
    void enableHuman(bool enabled);                           // (HabilitaJog)
    void humanPlaysDroppedTile(int slot, int left, int top);  // (JogJoga)
    void refuseDrop(int slot, bool fitsA, bool fitsB);
    void humanPassesTurn();  // (Label3_Click)

    // The end of a hand and of a match.
    bool endHandIfOut(int seat);  // (Finaliza)
    bool endHandIfClosed();       // (VerificaFinal)
    void settleHand(const HandOutcome& outcome);
    void finishHand();
    bool endMatchIfReached();  // (EndGame)

    // Shown and told.
    void say(std::string_view text, int ms);  // (mensagem)
    void showBox(std::string_view text);
    void showScores();  // (ExibePlacar)
    void removeRunTimeImages();
    bool chance(int percent);  // (Sorte)
    int firstComputerSeat() const { return m_rules.clockwise ? 1 : 3; }
    template <typename Call>
    void tell(Call call);

    Board& m_board;
    RandomSource& m_random;
    std::vector<TableEvents*> m_listeners;
    SettingsValues m_settings;
    RuleSet m_rules;
    EstadoJogo m_state;
    Phase m_phase = Phase::NotStarted;
    int m_busy = 0;
    bool m_newGameEnabled = false;
    bool m_passOffered = false;
    bool m_newGameCancelled = false;

    // The computer players.
    PlayerRoster m_players;
    std::optional<std::array<ComputerLevel, kSeats>> m_seatLevelsSet;
    std::array<ComputerLevel, kSeats> m_seatLevels{ComputerLevel::Normal, ComputerLevel::Normal,
                                                   ComputerLevel::Normal, ComputerLevel::Normal};
    DecisionRunner* m_decisionRunner = nullptr;
    bool m_atRestorePoint = false;
};

}  // namespace lajota
