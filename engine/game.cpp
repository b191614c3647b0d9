#include "engine/game.h"

#include <string>
#include <utility>

#include "engine/game_scopes.h"
#include "engine/rules/drop_target.h"
#include "engine/rules/moves.h"

namespace lajota {

RuleSet ruleSetOf(const SettingsValues& settings) {
    return RuleSet{settings.TipoJogo == 2, settings.TipoRegra,      settings.TipoInicio,
                   settings.PontosLimit,   settings.SentidoHorario, settings.FecharSoNoNatural};
}

Game::Game(Board& board, RandomSource& random, const SettingsValues& settings)
    : m_board(board), m_random(random), m_settings(settings), m_rules(ruleSetOf(settings)) {
    m_state.table.laidBy.fill(-1);
}

// --- What the human may do

bool Game::humanMayPick() const {
    return !busy() && m_phase == Phase::HumanPicking;
}

bool Game::humanMayPlay() const {
    return !busy() && m_phase == Phase::HumanToPlay;
}

bool Game::humanMayPass() const {
    return humanMayPlay() && m_passOffered && !hasFittingTile(m_state.table, kHuman);
}

bool Game::pileTileAvailable(int p) const {
    return p >= 1 && p <= kTilesInSet && !m_state.pileTaken[p];
}

// --- Entry points

bool Game::start() {
    if (busy() || m_phase != Phase::NotStarted) return false;
    BusyScope scope(*this);
    m_phase = Phase::Working;
    startMatch(true, true);
    endAction();
    return true;
}

bool Game::startWith(const SettingsValues& chosen) {
    if (busy() || m_phase != Phase::NotStarted) return false;
    BusyScope scope(*this);
    m_phase = Phase::Working;
    m_settings = chosen;
    m_rules = ruleSetOf(m_settings);
    startMatch(false, true);
    endAction();
    return true;
}

bool Game::newGameCommand() {
    if (!newGameCommandEnabled() || m_phase == Phase::Finished) return false;
    BusyScope scope(*this);
    m_board.playSound(Sound::Clic3);
    startMatch(true, false);
    endAction();
    return true;
}

bool Game::humanPicks(int p) {
    if (!humanMayPick() || !pileTileAvailable(p)) return false;
    BusyScope scope(*this);
    recordAction(RecordedAction{ActionKind::Pick, static_cast<std::int8_t>(p)});
    humanTakesPileTile(p);
    endAction();
    return true;
}

bool Game::humanMayMove(int slot) const {
    return humanMayPlay() && slot >= 1 && slot <= kTilesPerHand &&
           !m_state.table.hands[kHuman][slot].empty();
}

bool Game::humanPlays(int slot, Side side) {
    if (!humanMayMove(slot)) return false;
    BusyScope scope(*this);
    recordAction(RecordedAction{ActionKind::Play, static_cast<std::int8_t>(slot), 0, side});
    humanMoves(slot, side, false);
    endAction();
    return true;
}

bool Game::humanDrops(int slot, int left, int top, bool rearranged) {
    if (!humanMayMove(slot)) return false;
    const Tile& tile = m_state.table.hands[kHuman][slot];
    return humanDropsTo(slot, droppedSide(m_state.table, m_state.chain, kHuman, tile, left, top),
                        rearranged);
}

bool Game::humanDropsTo(int slot, std::optional<Side> side, bool rearranged) {
    if (!humanMayMove(slot)) return false;
    BusyScope scope(*this);
    recordAction(RecordedAction{ActionKind::Drop, static_cast<std::int8_t>(slot), 0,
                                side.value_or(Side::A), !side, rearranged});
    humanMoves(slot, side, rearranged);
    endAction();
    return true;
}

bool Game::humanTurnsOver(int slot) {
    if (!humanMayPlay() || slot < 1 || slot > kTilesPerHand) return false;
    Tile& tile = m_state.table.hands[kHuman][slot];
    if (tile.empty()) return false;
    BusyScope scope(*this);
    recordAction(RecordedAction{ActionKind::TurnOver, static_cast<std::int8_t>(slot)});
    tile = tile.reversed();
    m_board.showHumanTile(slot, tile);
    m_board.hideDraggedTile();
    m_board.playSound(Sound::Clic5);
    endAction();
    return true;
}

bool Game::humanMovesInHand(int from, int to) {
    if (!humanMayPlay() || from < 1 || from > kTilesPerHand || to < 1 || to > kTilesPerHand ||
        from == to) {
        return false;
    }
    Hand& hand = m_state.table.hands[kHuman];
    if (hand[from].empty() || hand[to].empty()) return false;
    BusyScope scope(*this);
    recordAction(RecordedAction{ActionKind::MoveInHand, static_cast<std::int8_t>(from),
                                static_cast<std::int16_t>(to)});
    const Tile dragged = hand[from];
    const int step = to < from ? -1 : 1;
    for (int j = from; j != to; j += step) hand[j] = hand[j + step];
    for (int j = from; j != to; j += step) m_board.showHumanTile(j, hand[j]);
    hand[to] = dragged;
    m_board.playSound(Sound::Clic5);
    endAction();
    return true;
}

bool Game::humanPasses() {
    if (!humanMayPass()) return false;
    BusyScope scope(*this);
    recordAction(RecordedAction{ActionKind::Pass});
    humanPassesTurn();
    endAction();
    return true;
}

void Game::applyPreferences(const SettingsValues& chosen) {
    if (m_keepsHistory) {
        m_choices.push_back(chosen);
        recordAction(RecordedAction{ActionKind::Preferences, 0,
                                    static_cast<std::int16_t>(m_choices.size() - 1)});
    }
    m_settings.Veloc = chosen.Veloc;
    m_settings.Pedrax = chosen.Pedrax;
    m_settings.TocarSom = chosen.TocarSom;
    m_settings.DestacarPecas = chosen.DestacarPecas;
    m_settings.NivelComputador = chosen.NivelComputador;
    m_settings.names = chosen.names;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (m_state.names[seat] == chosen.names[seat]) continue;
        m_state.names[seat] = chosen.names[seat];
        m_board.showName(seat, m_state.names[seat]);
    }
    if (!busy()) tellRestorePoint();
}

