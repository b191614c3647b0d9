// The opening of a hand, laying tiles, and the hand-over between seats.

#include "engine/game.h"
#include "engine/layout.h"
#include "engine/table_geometry.h"
#include "engine/timing.h"

namespace lajota {

void Game::PrimeiraJogada() {
    m_board.removePile();
    m_newGameEnabled = true;
    m_board.setNewGameCommandEnabled(true);
    auto& s = m_state;
    if (m_settings.TipoInicio == 3) {
        if (!s.PrimeiraMao) s.Inicia = s.ProximoInicia;
        s.ProximoInicia = nextSeat(s.Inicia);
    }
    if (s.Inicia == kHuman) {
        s.Ocupado = false;
        HabilitaJog(true);
        m_phase = Phase::HumanToPlay;
    } else if (s.Inicia >= 1 && s.Inicia <= 3) {
        MacJoga(s.Inicia);
    }
}

void Game::Lancar(int quem, int qual, Side lado) {
    auto& s = m_state;
    if (quem < 0 || quem >= kSeats || qual < 1 || qual > kTilesPerHand) return;
    s.PrimeiraMao = false;
    if (lado == Side::A) s.PedrasLadoA += 1;
    if (lado == Side::B) s.PedrasLadoB += 1;

    const Tile tile = s.Pedras[quem][qual];
    s.Pedras[quem][qual] = Tile();

    if (quem != kHuman) m_board.pause(timing::kComputerPlayMs);
    m_board.processEvents();

    if (lado != Side::Opening) {
        PoeNaMesa(tile, lado);
        MovePedra(quem, qual, lado);
        m_board.showTableTile(s.NaMesa);
    } else {
        m_board.setOpeningTile(tile);
        MovePedra(quem, qual, lado);
        m_board.showTableTile(0);
        s.LadoATipo = s.LadoBTipo = tile.isDouble() ? 'H' : 'W';
        s.EstiloA = kLeft;
        s.EstiloB = kRight;
        s.NaMesa = 1;
        s.PedrasMesa[1] = tile;
        s.LadoATop = s.LadoBTop = layout::kOpeningTop;
        s.LadoALeft = s.LadoBLeft = layout::kOpeningLeft;
    }

    s.passa = 0;

    if (lado != Side::Opening) {
        s.UltimaJogada.clear();
        s.UltimaJogada += digitOf(s.RequerA);
        s.UltimaJogada += digitOf(s.RequerB);
        s.UltimaJogada += tile.firstDigit();
        s.UltimaJogada += tile.secondDigit();
        int& end = lado == Side::A ? s.RequerA : s.RequerB;
        end = tile.first() == end ? tile.second() : tile.first();
    } else {
        s.RequerA = tile.first();
        s.RequerB = tile.second();
    }

    JuntaPedras(quem, qual);

    PlayRecord play;
    play.seat = quem;
    play.slot = qual;
    play.tile = tile;
    play.side = lado;
    play.requerA = s.RequerA;
    play.requerB = s.RequerB;
    if (lado == Side::Opening) {
        play.drawn = tile;
        play.left = layout::kOpeningLeft;
        play.top = layout::kOpeningTop;
        const bool vertical = tile.isDouble();
        play.width = vertical ? layout::kTileShort : layout::kTileLong;
        play.height = vertical ? layout::kTileLong : layout::kTileShort;
    } else {
        play.drawn = s.PedrasMesa[s.NaMesa];
        play.left = lado == Side::A ? s.LadoALeft : s.LadoBLeft;
        play.top = lado == Side::A ? s.LadoATop : s.LadoBTop;
        play.width = m_lastPlacementVertical ? layout::kTileShort : layout::kTileLong;
        play.height = m_lastPlacementVertical ? layout::kTileLong : layout::kTileShort;
    }
    m_board.played(play);
}

void Game::PoeNaMesa(const Tile& Lancada, Side lado) {
    auto& s = m_state;
    if (lado == Side::Opening || s.NaMesa >= kTilesInSet) return;
    s.NaMesa += 1;
    const bool atA = lado == Side::A;
    const EndState end = atA ? EndState{s.LadoALeft, s.LadoATop, s.LadoATipo == 'H', s.EstiloA}
                             : EndState{s.LadoBLeft, s.LadoBTop, s.LadoBTipo == 'H', s.EstiloB};
    const TableFrame frame = standardTableFrame();
    const ChainPlacement placed = atA ? placeAtEndA(end, Lancada.isDouble(), frame)
                                      : placeAtEndB(end, Lancada.isDouble(), frame);
    const char tipo = Lancada.isDouble() ? 'H' : 'W';
    if (atA) {
        s.LadoATop = roundTwips(placed.top);
        s.LadoALeft = roundTwips(placed.left);
        s.LadoATipo = tipo;
        s.EstiloA = placed.estilo;
    } else {
        s.LadoBTop = roundTwips(placed.top);
        s.LadoBLeft = roundTwips(placed.left);
        s.LadoBTipo = tipo;
        s.EstiloB = placed.estilo;
    }
    const Tile drawn = DesenhaDentro(Lancada, placed.estilo, atA ? s.RequerA : s.RequerB);
    s.PedrasMesa[s.NaMesa] = drawn;
    m_lastPlacementVertical = placed.vertical;
    m_board.placeTableTile(
        TablePlacement{s.NaMesa, placed.left, placed.top, placed.vertical, drawn});
}

void Game::MovePedra(int quem, int qual, Side lado) {
    const auto& s = m_state;
    if (quem != kHuman) m_board.prepareFlight(quem, qual);
    int top = layout::kOpeningTop;
    int left = layout::kOpeningLeft;
    if (lado == Side::A) {
        top = s.LadoATop;
        left = s.LadoALeft;
    } else if (lado == Side::B) {
        top = s.LadoBTop;
        left = s.LadoBLeft;
    }
    for (int i = 0; i < 3; ++i) m_board.processEvents();
    if (quem != kHuman) m_board.pause(timing::kComputerFlightStartMs);
    m_board.flyToTable(quem, qual, left, top);
    m_board.playSound(Sorte(50) ? Sound::Clic1 : Sound::Clic4);
}

void Game::JuntaPedras(int quem, int qual) {
    if (quem < 0 || quem >= kSeats || qual < 1 || qual > kTilesPerHand) return;
    Hand& hand = m_state.Pedras[quem];
    for (int i = qual; i <= kTilesPerHand; ++i) hand[i] = hand[i + 1];
    m_board.JuntaPedras(quem, qual);
}

void Game::Pula(int quem) {
    if (quem < 1 || quem > 3) return;
    m_board.mensagem(m_state.NomesJogadores[quem] + " passou!", timing::kPassMessageMs);
    // The seat's first tile hops out, blinks twice and hops back.
    m_board.hopOut(quem);
    for (int blink = 0; blink < 2; ++blink) {
        m_board.setHopBlink(quem, true);
        m_board.playSound(Sound::Passou);
        m_board.repaint();
        m_board.pause(timing::kBlinkHalfMs);
        m_board.processEvents();
        m_board.setHopBlink(quem, false);
        m_board.repaint();
        m_board.pause(timing::kBlinkHalfMs);
    }
    m_board.hopBack(quem);
}

bool Game::JogPassa() const {
    const auto& s = m_state;
    for (int slot = 1; slot <= kTilesPerHand; ++slot) {
        const Tile& tile = s.Pedras[kHuman][slot];
        if (tile.fits(s.RequerA) || tile.fits(s.RequerB)) return false;
    }
    return true;
}

void Game::handOverToHuman() {
    m_state.Ocupado = false;
    HabilitaJog(true);
    m_phase = Phase::HumanToPlay;
    if (JogPassa()) {
        m_passOffered = true;
        m_board.setPassCommandVisible(true);
        m_board.mensagem("Clique em 'Passar a vez'", 0);
    }
}

}  // namespace lajota
