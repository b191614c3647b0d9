#include "engine/game.h"

#include "engine/layout.h"

namespace lajota {

const char* moveId(int seat) {
    static constexpr const char* kIds[] = {"jog", "mac1", "mac2", "mac3"};
    return seat >= 0 && seat < kSeats ? kIds[seat] : "";
}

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

Game::Game(Board& board, RandomSource& random, const SettingsValues& settings)
    : m_board(board), m_random(random), m_settings(settings) {
    m_state.MontaoPegas.reserve(96);
    m_state.UltimaJogada.reserve(8);
    for (auto& record : m_state.NaoTem) record.reserve(64);
}

bool Game::humanMayPick() const {
    return !busy() && m_phase == Phase::HumanPicking;
}

bool Game::humanMayPlay() const {
    return !busy() && m_phase == Phase::HumanToPlay && !m_state.Ocupado;
}

bool Game::humanMayPass() const {
    return humanMayPlay() && m_passOffered && JogPassa();
}

bool Game::pileTileAvailable(int p) const {
    return p >= 1 && p <= kTilesInSet && !m_pileTaken[p];
}

int Game::nextSeat(int seat) const {
    if (m_settings.SentidoHorario) return seat >= 3 ? 0 : seat + 1;
    return seat <= 0 ? 3 : seat - 1;
}

std::string Game::pairName(int seat) const {
    const int first = seat % 2;
    return m_state.NomesJogadores[first] + " e " + m_state.NomesJogadores[first + 2];
}

void Game::setPlayerName(int seat, std::string name) {
    if (seat < 0 || seat >= kSeats) return;
    m_state.NomesJogadores[seat] = std::move(name);
    m_board.showName(seat, m_state.NomesJogadores[seat]);
}

// --- Entry points

bool Game::start() {
    if (busy() || m_phase != Phase::NotStarted) return false;
    BusyScope scope(*this);
    m_phase = Phase::Working;
    InitGame(true, true);
    NovoJogo();
    return true;
}

bool Game::newGameCommand() {
    if (!newGameCommandEnabled()) return false;
    BusyScope scope(*this);
    m_board.playSound(Sound::Clic3);
    InitGame(true, false);
    if (!m_newGameCancelled) NovoJogo();
    m_newGameCancelled = false;
    return true;
}

bool Game::humanPicks(int p) {
    if (!humanMayPick() || !pileTileAvailable(p)) return false;
    BusyScope scope(*this);
    ImgMontao_MouseUp(p);
    return true;
}

bool Game::humanDrops(int slot, int left, int top, bool rearranged) {
    if (!humanMayPlay() || slot < 1 || slot > kTilesPerHand) return false;
    if (m_state.Pedras[kHuman][slot].empty()) return false;
    BusyScope scope(*this);
    m_state.Ocupado = true;
    m_state.PedraSelecionada = slot;
    m_state.JMoveu = rearranged;
    JogJoga(slot, left, top);
    return true;
}

bool Game::humanTurnsOver(int slot) {
    if (!humanMayPlay() || slot < 1 || slot > kTilesPerHand) return false;
    Tile& tile = m_state.Pedras[kHuman][slot];
    if (tile.empty()) return false;
    BusyScope scope(*this);
    tile = tile.reversed();
    m_board.ExibeJog(slot);
    m_board.hideDraggedTile();
    m_board.playSound(Sound::Clic5);
    return true;
}

bool Game::humanMovesInHand(int from, int to) {
    if (!humanMayPlay() || from < 1 || from > kTilesPerHand || to < 1 || to > kTilesPerHand ||
        from == to) {
        return false;
    }
    Hand& hand = m_state.Pedras[kHuman];
    if (hand[from].empty() || hand[to].empty()) return false;
    BusyScope scope(*this);
    const Tile dragged = hand[from];
    if (to < from) {
        for (int j = from; j >= to + 1; --j) hand[j] = hand[j - 1];
        for (int j = from; j >= to + 1; --j) m_board.ExibeJog(j);
    } else {
        for (int j = from; j <= to - 1; ++j) hand[j] = hand[j + 1];
        for (int j = from; j <= to - 1; ++j) m_board.ExibeJog(j);
    }
    hand[to] = dragged;
    m_state.PedraSelecionada = to;
    m_state.JMoveu = true;
    m_board.playSound(Sound::Clic5);
    return true;
}

bool Game::humanPasses() {
    if (!humanMayPass()) return false;
    BusyScope scope(*this);
    Label3_Click();
    return true;
}

// --- Matches and hands

void Game::InitGame(bool tela, bool cancelQuits) {
    if (tela) {
        m_newGameCancelled = false;
        // With "Sair" the board ends the program itself; a Cancel can only mean
        // "&Cancelar" then.
        if (m_board.newGameWindow(cancelQuits) == NewGameAnswer::Cancel && !cancelQuits) {
            m_newGameCancelled = true;
            return;
        }
    }
    m_state.Placar = {0, 0, 0, 0};
    m_state.NomesJogadores[0] = m_settings.names[0].empty() ? "Jogador" : m_settings.names[0];
    for (int seat = 1; seat < kSeats; ++seat) m_state.NomesJogadores[seat] = m_settings.names[seat];
    m_state.Inicia = kNoOpener;
    m_state.PrimeiraMao = true;
    m_passOffered = false;
    m_board.setPassCommandVisible(false);
    removeRunTimeImages();
    m_board.matchStarted();
    for (int seat = 0; seat < kSeats; ++seat) m_board.showName(seat, m_state.NomesJogadores[seat]);
    ExibePlacar();
}

void Game::NovoJogo() {
    m_phase = Phase::Working;
    m_board.hideDraggedTile();
    m_board.hideMessage();
    m_board.hideHands();
    for (auto& record : m_state.NaoTem) record.clear();
    m_state.RequerA = 6;
    m_state.RequerB = 6;
    m_state.PedrasLadoA = 0;
    m_state.PedrasLadoB = 0;
    m_state.NaMesa = 0;
    m_state.EstiloA = 4;
    m_board.processEvents();
    Distribue();
    m_board.processEvents();
}

void Game::removeRunTimeImages() {
    m_board.removePile();
    m_board.clearTable();
}

void Game::HabilitaJog(bool h) {
    m_board.setHumanEnabled(h);
    m_newGameEnabled = h;
    m_board.setNewGameCommandEnabled(h);
}

bool Game::Sorte(int p) {
    return m_random.drawPosition(100) <= p;
}

}  // namespace lajota