// --- The table's own actions

bool Game::advance() {
    if (!needsAdvancing()) return false;
    BusyScope scope(*this);
    const NextAction next = std::exchange(m_next, NextAction{});
    // A computer's move is recorded with the move, once it is known.
    if (next.step != Step::ComputerTurn) recordAction(RecordedAction{ActionKind::Table});
    switch (next.step) {
        case Step::None:
            break;
        case Step::Deal:
            startHand();
            break;
        case Step::ComputerPick:
            computerPicksTile(next.seat, next.slot);
            break;
        case Step::HumanAutoPick:
            humanAutoPick();
            break;
        case Step::ComputerTurn:
            computerTurn(next.seat);
            break;
        case Step::EndHandOut:
            endHandIfOut(next.seat);
            break;
        case Step::EndHandClosed:
            endHandIfClosed();
            break;
        case Step::FinishHand:
            finishHand();
            break;
    }
    endAction();
    return true;
}

bool Game::newGameAnswered(const NewGameChoice& choice) {
    if (m_busy > 0 || m_phase != Phase::AwaitingNewGame) return false;
    BusyScope scope(*this);
    m_phase = m_phaseBeforeNewGame;
    takeNewGameAnswer(choice);
    endAction();
    return true;
}

bool Game::legalComputerMove(int seat, const Move& move) const {
    const MoveList moves = legalMoves(m_state.table, m_rules, seat);
    bool legal = move.isPass() ? moves.empty() : false;
    for (int i = 0; i < moves.count && !legal; ++i) {
        legal = moves.moves[i].slot == move.slot && moves.moves[i].side == move.side;
    }
    return legal;
}

bool Game::computerDecided(const Move& move) {
    if (m_busy > 0 || m_phase != Phase::ComputerThinking) return false;
    const int seat = m_thinkingSeat;
    if (!legalComputerMove(seat, move)) return false;
    BusyScope scope(*this);
    m_thinking = Thinking();
    m_phase = Phase::Working;
    computerMoves(seat, move, true);
    endAction();
    return true;
}

// --- Shown and told

void Game::say(const Notice& notice, int ms) {
    tell([&](TableEvents& e) { e.message(notice, ms); });
    m_board.showMessage(notice, ms);
}

void Game::say(NoticeKind kind, int ms) {
    say(Notice(kind), ms);
}

void Game::showBox(const BoxNotice& box) {
    tell([&](TableEvents& e) { e.box(box); });
    m_board.showBox(box);
}

void Game::showScores() {
    tell([&](TableEvents& e) { e.scored(m_state.scores); });
    m_board.showScores(m_state.scores);
    m_board.processEvents();
}

void Game::removeRunTimeImages() {
    m_board.removePile();
    m_board.clearTable();
}

bool Game::chance(int percent) {
    return m_random.drawPosition(100) <= percent;
}

}  // namespace lajota
