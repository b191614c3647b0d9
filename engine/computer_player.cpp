// How a computer seat plays its turn: its opening lead, and otherwise the best
// (tile, end) pair by a fixed ladder of rules. No random numbers are used.

#include "engine/game.h"
#include "engine/timing.h"

namespace lajota {

namespace {

bool digitIn(const std::string& text, int value) {
    return text.find(digitOf(value)) != std::string::npos;
}

}  // namespace

int Game::QuantasTem(int quem) const {
    if (quem < 0 || quem >= kSeats) return 0;
    int count = 0;
    for (int slot = 1; slot <= kTilesPerHand; ++slot) {
        if (!m_state.Pedras[quem][slot].empty()) ++count;
    }
    return count;
}

int Game::QuantasTem(std::string_view quem) const {
    for (int seat = 0; seat < kSeats; ++seat) {
        if (quem == moveId(seat)) return QuantasTem(seat);
    }
    return 0;
}

int Game::tableCount(int value) const {
    int count = 0;
    for (int i = 1; i <= m_state.NaMesa; ++i) {
        if (m_state.PedrasMesa[i].fits(value)) ++count;
    }
    return count;
}

int Game::TereiPintas(int quem, int qual) const {
    const Hand& hand = m_state.Pedras[quem];
    int count = 0;
    for (int value = 0; value <= 6; ++value) {
        for (int j = 1; j <= kTilesPerHand; ++j) {
            if (j != qual && hand[j].fits(value)) {
                ++count;
                break;
            }
        }
    }
    if (count > 0 && qual >= 1 && qual <= kTilesPerHand && Bucha(hand[qual])) ++count;
    return count;
}

int Game::OProximoNaoTem(int quem, const Tile& pedra, Side lado) const {
    const auto& s = m_state;
    const int next = nextSeat(quem);
    const std::string& lacks = s.NaoTem[next];
    if (lacks.empty()) return 0;
    const int end = lado == Side::A ? s.RequerA : s.RequerB;
    const int other = lado == Side::A ? s.RequerB : s.RequerA;
    const int newEnd = pedra.first() == end ? pedra.second() : pedra.first();
    return (digitIn(lacks, other) ? 1 : 0) + (digitIn(lacks, newEnd) ? 1 : 0);
}

bool Game::VaideixarPonta(int quem, const Tile& pedra, Side lado) const {
    const auto& s = m_state;
    const int end = lado == Side::A ? s.RequerA : s.RequerB;
    const int other = lado == Side::A ? s.RequerB : s.RequerA;
    const int newEnd = pedra.first() == end ? pedra.second() : pedra.first();
    auto own = [&](int value) {
        int count = 0;
        for (int slot = 1; slot <= kTilesPerHand; ++slot) {
            if (s.Pedras[quem][slot].fits(value)) ++count;
        }
        return count;
    };
    return own(other) + tableCount(other) == 7 || own(newEnd) + tableCount(newEnd) == 7;
}

bool Game::VaiFecharNaoNatural(const Tile& /*pedra*/, Side lado) const {
    const auto& s = m_state;
    const int other = lado == Side::A ? s.RequerB : s.RequerA;
    if (tableCount(other) < 6) return false;
    const int covered = lado == Side::A ? s.RequerA : s.RequerB;
    return tableCount(covered) < 6;
}

int Game::Retorno(int quem, int qual, Side lado) const {
    const auto& s = m_state;
    if (lado == Side::Opening || quem < 0 || quem >= kSeats || qual < 1 || qual > kTilesPerHand) {
        return 0;
    }
    const Tile& t = s.Pedras[quem][qual];
    const int end = lado == Side::A ? s.RequerA : s.RequerB;
    if (!t.fits(end)) return 0;
    const bool joinsEnds = !t.isDouble() && ((t.first() == s.RequerA && t.second() == s.RequerB) ||
                                             (t.first() == s.RequerB && t.second() == s.RequerA));
    if (joinsEnds) {
        if (QuantasTem(quem) > 1 && m_settings.FecharSoNoNatural) {
            return VaiFecharNaoNatural(t, lado) ? 0 : 1;
        }
        return 1;
    }
    const int nextLacks = OProximoNaoTem(quem, t, lado);
    if (nextLacks == 2) return 15;
    if (VaideixarPonta(quem, t, lado)) return 14;
    if (nextLacks == 1) return 12;
    if (t.isDouble()) return 10;
    return TereiPintas(quem, qual) + 2;
}

Game::Choice Game::bestPlay(int quem) const {
    const auto& s = m_state;
    Choice choice;
    if (quem < 0 || quem >= kSeats) return choice;
    // The side with fewer tiles first, B when both hold as many.
    const bool aFirst = s.PedrasLadoA < s.PedrasLadoB;
    const Side order[2] = {aFirst ? Side::A : Side::B, aFirst ? Side::B : Side::A};
    int best = 0;
    for (const Side side : order) {
        for (int slot = 1; slot <= kTilesPerHand; ++slot) {
            if (s.Pedras[quem][slot].empty()) continue;
            const int score = Retorno(quem, slot, side);
            if (score > best) {
                best = score;
                choice = Choice{slot, side};
            }
        }
    }
    return choice;
}

void Game::MacJoga(int quem) {
    if (quem < 1 || quem > 3) return;
    auto& s = m_state;
    m_phase = Phase::Working;
    HabilitaJog(false);
    m_board.processEvents();
    m_board.processEvents();

    bool laid = false;
    if (s.Inicia == quem && s.NaMesa == 0) {
        if (s.PrimeiraMao || m_settings.TipoInicio == 2) {
            for (int slot = 1; slot <= kTilesPerHand && !laid; ++slot) {
                if (s.Pedras[quem][slot] == Tile('6', '6')) {
                    Lancar(quem, slot, Side::Opening);
                    laid = true;
                }
            }
        }
        // Lead the tile that keeps the most numbers in hand. This is also the
        // lead of a seat that should hold the 6:6 and does not, so an empty
        // table is always opened and never played at an end.
        if (!laid) {
            int best = 0;
            int bestSlot = 0;
            for (int slot = 1; slot <= kTilesPerHand; ++slot) {
                if (s.Pedras[quem][slot].empty()) continue;
                const int value = TereiPintas(quem, slot);
                if (value > best) {
                    best = value;
                    bestSlot = slot;
                }
            }
            for (int slot = 1; slot <= kTilesPerHand && bestSlot == 0; ++slot) {
                if (!s.Pedras[quem][slot].empty()) bestSlot = slot;
            }
            if (bestSlot != 0) {
                Lancar(quem, bestSlot, Side::Opening);
                laid = true;
            }
        }
    } else {
        const Choice choice = bestPlay(quem);
        if (choice.slot != 0) {
            Lancar(quem, choice.slot, choice.side);
            laid = true;
        } else {
            Pula(quem);
            s.passa += 1;
            s.NaoTem[quem] += digitOf(s.RequerA);
            s.NaoTem[quem] += digitOf(s.RequerB);
            m_board.passed(quem);
            if (VerificaFinal()) return;
        }
    }

    if (Finaliza(quem)) return;

    if (quem < 3 && m_settings.SentidoHorario) {
        m_board.processEvents();
        m_board.processEvents();
        m_board.pause(timing::kBetweenTurnsMs);
        m_board.processEvents();
        MacJoga(quem + 1);
    } else if (quem > 1 && !m_settings.SentidoHorario) {
        m_board.processEvents();
        m_board.processEvents();
        m_board.pause(timing::kBetweenTurnsMs);
        m_board.processEvents();
        MacJoga(quem - 1);
    } else {
        handOverToHuman();
    }
}

}  // namespace lajota
