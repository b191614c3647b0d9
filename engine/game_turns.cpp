// The turns: the computer seats' plays and passes, and the human's.

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/game.h"
#include "engine/game_scopes.h"
#include "engine/layout.h"
#include "engine/rules/computer_choice.h"
#include "engine/rules/moves.h"
#include "engine/timing.h"

namespace lajota {

// --- Turns

// The seat's player decides from what the seat can know. A player that has to
// think does it while the table waits out the pause before its lay: outside
// the game when it thinks outside, otherwise here.
void Game::computerTurn(int seat) {
    if (seat < 1 || seat > 3) return;
    m_phase = Phase::Working;
    m_state.table.toMove = seat;
    m_board.markTurn(seat);
    enableHuman(false);
    m_board.processEvents();
    m_board.processEvents();

    // Only Difícil reads the order the tiles were laid in; the other levels
    // are spared building it into their view.
    const bool readsOrder = m_seatLevels[seat] == ComputerLevel::Dificil;
    const SeatView view(m_state.table, m_rules, m_state.scores, seat,
                        readsOrder ? laidInOrder(m_state) : std::span<const Tile>());
    Decision decision = m_players.player(m_seatLevels[seat]).decide(view, m_random);
    if (m_replayMove) {
        // Replayed: the recorded move instead of the thinking, and a decided
        // move only as it was decided.
        const Move move = *m_replayMove;
        const bool asDecided = !decision.decided() ||
                               (decision.move.slot == move.slot && decision.move.side == move.side);
        if (!asDecided || !legalComputerMove(seat, move)) {
            m_replayRefused = true;
            return;
        }
        computerMoves(seat, move, !decision.decided());
        return;
    }
    if (decision.decided()) {
        computerMoves(seat, decision.move, false);
        return;
    }
    if (m_thinksOutside) {
        m_thinking = std::move(decision.thinking);
        m_thinkingSeat = seat;
        m_phase = Phase::ComputerThinking;
        return;
    }
    const Move move = decision.thinking(std::stop_token());
    m_board.pause(timing::kComputerPlayMs);
    computerMoves(seat, move, true);
}

void Game::computerMoves(int seat, const Move& move, bool pauseTaken) {
    recordAction(
        RecordedAction{ActionKind::Computer, static_cast<std::int8_t>(move.slot), 0, move.side});
    if (!move.isPass()) {
        layTile(seat, move.slot, move.side, pauseTaken);
    } else {
        showPass(seat);
        recordPass(seat);
        if (m_state.table.passesInRow == 4) {
            m_next = NextAction{Step::EndHandClosed};
            return;
        }
    }
    if (wentOut(m_state.table, seat)) {
        m_next = NextAction{Step::EndHandOut, seat};
        return;
    }

    const int next = nextSeat(seat, m_rules.clockwise);
    if (next == kHuman) {
        handOverToHuman();
        return;
    }
    m_board.processEvents();
    m_board.processEvents();
    m_board.pause(timing::kBetweenTurnsMs);
    m_board.processEvents();
    m_next = NextAction{Step::ComputerTurn, next};
}

// --- The computer players

void Game::seatComputerPlayers() {
    const ComputerLevel level = levelOfSetting(m_settings.NivelComputador);
    for (int seat = 0; seat < kSeats; ++seat) {
        m_seatLevels[seat] = m_seatLevelsSet ? (*m_seatLevelsSet)[seat] : level;
    }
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
    say(Notice(NoticeKind::Passed, seat, m_state.names[seat]), timing::kPassMessageMs);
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
    m_state.table.toMove = kHuman;
    enableHuman(true);
    m_phase = Phase::HumanToPlay;
    if (!hasFittingTile(m_state.table, kHuman)) {
        m_passOffered = true;
        m_board.setPassCommandVisible(true);
        say(NoticeKind::ClickPass, 0);
    }
    announceHumanTurn();
}

void Game::announceHumanTurn(bool tellPrompt) {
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
    const Notice prompt = required ? Notice(NoticeKind::MustPlay, kHuman, {}, *required)
                                   : Notice(NoticeKind::YourTurn, kHuman);
    if (tellPrompt && required) tell([&](TableEvents& e) { e.prompted(prompt); });
    m_board.showTurnPrompt(prompt);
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

// The human's move of the tile of `slot` to `side`, none when it was dropped
// outside the table; `rearranged` when the drag only reordered his hand. The opening tile's own
// check comes first; a tile that fits both ends and would close the chain unnaturally goes to the
// other end.
void Game::humanMoves(int slot, std::optional<Side> side, bool rearranged) {
    auto& s = m_state;
    const Tile tile = s.table.hands[kHuman][slot];
    const bool humanOpens = s.table.opener == kHuman && s.table.chainEmpty();

    FittingEnds fits = fittingEnds(s.table, tile);
    if (humanOpens) {
        const Tile required = requiredOpeningTile(s.table, m_rules).value_or(tile);
        if (tile != required) {
            tell([&](TableEvents& e) {
                e.refused(RefusalRecord{slot, tile, RefusalReason::NotTheOpeningTile});
            });
            m_board.slideDraggedTileBack(layout::humanSlotLeft(slot), layout::kHumanHandTop);
            m_board.showHumanTile(slot, tile);
            m_board.hideDraggedTile();
            m_board.playSound(Sound::Clic2);
            say(Notice(NoticeKind::MustPlay, kHuman, {}, required), timing::kRefusalMessageMs);
            return;
        }
        // Any tile opens the chain at both its ends.
        fits = FittingEnds{true, true};
    }

    if (!side || !fits.any()) {
        refuseDrop(slot, fits, !side ? RefusalReason::Outside : RefusalReason::FitsNeitherEnd,
                   rearranged);
        return;
    }
    const bool sideAllowed = humanOpens ? *side == Side::Opening : fits.fits(*side);
    if (!sideAllowed) {
        refuseDrop(slot, FittingEnds{}, RefusalReason::NotThatEnd, rearranged);
        return;
    }

    m_board.hideMessage();
    if (!humanOpens && fits.a && fits.b && m_rules.closeOnlyNatural &&
        s.table.handSize[kHuman] > 1 && closesUnnaturally(s.table, *side)) {
        showBox(BoxNotice::closeOnlyNatural());
        side = *side == Side::A ? Side::B : Side::A;
    }

    noteHumanMove();
    m_phase = Phase::Working;
    endHumanTurn();
    layTile(kHuman, slot, *side);
    m_next = wentOut(s.table, kHuman) ? NextAction{Step::EndHandOut, kHuman}
                                      : NextAction{Step::ComputerTurn, firstComputerSeat()};
}

// A drop outside the table, or of a tile that fits neither end: the tile slides
// back, with a hint unless the drag only rearranged the hand.
void Game::refuseDrop(int slot, FittingEnds fits, RefusalReason reason, bool rearranged) {
    auto& s = m_state;
    tell([&](TableEvents& e) {
        e.refused(RefusalRecord{slot, s.table.hands[kHuman][slot], reason});
    });
    m_board.slideDraggedTileBack(layout::humanSlotLeft(slot) + layout::kRefusedDropOffsetLeft,
                                 layout::kHumanHandTop + layout::kRefusedDropOffsetTop);
    m_board.showHumanTile(slot, s.table.hands[kHuman][slot]);
    m_board.hideDraggedTile();
    m_board.playSound(Sound::Clic2);
    if (!fits.any()) {
        if (!hasFittingTile(s.table, kHuman)) {
            say(NoticeKind::ClickPass, 0);
            m_board.blinkMessage();
        } else if (!rearranged) {
            say(NoticeKind::InvalidMove, timing::kRefusalMessageMs);
        }
    } else if (!rearranged) {
        say(NoticeKind::DragHint, 0);
    }
}

void Game::humanPassesTurn() {
    noteHumanMove();
    m_board.playSound(Sound::Clic3);
    m_passOffered = false;
    m_board.setPassCommandVisible(false);
    say(NoticeKind::Clear, 0);

    m_phase = Phase::Working;
    endHumanTurn();
    recordPass(kHuman);
    if (m_state.table.passesInRow == 4) {
        m_next = NextAction{Step::EndHandClosed};
        return;
    }
    enableHuman(false);
    m_next = NextAction{Step::ComputerTurn, firstComputerSeat()};
}

}  // namespace lajota
