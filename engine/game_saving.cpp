// Saving and restoring the match in progress.

#include "engine/game.h"
#include "engine/game_scopes.h"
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
    }
    return Phase::Working;
}

// What the next deal or the opening overwrites is left empty, and the counts
// are taken from the hands and the table, so that a saved state holds only
// what the game will read.
void leaveOnlyWhatIsRead(EstadoJogo& s) {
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
    if (!phase || (busy() && !m_atRestorePoint)) return std::nullopt;
    // While a drop is handled the human's turn is not over yet.
    if (*phase == SavedPhase::HumanToPlay && m_state.busyWithDrop) return std::nullopt;
    SavedMatchState saved;
    saved.settings = m_settings;
    saved.phase = *phase;
    saved.table = m_state;
    leaveOnlyWhatIsRead(saved.table);
    saved.newGameEnabled = m_newGameEnabled;
    saved.passOffered = m_passOffered;
    saved.random = m_random.saveState();
    if (saved.random.empty()) return std::nullopt;
    return saved;
}

bool Game::restore(const SavedMatchState& saved, std::string& error) {
    if (busy() || m_phase != Phase::NotStarted) {
        error = "the game has already started";
        return false;
    }
    return restoreFrom(saved, error);
}

bool Game::restoreFrom(const SavedMatchState& saved, std::string& error) {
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
    return true;
}

void Game::showRestoredTable() {
    if (busy() || !savedPhaseOf(m_phase)) return;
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
    if (picking) {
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
    m_board.setDealCaption(picking ? pickingCaption(s.humanPicks) : std::string(), picking);
    m_board.setPileEnabled(picking);
    m_board.setHumanEnabled(m_phase == Phase::HumanToPlay);
    m_board.setPassCommandVisible(m_passOffered);
    if (m_passOffered) m_board.showMessage("Clique em 'Passar a vez'", 0);
    m_board.setNewGameCommandEnabled(m_newGameEnabled);
    if (picking) m_board.markTurn(kHuman);
    if (m_phase == Phase::HumanToPlay) announceHumanTurn();
}

bool Game::goOn() {
    if (busy() || m_phase != Phase::BetweenHands) return false;
    BusyScope scope(*this);
    finishHand();
    return true;
}

void Game::tellRestorePoint() {
    if (!savedPhaseOf(m_phase)) return;
    RestorePointScope scope(*this);
    tell([](TableEvents& e) { e.restorePoint(); });
}

}  // namespace lajota
