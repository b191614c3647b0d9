// The human's drop and pass.

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/game.h"
#include "engine/layout.h"
#include "engine/timing.h"

namespace lajota {

void Game::JogJoga(int qual, int left, int top) {
    auto& s = m_state;
    if (qual < 1 || qual > kTilesPerHand) return;
    const Tile tile = s.Pedras[kHuman][qual];
    const bool humanOpens = s.Inicia == kHuman && s.NaMesa == 0;
    const int homeLeft = layout::humanSlotLeft(qual);
    const int homeTop = layout::kHumanHandTop;

    // The tile the opening must be, if any.
    Tile required;
    if ((humanOpens && s.PrimeiraMao) || (s.NaMesa == 0 && m_settings.TipoInicio == 2)) {
        required = Tile('6', '6');
    }
    if (humanOpens) {
        if (required.empty()) required = tile;
        s.RequerA = required.first();
        s.RequerB = required.second();
    }

    if (humanOpens && tile != required) {
        s.Ocupado = true;
        m_board.slideDraggedTileBack(homeLeft, homeTop);
        m_board.ExibeJog(qual);
        m_board.hideDraggedTile();
        s.Ocupado = false;
        m_board.playSound(Sound::Clic2);
        m_board.mensagem(std::string("Você deve jogar o ") + required.firstDigit() + ":" +
                             required.secondDigit(),
                         timing::kRefusalMessageMs);
        return;
    }

    const bool outside = top > layout::kAreaTop + layout::kAreaHeight;
    const bool fitsA = tile.fits(s.RequerA);
    const bool fitsB = tile.fits(s.RequerB);

    if (outside || (!fitsA && !fitsB)) {
        s.Ocupado = true;
        m_board.slideDraggedTileBack(homeLeft + layout::kRefusedDropOffsetLeft,
                                     homeTop + layout::kRefusedDropOffsetTop);
        s.Ocupado = false;
        m_board.ExibeJog(qual);
        m_board.hideDraggedTile();
        m_board.playSound(Sound::Clic2);
        if (!fitsA && !fitsB) {
            if (JogPassa()) {
                m_board.mensagem("Clique em 'Passar a vez'", 0);
                m_board.startBlink();
            } else if (!s.JMoveu) {
                m_board.mensagem("Jogada inválida", timing::kRefusalMessageMs);
            }
        } else if (!s.JMoveu) {
            m_board.mensagem(
                "Clique na pedra que quer jogar e arraste para a área verde, e então solte", 0);
        }
        return;
    }

    m_board.hideMessage();
    Side side = fitsA ? Side::A : Side::B;
    if (fitsA && fitsB) {
        if (humanOpens) {
            side = Side::Opening;
        } else {
            const int toA = std::max(std::abs(top - s.LadoATop), std::abs(left - s.LadoALeft));
            const int toB = std::max(std::abs(top - s.LadoBTop), std::abs(left - s.LadoBLeft));
            side = toA > toB ? Side::B : Side::A;
            if (m_settings.FecharSoNoNatural && QuantasTem(kHuman) > 1 &&
                VaiFecharNaoNatural(tile, side)) {
                m_board.messageBox("Você só pode fechar o jogo no natural");
                side = side == Side::A ? Side::B : Side::A;
            }
        }
    }

    m_phase = Phase::Working;
    Lancar(kHuman, qual, side);
    if (Finaliza(kHuman)) return;
    MacJoga(m_settings.SentidoHorario ? 1 : 3);
}

void Game::Label3_Click() {
    auto& s = m_state;
    m_board.playSound(Sound::Clic3);
    m_passOffered = false;
    m_board.setPassCommandVisible(false);
    m_board.mensagem("", 0);

    m_phase = Phase::Working;
    s.passa += 1;
    s.NaoTem[kHuman] += digitOf(s.RequerA);
    s.NaoTem[kHuman] += digitOf(s.RequerB);
    m_board.passed(kHuman);

    if (VerificaFinal()) return;
    HabilitaJog(false);
    MacJoga(m_settings.SentidoHorario ? 1 : 3);
}

}  // namespace lajota
