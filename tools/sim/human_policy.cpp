#include "tools/sim/human_policy.h"

#include <array>
#include <tuple>
#include <utility>

#include "engine/layout.h"

namespace lajota::sim {

namespace {

// A point well inside the table area, where an opening tile may be dropped.
constexpr int kAreaMiddleLeft = layout::kAreaLeft + layout::kAreaWidth / 2;
constexpr int kAreaMiddleTop = layout::kAreaTop + layout::kAreaHeight / 2;

}  // namespace

bool HumanPlayer::act(Game& game) {
    if (game.phase() == Phase::HumanPicking) return pick(game);
    if (game.phase() == Phase::HumanToPlay) return play(game);
    return false;
}

bool HumanPlayer::pick(Game& game) {
    std::array<int, kTilesInSet> free{};
    int count = 0;
    for (int p = 1; p <= kTilesInSet; ++p) {
        if (game.pileTileAvailable(p)) free[count++] = p;
    }
    if (count == 0) return false;
    return game.humanPicks(free[m_random.drawPosition(count) - 1]);
}

bool HumanPlayer::open(Game& game) {
    const EstadoJogo& s = game.state();
    const SettingsValues& v = game.settings();
    const Hand& hand = s.Pedras[kHuman];
    int slot = 0;
    if (s.PrimeiraMao || v.TipoInicio == 2) {
        for (int i = 1; i <= kTilesPerHand; ++i) {
            if (hand[i] == Tile('6', '6')) slot = i;
        }
    }
    if (slot == 0 && m_policy == HumanPolicy::Ladder) {
        int best = 0;
        for (int i = 1; i <= kTilesPerHand; ++i) {
            const int value = hand[i].empty() ? 0 : game.TereiPintas(kHuman, i);
            if (value > best) {
                best = value;
                slot = i;
            }
        }
    }
    if (slot == 0) {
        std::array<int, kTilesPerHand> held{};
        int count = 0;
        for (int i = 1; i <= kTilesPerHand; ++i) {
            if (!hand[i].empty()) held[count++] = i;
        }
        if (count == 0) return false;
        slot = held[m_random.drawPosition(count) - 1];
    }
    return game.humanDrops(slot, kAreaMiddleLeft, kAreaMiddleTop, false);
}

bool HumanPlayer::play(Game& game) {
    const EstadoJogo& s = game.state();
    if (s.NaMesa == 0) return open(game);
    if (game.humanMayPass()) return game.humanPasses();

    int slot = 0;
    Side side = Side::A;
    if (m_policy == HumanPolicy::Ladder) {
        // As a computer seat chooses.
        const Game::Choice choice = game.bestPlay(kHuman);
        slot = choice.slot;
        side = choice.side;
    } else {
        std::array<std::pair<int, Side>, 2 * kTilesPerHand> pairs{};
        int count = 0;
        for (int i = 1; i <= kTilesPerHand; ++i) {
            const Tile& tile = s.Pedras[kHuman][i];
            if (tile.fits(s.RequerA)) pairs[count++] = {i, Side::A};
            if (tile.fits(s.RequerB)) pairs[count++] = {i, Side::B};
        }
        if (count > 0) std::tie(slot, side) = pairs[m_random.drawPosition(count) - 1];
    }
    if (slot == 0) return false;
    const int left = side == Side::A ? s.LadoALeft : s.LadoBLeft;
    const int top = side == Side::A ? s.LadoATop : s.LadoBTop;
    return game.humanDrops(slot, left, top, false);
}

}  // namespace lajota::sim
