// The start of a match and of a hand: the new-game window, the deal and the
// picks, and the first play.

#include <string>

#include "engine/game.h"
#include "engine/game_scopes.h"
#include "engine/timing.h"

namespace lajota {

namespace {

constexpr Tile kDoubleSix('6', '6');

}  // namespace

// --- Matches

void Game::startMatch(bool showWindow, bool cancelQuits) {
    if (!showWindow) {
        beginMatch();
        return;
    }
    m_newGameCancelQuits = cancelQuits;
    const std::optional<NewGameChoice> choice = m_board.newGameWindow(m_settings, cancelQuits);
    if (!choice) {
        // The window is open; its answer comes through newGameAnswered.
        m_phaseBeforeNewGame = m_phase;
        m_phase = Phase::AwaitingNewGame;
        return;
    }
    takeNewGameAnswer(*choice);
}

void Game::takeNewGameAnswer(const NewGameChoice& choice) {
    if (choice.answer == NewGameAnswer::Quit) {
        m_phase = Phase::Finished;
        return;
    }
    // The window reads the stored rules when it opens, so they apply even
    // when the player cancels it.
    m_settings = choice.settings;
    m_rules = ruleSetOf(m_settings);
    if (choice.answer == NewGameAnswer::Cancel && !m_newGameCancelQuits) {
        // The match goes on, with the rules the window read.
        if (m_keepsHistory) {
            m_choices.push_back(m_settings);
            recordAction(RecordedAction{ActionKind::Rules, 0,
                                        static_cast<std::int16_t>(m_choices.size() - 1)});
        }
        return;
    }
    beginMatch();
}

// The scores and names of a new match; its first hand is dealt next.
void Game::beginMatch() {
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
    m_phase = Phase::Working;
    m_next = NextAction{Step::Deal};
    markDealStart();
}

// --- The deal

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
        m_next = NextAction{Step::ComputerPick, order[0], 1};
    } else {
        humanTurnToPick();
    }
}

void Game::humanTurnToPick() {
    m_board.markTurn(kHuman);
    m_board.setDealCaption(0, true);
    m_state.humanPicks = 0;
    m_board.setPileEnabled(true);
    m_phase = Phase::HumanPicking;
}

void Game::humanTakesPileTile(int p) {
    auto& s = m_state;
    s.humanPicks += 1;
    const Tile tile = s.pile[p];
    s.table.hands[kHuman][s.humanPicks] = tile;
    s.pileTaken[p] = true;
    if (tile == kDoubleSix && (!s.table.opener || m_rules.startRule == 2)) {
        s.table.opener = kHuman;
    }
    m_board.flyPileTileToHand(p, kHuman, s.humanPicks);
    m_board.playSound(Sound::Clic5);
    m_board.setDealCaption(s.humanPicks, true);
    m_board.showHumanTile(s.humanPicks, tile);

    if (s.humanPicks < kTilesPerHand) {
        // Not last in the picking order: wait for the next click. Last: the
        // remaining tiles are picked for him, one action each.
        if (s.pickingOrder[kSeats - 1] == kHuman) {
            m_phase = Phase::Working;
            m_next = NextAction{Step::HumanAutoPick};
        }
        return;
    }
    m_phase = Phase::Working;
    m_board.setDealCaption(0, false);
    s.humanPicks = 0;
    m_board.setPileEnabled(false);
    afterLastPick(kHuman);
}

void Game::humanAutoPick() {
    m_board.setPileEnabled(false);
    m_board.processEvents();
    m_board.pause(timing::kAutomaticPickMs);
    int p = 0;
    do {
        p = m_random.drawPosition(kTilesInSet);
    } while (m_state.pileTaken[p]);
    humanTakesPileTile(p);
}

void Game::computerPicksTile(int seat, int slot) {
    if (seat < 1 || seat > 3 || slot < 1 || slot > kTilesPerHand) return;
    if (slot == 1) {
        m_phase = Phase::Working;
        m_newGameEnabled = false;
        m_board.setNewGameCommandEnabled(false);
        m_board.setPileEnabled(false);
        m_board.markTurn(seat);
    }
    auto& s = m_state;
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
    if (slot < kTilesPerHand) {
        m_next = NextAction{Step::ComputerPick, seat, slot + 1};
        return;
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
        m_next = NextAction{Step::ComputerPick, order[k + 1], 1};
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
    showBox(BoxNotice::redeal(found->seat, found->doubles, m_state.names));
    removeRunTimeImages();
    m_state.table.opener.reset();
    m_state.table.firstHand = true;
    m_next = NextAction{Step::Deal};
    markDealStart();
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
        enableHuman(true);
        m_phase = Phase::HumanToPlay;
        announceHumanTurn(true);
    } else {
        m_next = NextAction{Step::ComputerTurn, opener};
    }
}

}  // namespace lajota
