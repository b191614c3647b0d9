// The shuffle and the deal by picking.

#include <string>

#include "engine/game.h"
#include "engine/timing.h"

namespace lajota {

namespace {

// The 28 tiles in their canonical order, the smaller pip count first.
constexpr std::array<Tile, kTilesInSet> canonicalSet() {
    std::array<Tile, kTilesInSet> set{};
    int i = 0;
    for (int a = 0; a <= 6; ++a) {
        for (int b = a; b <= 6; ++b) set[i++] = Tile::fromPips(a, b);
    }
    return set;
}

void appendPosition(std::string& taken, int p) {
    taken += std::to_string(p);
    taken += ',';
}

}  // namespace

void Game::mistura() {
    // Draw one of the n codes still remaining, n = 28 down to 1; the first code
    // drawn lands at pile position 1.
    std::array<Tile, kTilesInSet> remaining = canonicalSet();
    int n = kTilesInSet;
    for (int position = 1; position <= kTilesInSet; ++position, --n) {
        const int r = m_random.drawPosition(n);
        m_state.Montao[position] = remaining[r - 1];
        for (int i = r - 1; i < n - 1; ++i) remaining[i] = remaining[i + 1];
    }
}

void Game::Distribue() {
    m_phase = Phase::Working;
    m_newGameEnabled = false;
    m_board.setNewGameCommandEnabled(false);
    m_state.MontaoPegas.clear();
    m_state.MontaoPegas.push_back(',');
    m_pileTaken.fill(false);
    mistura();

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
    for (auto& hand : m_state.Pedras) hand.fill(Tile());

    auto& order = m_state.OrdemPega;
    order[1] = m_state.Inicia == kNoOpener ? kHuman : m_state.Inicia;
    for (int k = 2; k <= 4; ++k) order[k] = nextSeat(order[k - 1]);

    if (order[1] != kHuman) {
        catamacs(order[1]);
    } else {
        humanTurnToPick();
    }
}

void Game::humanTurnToPick() {
    m_board.setDealCaption("Escolha as suas peças", true);
    m_state.NP = 0;
    m_board.setPileEnabled(true);
    m_phase = Phase::HumanPicking;
}

void Game::ImgMontao_MouseUp(int p) {
    auto& s = m_state;
    for (;;) {
        s.NP += 1;
        s.Pedras[kHuman][s.NP] = s.Montao[p];
        appendPosition(s.MontaoPegas, p);
        m_pileTaken[p] = true;
        if (s.Montao[p] == Tile('6', '6') &&
            (s.Inicia == kNoOpener || m_settings.TipoInicio == 2)) {
            s.Inicia = kHuman;
        }
        m_board.flyPileTileToHand(p, kHuman, s.NP);

        m_board.playSound(Sound::Clic5);
        m_board.setDealCaption("Escolha a sua " + std::to_string(s.NP + 1) + "ª peça", true);
        m_board.ExibeJog(s.NP);

        if (s.NP == kTilesPerHand) break;
        // Not last in the picking order: wait for the next click.
        if (s.OrdemPega[4] != kHuman) return;
        // Last: the remaining tiles are picked for him.
        m_phase = Phase::Working;
        m_board.setPileEnabled(false);
        m_board.processEvents();
        m_board.pause(timing::kAutomaticPickMs);
        do {
            p = m_random.drawPosition(kTilesInSet);
        } while (m_pileTaken[p]);
    }

    m_phase = Phase::Working;
    m_board.setDealCaption("", false);
    s.NP = 0;
    m_board.setPileEnabled(false);
    afterLastPick(kHuman);
}

void Game::catamacs(int qq) {
    if (qq < 1 || qq > 3) return;
    m_phase = Phase::Working;
    m_newGameEnabled = false;
    m_board.setNewGameCommandEnabled(false);
    m_board.setPileEnabled(false);
    auto& s = m_state;
    for (int k = 1; k <= kTilesPerHand; ++k) {
        int r = 0;
        do {
            r = m_random.drawPosition(kTilesInSet);
        } while (m_pileTaken[r]);
        appendPosition(s.MontaoPegas, r);
        m_pileTaken[r] = true;
        s.Pedras[qq][k] = s.Montao[r];
        if (s.Montao[r] == Tile('6', '6') &&
            (s.Inicia == kNoOpener || m_settings.TipoInicio == 2)) {
            s.Inicia = qq;
        }
        m_board.flyPileTileToHand(r, qq, k);
        m_board.showComputerTile(qq, k);
        m_board.playSound(Sound::Clic5);
        m_board.processEvents();
        m_board.pause(timing::kComputerPickMs);
    }
    afterLastPick(qq);
}

// The seat has taken its seven tiles: the next seat picks, or the deal is over.
void Game::afterLastPick(int seat) {
    const auto& order = m_state.OrdemPega;
    int k = 1;
    while (k < 4 && order[k] != seat) ++k;
    if (k == 4) {
        m_board.dealt();
        if (!VerificaBuchas()) PrimeiraJogada();
        return;
    }
    if (order[k + 1] != kHuman) {
        catamacs(order[k + 1]);
    } else {
        humanTurnToPick();
    }
}

int Game::QuantasBuchas(std::string_view quem) const {
    int seat = -1;
    if (quem == "Jog") seat = 0;
    if (quem == "Mac1") seat = 1;
    if (quem == "Mac2") seat = 2;
    if (quem == "Mac3") seat = 3;
    if (seat < 0) return 0;
    int count = 0;
    for (int slot = 1; slot <= kTilesPerHand; ++slot) {
        if (Bucha(m_state.Pedras[seat][slot])) ++count;
    }
    return count;
}

bool Game::VerificaBuchas() {
    static constexpr const char* kCountIds[] = {"Jog", "Mac1", "Mac2", "Mac3"};
    int offender = -1;
    int doubles = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        const int count = QuantasBuchas(kCountIds[seat]);
        if (count > 4) {
            offender = seat;
            doubles = count;
        }
    }
    if (offender < 0) return false;

    m_board.MostraPedrasMac();
    m_board.processEvents();
    m_board.redeal(offender, doubles);
    m_board.messageBox(m_state.NomesJogadores[offender] + " pegou " + std::to_string(doubles) +
                       " buchas\r\n\r\nSerá feita uma nova distribuição");
    removeRunTimeImages();
    m_state.Inicia = kNoOpener;
    m_state.PrimeiraMao = true;
    NovoJogo();
    return true;
}

}  // namespace lajota
