// Saving and restoring the match in progress.

#include <utility>

#include "engine/game.h"
#include "engine/game_scopes.h"
#include "engine/random_source.h"
#include "engine/saved_match_check.h"

namespace lajota {

namespace {

std::optional<SavedPhase> savedPhaseOf(Phase phase) {
    switch (phase) {
        case Phase::HumanPicking:
            return SavedPhase::HumanPicking;
        case Phase::HumanToPlay:
            return SavedPhase::HumanToPlay;
        case Phase::BetweenHands:
            return SavedPhase::BetweenHands;
        case Phase::Working:
            return SavedPhase::TableToAct;
        default:
            return std::nullopt;
    }
}

Phase phaseOf(SavedPhase phase) {
    switch (phase) {
        case SavedPhase::HumanPicking:
            return Phase::HumanPicking;
        case SavedPhase::HumanToPlay:
            return Phase::HumanToPlay;
        case SavedPhase::BetweenHands:
            return Phase::BetweenHands;
        case SavedPhase::TableToAct:
            return Phase::Working;
    }
    return Phase::Working;
}

// What the next deal or the opening overwrites is left empty, and the counts
// are taken from the hands and the table, so that a saved state holds only
// what the game will read.
void leaveOnlyWhatIsRead(GameState& s) {
    const int laid = s.table.tilesOnTable;
    for (int i = laid + 1; i <= kTilesInSet; ++i) {
        s.tableTiles[i] = Tile();
        s.placements[i] = TablePlacement{};
    }
    if (laid == 0) s.chain = ChainLayout{};
    recount(s.table, s.tableTiles.data() + 1, laid);
}

}  // namespace

// --- Saving and restoring the match in progress

std::optional<SavedMatchState> Game::savedState() const {
    const std::optional<SavedPhase> phase = savedPhaseOf(m_phase);
    if (!phase || (m_busy > 0 && !m_atRestorePoint)) return std::nullopt;
    const bool withHistory = m_keepsHistory && m_historyValid;
    if (*phase == SavedPhase::TableToAct && !withHistory) return std::nullopt;
    SavedMatchState saved;
    saved.settings = m_settings;
    saved.phase = *phase;
    saved.table = m_state;
    leaveOnlyWhatIsRead(saved.table);
    saved.newGameEnabled = m_newGameEnabled;
    saved.passOffered = m_passOffered;
    saved.random = m_random.saveState();
    if (saved.random.empty()) return std::nullopt;
    if (withHistory) {
        saved.version = 2;
        saved.start = m_dealStart;
        saved.actions = m_actions;
        saved.choices = m_choices;
    } else {
        saved.version = 1;
    }
    return saved;
}

void Game::markDealStart() {
    m_actions.clear();
    m_choices.clear();
    m_humanMoves.clear();
    m_historyValid = false;
    // What the deal makes again is left empty, so that the table at the start
    // of a deal is the one a replay starts from.
    GameState& s = m_state;
    Position& t = s.table;
    const std::optional<int> opener = t.opener;
    const bool firstHand = t.firstHand;
    const int toMove = t.toMove;
    t = Position{};
    t.laidBy.fill(-1);
    t.opener = opener;
    t.firstHand = firstHand;
    t.toMove = toMove;
    s.pile = Pile{};
    s.pileTaken.reset();
    s.pickingOrder = {};
    s.humanPicks = 0;
    s.tableTiles = {};
    s.placements = {};
    s.chain = ChainLayout{};
    if (!m_keepsHistory) return;
    DealStart& d = m_dealStart;
    d.settings = m_settings;
    d.names = s.names;
    d.scores = s.scores;
    d.handsPlayed = s.handsPlayed;
    d.opener = s.table.opener;
    d.firstHand = s.table.firstHand;
    d.nextOpener = s.nextOpener;
    d.toMove = s.table.toMove;
    d.newGameEnabled = m_newGameEnabled;
    d.passOffered = m_passOffered;
    const ComputerLevel level = levelOfSetting(m_settings.NivelComputador);
    d.levels[kHuman] = ComputerLevel::Normal;  // no computer sits there
    for (int seat = 1; seat < kSeats; ++seat) {
        d.levels[seat] = m_seatLevelsSet ? (*m_seatLevelsSet)[seat] : level;
    }
    d.levelsBySeat = m_seatLevelsSet.has_value();
    d.random = m_random.saveState();
    m_historyValid = !d.random.empty();
}

void Game::endAction() {
    if (m_phase == Phase::AwaitingNewGame || m_phase == Phase::ComputerThinking) return;
    tellRestorePoint();
}

bool Game::restore(const SavedMatchState& saved, std::string& error) {
    if (busy() || m_phase != Phase::NotStarted) {
        error = "the game has already started";
        return false;
    }
    return restoreFrom(saved, error);
}

bool Game::restoreFrom(const SavedMatchState& saved, std::string& error) {
    if (saved.version == 2) return restoreByReplay(saved, error);
    error = savedMatchProblem(saved);
    if (!error.empty()) return false;
    if (!m_random.restoreState(saved.random)) {
        error = "the random source does not take the saved state";
        return false;
    }
    m_settings = saved.settings;
    m_rules = ruleSetOf(m_settings);
    m_state = saved.table;
    leaveOnlyWhatIsRead(m_state);
    m_newGameEnabled = saved.newGameEnabled;
    m_passOffered = saved.passOffered;
    m_next = NextAction{};
    m_thinking = Thinking();
    m_phase = phaseOf(saved.phase);
    // The history of this deal is not known: saves are of version 1 until the next deal.
    m_actions.clear();
    m_choices.clear();
    m_humanMoves.clear();
    m_historyValid = false;
    return true;
}

bool Game::restoreByReplay(const SavedMatchState& saved, std::string& error) {
    NullBoard board;
    SeededRandom random(0);
    Game replayed(board, random, saved.start.settings);
    replayed.keepHistory();
    if (!replayed.replay(saved, error)) return false;
    if (!m_random.restoreState(random.saveState())) {
        error = "the random source does not take the saved state";
        return false;
    }
    // The match brings its rules, names and levels; the player's display
    // preferences stay as they are.
    const SettingsValues own = m_settings;
    m_settings = replayed.m_settings;
    m_settings.Veloc = own.Veloc;
    m_settings.Pedrax = own.Pedrax;
    m_settings.TocarSom = own.TocarSom;
    m_settings.DestacarPecas = own.DestacarPecas;
    m_settings.JogoRapido = own.JogoRapido;
    m_rules = replayed.m_rules;
    m_state = replayed.m_state;
    m_phase = replayed.m_phase;
    m_next = replayed.m_next;
    m_newGameEnabled = replayed.m_newGameEnabled;
    m_passOffered = replayed.m_passOffered;
    m_newGameCancelQuits = replayed.m_newGameCancelQuits;
    m_seatLevels = replayed.m_seatLevels;
    m_seatLevelsSet = replayed.m_seatLevelsSet;
    m_thinking = Thinking();
    m_dealStart = replayed.m_dealStart;
    m_actions = replayed.m_actions;
    m_choices = replayed.m_choices;
    m_humanMoves = replayed.m_humanMoves;
    m_historyValid = true;
    return true;
}

void Game::showRestoredTable() {
    if (m_busy > 0 || !savedPhaseOf(m_phase)) return;
    if (const std::optional<SavedMatchState> state = savedState()) {
        tell([&](TableEvents& e) { e.restored(*state); });
    }
    drawTable();
}

void Game::drawTable() {
    const auto& s = m_state;
    const Position& table = s.table;
    m_board.removePile();
    m_board.clearTable();
    m_board.hideHands();
    m_board.hideDraggedTile();
    m_board.hideMessage();
    for (int seat = 0; seat < kSeats; ++seat) m_board.showName(seat, s.names[seat]);
    m_board.showScores(s.scores);

    const bool picking = m_phase == Phase::HumanPicking;
    // Restored between two picks of the deal, the pile is still out.
    const bool dealing = m_phase == Phase::Working &&
                         (m_next.step == Step::ComputerPick || m_next.step == Step::HumanAutoPick);
    if (picking || dealing) {
        for (int p = 1; p <= kTilesInSet; ++p) {
            if (s.pileTaken[p]) continue;
            m_board.createPileTile(p);
            m_board.showPileTile(p);
        }
    }
    if (m_phase != Phase::BetweenHands) {
        for (int slot = 1; slot <= kTilesPerHand; ++slot) {
            if (!table.hands[kHuman][slot].empty()) {
                m_board.showHumanTile(slot, table.hands[kHuman][slot]);
            }
            for (int seat = 1; seat < kSeats; ++seat) {
                if (!table.hands[seat][slot].empty()) m_board.showComputerTile(seat, slot);
            }
        }
        if (table.tilesOnTable > 0) {
            m_board.setOpeningTile(s.tableTiles[1]);
            m_board.showTableTile(0);
        }
        for (int i = 2; i <= table.tilesOnTable; ++i) {
            m_board.placeTableTile(s.placements[i]);
            m_board.showTableTile(i);
        }
    }
    const bool captioned = picking || (dealing && s.humanPicks > 0);
    m_board.setDealCaption(captioned ? s.humanPicks : 0, captioned);
    m_board.setPileEnabled(picking);
    m_board.setHumanEnabled(m_phase == Phase::HumanToPlay);
    m_board.setPassCommandVisible(m_passOffered);
    if (m_passOffered) m_board.showMessage(Notice(NoticeKind::ClickPass), 0);
    m_board.setNewGameCommandEnabled(m_newGameEnabled);
    if (picking) m_board.markTurn(kHuman);
    if (m_phase == Phase::HumanToPlay) announceHumanTurn();
}

bool Game::goOn() {
    if (m_busy > 0 || m_phase != Phase::BetweenHands) return false;
    // A hand replayed to its end has the clearing of the table next.
    if (m_next.step == Step::FinishHand) return advance();
    if (busy()) return false;
    BusyScope scope(*this);
    recordAction(RecordedAction{ActionKind::Table});
    finishHand();
    endAction();
    return true;
}

void Game::tellRestorePoint() {
    const std::optional<SavedPhase> phase = savedPhaseOf(m_phase);
    if (!phase || (*phase == SavedPhase::TableToAct && !(m_keepsHistory && m_historyValid))) {
        return;
    }
    RestorePointScope scope(*this);
    const RestorePointRecord point(
        this, [](const void* game) { return static_cast<const Game*>(game)->savedState(); });
    tell([&](TableEvents& e) { e.restorePoint(point); });
}

}  // namespace lajota
