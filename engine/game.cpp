#include "engine/game.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/layout.h"
#include "engine/rules/computer_choice.h"
#include "engine/rules/moves.h"
#include "engine/saved_match_check.h"
#include "engine/timing.h"

namespace lajota {

namespace {

constexpr Tile kDoubleSix('6', '6');

// The deal caption while the human picks, after `picks` tiles.
std::string pickingCaption(int picks) {
    if (picks == 0) return "Escolha as suas peças";
    return "Escolha a sua " + std::to_string(picks + 1) + "ª peça";
}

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

const char* soundFileName(Sound sound) {
    switch (sound) {
        case Sound::Clic1:
            return "clic1.wav";
        case Sound::Clic2:
            return "clic2.wav";
        case Sound::Clic3:
            return "clic3.wav";
        case Sound::Clic4:
            return "clic4.wav";
        case Sound::Clic5:
            return "clic5.wav";
        case Sound::Mistura:
            return "mistura.wav";
        case Sound::Passou:
            return "passou.wav";
    }
    return "";
}

RuleSet ruleSetOf(const SettingsValues& settings) {
    return RuleSet{settings.TipoJogo == 2, settings.TipoRegra,      settings.TipoInicio,
                   settings.PontosLimit,   settings.SentidoHorario, settings.FecharSoNoNatural};
}

// Marks engine work as running for the lifetime of the scope, also when a board
// operation unwinds it with ProgramClosing.
class Game::BusyScope {
public:
    explicit BusyScope(Game& game) : m_game(game) { ++m_game.m_busy; }
    ~BusyScope() { --m_game.m_busy; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    Game& m_game;
};

// Marks the moment the listeners are told of a restore point, also when one
// of them unwinds it.
class Game::RestorePointScope {
public:
    explicit RestorePointScope(Game& game) : m_game(game) { m_game.m_atRestorePoint = true; }
    ~RestorePointScope() { m_game.m_atRestorePoint = false; }
    RestorePointScope(const RestorePointScope&) = delete;
    RestorePointScope& operator=(const RestorePointScope&) = delete;

private:
    Game& m_game;
};

Game::Game(Board& board, RandomSource& random, const SettingsValues& settings)
    : m_board(board), m_random(random), m_settings(settings), m_rules(ruleSetOf(settings)) {
    m_state.table.laidBy.fill(-1);
}

void Game::setSettingsForTest(const SettingsValues& settings) {
    m_settings = settings;
    m_rules = ruleSetOf(settings);
}

template <typename Call>
void Game::tell(Call call) {
    for (TableEvents* listener : m_listeners) call(*listener);
}

// --- What the human may do

bool Game::humanMayPick() const {
    return !busy() && m_phase == Phase::HumanPicking;
}

bool Game::humanMayPlay() const {
    return !busy() && m_phase == Phase::HumanToPlay && !m_state.busyWithDrop;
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
    if (m_phase != Phase::Finished) startHand();
    return true;
}

bool Game::startWith(const SettingsValues& chosen) {
    if (busy() || m_phase != Phase::NotStarted) return false;
    BusyScope scope(*this);
    m_phase = Phase::Working;
    m_settings = chosen;
    m_rules = ruleSetOf(m_settings);
    startMatch(false, true);
    startHand();
    return true;
}

bool Game::newGameCommand() {
    if (!newGameCommandEnabled() || m_phase == Phase::Finished) return false;
    BusyScope scope(*this);
    m_board.playSound(Sound::Clic3);
    startMatch(true, false);
    if (!m_newGameCancelled) {
        startHand();
        return true;
    }
    m_newGameCancelled = false;
    // The match goes on, with the rules the window read.
    tellRestorePoint();
    return true;
}

bool Game::humanPicks(int p) {
    if (!humanMayPick() || !pileTileAvailable(p)) return false;
    BusyScope scope(*this);
    humanTakesPileTile(p);
    return true;
}

bool Game::humanDrops(int slot, int left, int top, bool rearranged) {
    if (!humanMayPlay() || slot < 1 || slot > kTilesPerHand) return false;
    if (m_state.table.hands[kHuman][slot].empty()) return false;
    BusyScope scope(*this);
    m_state.busyWithDrop = true;
    m_state.selectedSlot = slot;
    m_state.rearranged = rearranged;
    humanPlaysDroppedTile(slot, left, top);
    return true;
}

bool Game::humanTurnsOver(int slot) {
    if (!humanMayPlay() || slot < 1 || slot > kTilesPerHand) return false;
    Tile& tile = m_state.table.hands[kHuman][slot];
    if (tile.empty()) return false;
    BusyScope scope(*this);
    tile = tile.reversed();
    m_board.showHumanTile(slot, tile);
    m_board.hideDraggedTile();
    m_board.playSound(Sound::Clic5);
    tellRestorePoint();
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
    const Tile dragged = hand[from];
    const int step = to < from ? -1 : 1;
    for (int j = from; j != to; j += step) hand[j] = hand[j + step];
    for (int j = from; j != to; j += step) m_board.showHumanTile(j, hand[j]);
    hand[to] = dragged;
    m_state.selectedSlot = to;
    m_state.rearranged = true;
    m_board.playSound(Sound::Clic5);
    tellRestorePoint();
    return true;
}

bool Game::humanPasses() {
    if (!humanMayPass()) return false;
    BusyScope scope(*this);
    humanPassesTurn();
    return true;
}

void Game::applyPreferences(const SettingsValues& chosen) {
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
    m_newGameCancelled = false;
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

// --- Matches and hands

void Game::startMatch(bool showWindow, bool cancelQuits) {
    if (showWindow) {
        m_newGameCancelled = false;
        const NewGameChoice choice = m_board.newGameWindow(m_settings, cancelQuits);
        if (choice.answer == NewGameAnswer::Quit) {
            m_phase = Phase::Finished;
            return;
        }
        // The window reads the stored rules when it opens, so they apply even
        // when the player cancels it.
        m_settings = choice.settings;
        m_rules = ruleSetOf(m_settings);
        if (choice.answer == NewGameAnswer::Cancel && !cancelQuits) {
            m_newGameCancelled = true;
            return;
        }
    }
    auto& s = m_state;
    s.scores = {0, 0, 0, 0};
    s.handsPlayed = 0;
    s.names[0] = m_settings.names[0].empty() ? "Jogador" : m_settings.names[0];
    for (int seat = 1; seat < kSeats; ++seat) s.names[seat] = m_settings.names[seat];
    s.table.opener.reset();
    s.table.firstHand = true;
    m_passOffered = false;
    m_board.setPassCommandVisible(false);
    removeRunTimeImages();
    tell([&](TableEvents& e) { e.matchStarted(m_settings, s.names); });
    for (int seat = 0; seat < kSeats; ++seat) m_board.showName(seat, s.names[seat]);
    showScores();
}

void Game::startHand() {
    m_phase = Phase::Working;
    m_board.hideDraggedTile();
    m_board.hideMessage();
    m_board.hideHands();
    Position& table = m_state.table;
    table.lacks.fill(PipSet());
    table.endA = 6;
    table.endB = 6;
    table.tilesAtA = 0;
    table.tilesAtB = 0;
    table.tilesOnTable = 0;
    table.passesInRow = 0;
    table.lastPlay = LastPlay{};
    table.laidBy.fill(-1);
    seatComputerPlayers();
    m_board.processEvents();
    deal();
    m_board.processEvents();
}

void Game::deal() {
    m_phase = Phase::Working;
    m_newGameEnabled = false;
    m_board.setNewGameCommandEnabled(false);
    m_state.pileTaken.reset();
    m_state.pile = shufflePile(m_random);

    for (int p = 1; p <= kTilesInSet; ++p) {
        m_board.createPileTile(p);
        if ((p - 1) % 7 == 0) {
            m_board.playSound(Sound::Mistura);
            m_board.pause(timing::kPileRowSoundMs);
        }
        m_board.showPileTile(p);
        m_board.processEvents();
        m_board.pause(timing::kPileTileMs);
        m_board.processEvents();
    }

    m_newGameEnabled = true;
    m_board.setNewGameCommandEnabled(true);
    for (auto& hand : m_state.table.hands) hand.fill(Tile());

    auto& order = m_state.pickingOrder;
    order[0] = m_state.table.opener.value_or(kHuman);
    for (int k = 1; k < kSeats; ++k) order[k] = nextSeat(order[k - 1], m_rules.clockwise);

    if (order[0] != kHuman) {
        computerPicks(order[0]);
    } else {
        humanTurnToPick();
    }
}

void Game::humanTurnToPick() {
    m_board.markTurn(kHuman);
    m_board.setDealCaption(pickingCaption(0), true);
    m_state.humanPicks = 0;
    m_board.setPileEnabled(true);
    m_phase = Phase::HumanPicking;
    tellRestorePoint();
}

void Game::humanTakesPileTile(int p) {
    auto& s = m_state;
    for (;;) {
        s.humanPicks += 1;
        const Tile tile = s.pile[p];
        s.table.hands[kHuman][s.humanPicks] = tile;
        s.pileTaken[p] = true;
        if (tile == kDoubleSix && (!s.table.opener || m_rules.startRule == 2)) {
            s.table.opener = kHuman;
        }
        m_board.flyPileTileToHand(p, kHuman, s.humanPicks);
        m_board.playSound(Sound::Clic5);
        m_board.setDealCaption(pickingCaption(s.humanPicks), true);
        m_board.showHumanTile(s.humanPicks, tile);

        if (s.humanPicks == kTilesPerHand) break;
        // Not last in the picking order: wait for the next click.
        if (s.pickingOrder[kSeats - 1] != kHuman) {
            tellRestorePoint();
            return;
        }
        // Last: the remaining tiles are picked for him.
        m_phase = Phase::Working;
        m_board.setPileEnabled(false);
        m_board.processEvents();
        m_board.pause(timing::kAutomaticPickMs);
        do {
            p = m_random.drawPosition(kTilesInSet);
        } while (s.pileTaken[p]);
    }

    m_phase = Phase::Working;
    m_board.setDealCaption("", false);
    s.humanPicks = 0;
    m_board.setPileEnabled(false);
    afterLastPick(kHuman);
}

void Game::computerPicks(int seat) {
    if (seat < 1 || seat > 3) return;
    m_phase = Phase::Working;
    m_newGameEnabled = false;
    m_board.setNewGameCommandEnabled(false);
    m_board.setPileEnabled(false);
    m_board.markTurn(seat);
    auto& s = m_state;
    for (int slot = 1; slot <= kTilesPerHand; ++slot) {
        int r = 0;
        do {
            r = m_random.drawPosition(kTilesInSet);
        } while (s.pileTaken[r]);
        s.pileTaken[r] = true;
        s.table.hands[seat][slot] = s.pile[r];
        if (s.pile[r] == kDoubleSix && (!s.table.opener || m_rules.startRule == 2)) {
            s.table.opener = seat;
        }
        m_board.flyPileTileToHand(r, seat, slot);
        m_board.showComputerTile(seat, slot);
        m_board.playSound(Sound::Clic5);
        m_board.processEvents();
        m_board.pause(timing::kComputerPickMs);
    }
    afterLastPick(seat);
}

// The seat has taken its seven tiles: the next seat picks, or the deal is over.
void Game::afterLastPick(int seat) {
    const auto& order = m_state.pickingOrder;
    int k = 0;
    while (k < kSeats - 1 && order[k] != seat) ++k;
    if (k == kSeats - 1) {
        m_board.markTurn(std::nullopt);
        recount(m_state.table, nullptr, 0);
        const DealRecord record{order, m_state.table.opener, m_state.table.hands};
        tell([&](TableEvents& e) { e.dealt(record); });
        if (!redealIfTooManyDoubles()) firstPlay();
        return;
    }
    if (order[k + 1] != kHuman) {
        computerPicks(order[k + 1]);
    } else {
        humanTurnToPick();
    }
}

bool Game::redealIfTooManyDoubles() {
    const std::optional<TooManyDoubles> found = tooManyDoubles(m_state.table.hands);
    if (!found) return false;
    m_board.revealHands(m_state.table.hands);
    m_board.processEvents();
    tell([&](TableEvents& e) { e.redealt(found->seat, found->doubles); });
    showBox(m_state.names[found->seat] + " pegou " + std::to_string(found->doubles) +
            " buchas\r\n\r\nSerá feita uma nova distribuição");
    removeRunTimeImages();
    m_state.table.opener.reset();
    m_state.table.firstHand = true;
    startHand();
    return true;
}

void Game::firstPlay() {
    m_board.removePile();
    m_newGameEnabled = true;
    m_board.setNewGameCommandEnabled(true);
    Position& table = m_state.table;
    if (m_rules.startRule == 3) {
        if (!table.firstHand) table.opener = m_state.nextOpener;
        m_state.nextOpener = nextSeat(table.opener.value_or(kHuman), m_rules.clockwise);
    }
    const int opener = table.opener.value_or(kHuman);
    table.toMove = opener;
    if (opener == kHuman) {
        m_state.busyWithDrop = false;
        enableHuman(true);
        m_phase = Phase::HumanToPlay;
        announceHumanTurn();
        tellRestorePoint();
    } else {
        computerTurn(opener);
    }
}

// --- Turns

void Game::computerTurn(int seat) {
    if (seat < 1 || seat > 3) return;
    m_phase = Phase::Working;
    m_state.table.toMove = seat;
    m_board.markTurn(seat);
    enableHuman(false);
    m_board.processEvents();
    m_board.processEvents();

    bool pauseTaken = false;
    const Move move = computerMove(seat, pauseTaken);
    if (!move.isPass()) {
        layTile(seat, move.slot, move.side, pauseTaken);
    } else {
        showPass(seat);
        recordPass(seat);
        if (endHandIfClosed()) return;
    }

    if (endHandIfOut(seat)) return;

    const int next = nextSeat(seat, m_rules.clockwise);
    if (next == kHuman) {
        handOverToHuman();
        return;
    }
    m_board.processEvents();
    m_board.processEvents();
    m_board.pause(timing::kBetweenTurnsMs);
    m_board.processEvents();
    computerTurn(next);
}

// --- The computer players

void Game::seatComputerPlayers() {
    const ComputerLevel level = levelOfSetting(m_settings.NivelComputador);
    for (int seat = 0; seat < kSeats; ++seat) {
        m_seatLevels[seat] = m_seatLevelsSet ? (*m_seatLevelsSet)[seat] : level;
    }
}

// The seat's player decides from what the seat can know. A player that has to
// think does it while the table waits out the pause before its lay.
Move Game::computerMove(int seat, bool& pauseTaken) {
    const SeatView view(m_state.table, m_rules, m_state.scores, seat, laidInOrder(m_state));
    const Decision decision = m_players.player(m_seatLevels[seat]).decide(view, m_random);
    if (decision.decided()) return decision.move;
    pauseTaken = true;
    if (m_decisionRunner) {
        return m_decisionRunner->decideDuringPause(timing::kComputerPlayMs, decision.thinking);
    }
    const Move move = decision.thinking(std::stop_token());
    m_board.pause(timing::kComputerPlayMs);
    return move;
}

void Game::layTile(int seat, int slot, Side side, bool pauseTaken) {
    auto& s = m_state;
    if (seat < 0 || seat >= kSeats || slot < 1 || slot > kTilesPerHand) return;
    const Tile tile = s.table.hands[seat][slot];

    if (seat != kHuman && !pauseTaken) m_board.pause(timing::kComputerPlayMs);
    m_board.processEvents();

    PlayRecord play;
    play.seat = seat;
    play.slot = slot;
    play.tile = tile;
    play.side = side;
    const int index = s.table.tilesOnTable + 1;
    if (side != Side::Opening) {
        const LaidTile laid = layAtEnd(s.chain, side, tile, s.table.openEnd(side));
        s.tableTiles[index] = laid.drawn;
        const ChainPlacement& at = laid.placement;
        s.placements[index] = TablePlacement{index, at.left, at.top, at.vertical, laid.drawn};
        m_board.placeTableTile(s.placements[index]);
        flyTileToTable(seat, slot, side);
        m_board.showTableTile(index);
        const EndState& end = s.chain.end(side);
        play.drawn = laid.drawn;
        play.left = end.left;
        play.top = end.top;
        play.width = at.vertical ? layout::kTileShort : layout::kTileLong;
        play.height = at.vertical ? layout::kTileLong : layout::kTileShort;
    } else {
        m_board.setOpeningTile(tile);
        flyTileToTable(seat, slot, side);
        m_board.showTableTile(0);
        s.chain = openingLayout(tile);
        s.tableTiles[1] = tile;
        // Table tile 0 at its fixed place: a double stands.
        s.placements[1] =
            TablePlacement{1, layout::kOpeningLeft, layout::kOpeningTop, tile.isDouble(), tile};
        play.drawn = tile;
        play.left = layout::kOpeningLeft;
        play.top = layout::kOpeningTop;
        play.width = tile.isDouble() ? layout::kTileShort : layout::kTileLong;
        play.height = tile.isDouble() ? layout::kTileLong : layout::kTileShort;
    }

    applyMove(s.table, m_rules, seat, Move{slot, side});
    m_board.slideHandTiles(seat, slot, s.table.hands[seat]);

    play.endA = s.table.endA;
    play.endB = s.table.endB;
    tell([&](TableEvents& e) { e.played(play); });
}

void Game::flyTileToTable(int seat, int slot, Side side) {
    if (seat != kHuman) m_board.prepareFlight(seat, slot);
    int top = layout::kOpeningTop;
    int left = layout::kOpeningLeft;
    if (side != Side::Opening) {
        const EndState& end = m_state.chain.end(side);
        top = end.top;
        left = end.left;
    }
    for (int i = 0; i < 3; ++i) m_board.processEvents();
    if (seat != kHuman) m_board.pause(timing::kComputerFlightStartMs);
    m_board.flyToTable(seat, slot, left, top);
    m_board.playSound(chance(50) ? Sound::Clic1 : Sound::Clic4);
}

void Game::showPass(int seat) {
    if (seat < 1 || seat > 3) return;
    say(m_state.names[seat] + " passou!", timing::kPassMessageMs);
    // The seat's first tile hops out, blinks twice and hops back.
    m_board.hopOut(seat, m_state.table.handSize[seat] > 0 ? 1 : 0);
    for (int blink = 0; blink < 2; ++blink) {
        m_board.setHopBlink(seat, true);
        m_board.playSound(Sound::Passou);
        m_board.repaint();
        m_board.pause(timing::kBlinkHalfMs);
        m_board.processEvents();
        m_board.setHopBlink(seat, false);
        m_board.repaint();
        m_board.pause(timing::kBlinkHalfMs);
    }
    m_board.hopBack(seat);
}

void Game::recordPass(int seat) {
    applyPass(m_state.table, m_rules, seat);
    const PassRecord pass{seat, m_state.table.endA, m_state.table.endB};
    tell([&](TableEvents& e) { e.passed(pass); });
}

void Game::handOverToHuman() {
    m_state.busyWithDrop = false;
    m_state.table.toMove = kHuman;
    enableHuman(true);
    m_phase = Phase::HumanToPlay;
    if (!hasFittingTile(m_state.table, kHuman)) {
        m_passOffered = true;
        m_board.setPassCommandVisible(true);
        say("Clique em 'Passar a vez'", 0);
    }
    announceHumanTurn();
    tellRestorePoint();
}

void Game::announceHumanTurn() {
    const Position& table = m_state.table;
    m_board.markTurn(kHuman);
    std::array<bool, kTilesInSet> playable{};
    for (const Move& move : legalMoves(table, m_rules, kHuman)) {
        playable[canonicalIndex(table.hands[kHuman][move.slot])] = true;
    }
    m_board.showPlayableTiles(playable);
    // With nothing to play the pass prompt is already on the message line.
    if (!hasFittingTile(table, kHuman) && !table.chainEmpty()) return;
    const std::optional<Tile> required =
        table.chainEmpty() ? requiredOpeningTile(table, m_rules) : std::nullopt;
    m_board.showTurnPrompt(required ? std::string("Você deve jogar o ") + required->firstDigit() +
                                          ":" + required->secondDigit()
                                    : std::string("Sua vez"));
}

void Game::endHumanTurn() {
    m_board.showPlayableTiles({});
    m_board.markTurn(std::nullopt);
}

void Game::enableHuman(bool enabled) {
    m_board.setHumanEnabled(enabled);
    m_newGameEnabled = enabled;
    m_board.setNewGameCommandEnabled(enabled);
}

void Game::humanPlaysDroppedTile(int slot, int left, int top) {
    auto& s = m_state;
    const Tile tile = s.table.hands[kHuman][slot];
    const bool humanOpens = s.table.opener == kHuman && s.table.chainEmpty();

    bool fitsA = tile.fits(s.table.endA);
    bool fitsB = tile.fits(s.table.endB);
    if (humanOpens) {
        const Tile required = requiredOpeningTile(s.table, m_rules).value_or(tile);
        if (tile != required) {
            s.busyWithDrop = true;
            m_board.slideDraggedTileBack(layout::humanSlotLeft(slot), layout::kHumanHandTop);
            m_board.showHumanTile(slot, tile);
            m_board.hideDraggedTile();
            s.busyWithDrop = false;
            m_board.playSound(Sound::Clic2);
            say(std::string("Você deve jogar o ") + required.firstDigit() + ":" +
                    required.secondDigit(),
                timing::kRefusalMessageMs);
            tellRestorePoint();
            return;
        }
        // Any tile opens the chain at both its ends.
        fitsA = fitsB = true;
    }

    const bool outside = top > layout::kAreaTop + layout::kAreaHeight;
    if (outside || (!fitsA && !fitsB)) {
        refuseDrop(slot, fitsA, fitsB);
        return;
    }

    m_board.hideMessage();
    Side side = fitsA ? Side::A : Side::B;
    if (fitsA && fitsB) {
        if (humanOpens) {
            side = Side::Opening;
        } else {
            // The nearer end, A when both are as near.
            const EndState& a = s.chain.endA;
            const EndState& b = s.chain.endB;
            const int toA = std::max(std::abs(top - a.top), std::abs(left - a.left));
            const int toB = std::max(std::abs(top - b.top), std::abs(left - b.left));
            side = toA > toB ? Side::B : Side::A;
            if (m_rules.closeOnlyNatural && s.table.handSize[kHuman] > 1 &&
                closesUnnaturally(s.table, side)) {
                showBox("Você só pode fechar o jogo no natural");
                side = side == Side::A ? Side::B : Side::A;
            }
        }
    }

    m_phase = Phase::Working;
    endHumanTurn();
    layTile(kHuman, slot, side);
    if (endHandIfOut(kHuman)) return;
    computerTurn(firstComputerSeat());
}

// A drop outside the table, or of a tile that fits neither end: the tile slides
// back, with a hint unless the drag only rearranged the hand.
void Game::refuseDrop(int slot, bool fitsA, bool fitsB) {
    auto& s = m_state;
    s.busyWithDrop = true;
    m_board.slideDraggedTileBack(layout::humanSlotLeft(slot) + layout::kRefusedDropOffsetLeft,
                                 layout::kHumanHandTop + layout::kRefusedDropOffsetTop);
    s.busyWithDrop = false;
    m_board.showHumanTile(slot, s.table.hands[kHuman][slot]);
    m_board.hideDraggedTile();
    m_board.playSound(Sound::Clic2);
    if (!fitsA && !fitsB) {
        if (!hasFittingTile(s.table, kHuman)) {
            say("Clique em 'Passar a vez'", 0);
            m_board.blinkMessage();
        } else if (!s.rearranged) {
            say("Jogada inválida", timing::kRefusalMessageMs);
        }
    } else if (!s.rearranged) {
        say("Clique na pedra que quer jogar e arraste para a área verde, e então solte", 0);
    }
    tellRestorePoint();
}

void Game::humanPassesTurn() {
    m_board.playSound(Sound::Clic3);
    m_passOffered = false;
    m_board.setPassCommandVisible(false);
    say("", 0);

    m_phase = Phase::Working;
    endHumanTurn();
    recordPass(kHuman);
    if (endHandIfClosed()) return;
    enableHuman(false);
    computerTurn(firstComputerSeat());
}

// --- The end of a hand and of a match

bool Game::endHandIfOut(int seat) {
    if (seat < 0 || seat >= kSeats || !wentOut(m_state.table, seat)) return false;
    m_board.markTurn(std::nullopt);
    m_board.revealHands(m_state.table.hands);
    m_board.processEvents();
    const HandOutcome outcome = goingOutOutcome(m_state.table, m_rules, seat);
    showBox(outcomeMessage(outcome, m_rules, m_state.names));
    settleHand(outcome);
    return true;
}

bool Game::endHandIfClosed() {
    if (m_state.table.passesInRow != 4) return false;
    m_state.table.passesInRow = 0;
    m_board.markTurn(std::nullopt);
    m_board.revealHands(m_state.table.hands);
    m_board.processEvents();
    const HandOutcome outcome = closedOutcome(m_state.table, m_rules);
    showBox(outcomeMessage(outcome, m_rules, m_state.names));
    settleHand(outcome);
    return true;
}

// Adds the points, shows the scores, records who opens next, and goes on.
void Game::settleHand(const HandOutcome& outcome) {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (outcome.winners[seat]) m_state.scores[seat] += outcome.points;
    }
    ++m_state.handsPlayed;
    tell([&](TableEvents& e) { e.handEnded(outcome); });
    if (outcome.kind != HandEnd::ClosedTied) showScores();
    m_state.table.opener = outcome.nextOpener;
    m_phase = Phase::BetweenHands;
    tellRestorePoint();
    finishHand();
}

// Clears the table, ends the match when a seat reached the limit (a new match
// then starts through the new-game window), and deals the next hand.
void Game::finishHand() {
    m_phase = Phase::Working;
    m_board.clearTable();
    m_board.processEvents();
    if (endMatchIfReached()) {
        startMatch(true, true);
        if (m_phase == Phase::Finished) return;
    }
    startHand();
}

bool Game::endMatchIfReached() {
    const std::optional<MatchResult> result = matchOutcome(m_state.scores, m_rules, m_state.names);
    if (!result) return false;
    tell([&](TableEvents& e) { e.matchEnded(*result); });
    m_board.endOfMatchWindow(*result);
    return true;
}

// --- Shown and told

void Game::say(std::string_view text, int ms) {
    tell([&](TableEvents& e) { e.message(text, ms); });
    m_board.showMessage(text, ms);
}

void Game::showBox(std::string_view text) {
    tell([&](TableEvents& e) { e.box(text); });
    m_board.messageBox(text);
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
