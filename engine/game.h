#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/board.h"
#include "engine/game_state.h"
#include "engine/random_source.h"
#include "engine/settings_values.h"

namespace lajota {

// What the engine is waiting for when no engine work is running.
enum class Phase {
    NotStarted,    // before the first match
    Working,       // a deal, a chain of computer turns or the end of a hand
    HumanPicking,  // the human picks his tiles from the pile
    HumanToPlay,   // the human opens, plays or passes
};

// The rules of the table: one match after another of one human against three
// computer seats. It owns the game state and runs the game's operations in their
// documented order, asking the board for everything that is seen or heard.
//
// The human's actions arrive through the entry points below. Each one is refused,
// with nothing changed, when it is not allowed at that moment: the board disables
// its controls, and these checks are the second lock, so that no click that slips
// through a pause can start a second deal or a second chain of computer turns.
class Game {
public:
    Game(Board& board, RandomSource& random, const SettingsValues& settings = {});

    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    const EstadoJogo& state() const { return m_state; }
    SettingsValues& settings() { return m_settings; }
    const SettingsValues& settings() const { return m_settings; }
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
    // The "Novo Jogo |" command.
    bool newGameCommand();
    // The human clicks pile position p (1..28) with the left button.
    bool humanPicks(int p);
    // The human releases the dragged tile of `slot` with its top-left at
    // (left, top); `rearranged` when the drag only reordered his hand.
    bool humanDrops(int slot, int left, int top, bool rearranged);
    // The human turns the tile of `slot` over (right button).
    bool humanTurnsOver(int slot);
    // While dragging the tile of `from`, the human moved it over slot `to`.
    bool humanMovesInHand(int from, int to);
    // The "Passar a vez" command.
    bool humanPasses();

    // --- The game's operations, public so that tests can drive a scenario.
    void InitGame(bool tela, bool cancelQuits);
    void NovoJogo();
    void mistura();
    void Distribue();
    void ImgMontao_MouseUp(int p);
    void catamacs(int qq);
    int QuantasBuchas(std::string_view quem) const;
    bool VerificaBuchas();
    void PrimeiraJogada();
    void Lancar(int quem, int qual, Side lado);
    void Pula(int quem);
    bool JogPassa() const;
    void HabilitaJog(bool h);
    void JogJoga(int qual, int left, int top);
    void Label3_Click();
    void MacJoga(int quem);
    int Retorno(int quem, int qual, Side lado) const;
    int OProximoNaoTem(int quem, const Tile& pedra, Side lado) const;
    bool VaideixarPonta(int quem, const Tile& pedra, Side lado) const;
    bool VaiFecharNaoNatural(const Tile& pedra, Side lado) const;
    int TereiPintas(int quem, int qual) const;
    int QuantasTem(int quem) const;
    // The ordinary choice of a seat's turn: the (slot, side) pair with the
    // strictly best Retorno in scan order; slot 0 when nothing scores.
    struct Choice {
        int slot = 0;
        Side side = Side::A;
    };
    Choice bestPlay(int quem) const;
    int QuantasTem(std::string_view quem) const;
    bool Finaliza(int quem);
    bool Finaliza_Regra2(int quem);
    static int CalculaPontos(std::string_view ptas);
    int TotalPintas(const std::array<bool, 4>& seats) const;
    bool VerificaFinal();
    bool VerificaFinal_Duplas();
    void ExibePlacar();
    bool EndGame();
    void PoeNaMesa(const Tile& Lancada, Side lado);
    void JuntaPedras(int quem, int qual);
    void MovePedra(int quem, int qual, Side lado);
    bool Sorte(int p);

    // The seat after `seat` in turn order.
    int nextSeat(int seat) const;
    // The name of the seat's pair: "Jogador e Lirena".
    std::string pairName(int seat) const;
    // Changes a seat's name at once, on the table too (the preferences window).
    void setPlayerName(int seat, std::string name);

    // --- For tests: put the table in a given position without a deal.
    EstadoJogo& stateForTest() { return m_state; }
    void setPhaseForTest(Phase phase) { m_phase = phase; }
    void setPassOfferedForTest(bool offered) { m_passOffered = offered; }

private:
    class BusyScope;
    void humanTurnToPick();
    void afterLastPick(int seat);
    void handOverToHuman();
    void removeRunTimeImages();
    void finishHand();
    int seatCount(int seat) const;
    // The pips left in each seat's hand.
    std::array<int, kSeats> seatCounts() const;
    int tableCount(int value) const;

    Board& m_board;
    RandomSource& m_random;
    SettingsValues m_settings;
    EstadoJogo m_state;
    Phase m_phase = Phase::NotStarted;
    int m_busy = 0;
    bool m_newGameEnabled = false;
    bool m_passOffered = false;
    bool m_newGameCancelled = false;
    bool m_lastPlacementVertical = false;
    std::array<bool, kTilesInSet + 1> m_pileTaken{};
};

}  // namespace lajota
