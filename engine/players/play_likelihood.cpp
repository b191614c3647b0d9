#include "engine/players/play_likelihood.h"

#include <bit>
#include <cmath>

namespace lajota {

PlayLikelihood::PlayLikelihood(const SeatView& view, const PlayModel& model) {
    for (int index = 0; index < kTilesInSet; ++index) {
        const Tile tile = tileAt(index);
        const double score = tile.pips() + (tile.isDouble() ? model.doubleBonus : 0.0);
        m_strength[index] = std::exp(score / model.temperature);
    }
    m_modelShare = 1 - model.uniformShare;
    for (int n = 1; n <= kTilesPerHand; ++n) m_uniform[n] = model.uniformShare / n;

    const PlayHistory history(view);
    const Tile doubleSix('6', '6');
    for (int i = history.count() - 1; i >= 0; --i) {
        const SeenPlay& play = history[i];
        if (play.seat == view.seat() || play.seat < 0) continue;
        if (play.opening && play.tile == canonicalIndex(doubleSix)) continue;
        Choice& choice = m_choices[m_playCount++];
        choice.seat = play.seat;
        choice.tile = play.tile;
        choice.fitting =
            play.opening ? kEveryTile : kTilesShowing[play.endA] | kTilesShowing[play.endB];
    }
}

double PlayLikelihood::weight(const Position& deal) const {
    std::array<TileSet, kSeats> hand{};
    for (int seat = 0; seat < kSeats; ++seat) hand[seat] = tilesOf(deal.hands[seat]);
    double weight = 1;
    for (int i = 0; i < m_playCount; ++i) {
        const Choice& choice = m_choices[i];
        TileSet& held = hand[choice.seat];
        held |= tileBit(choice.tile);
        const TileSet options = held & choice.fitting;
        const int n = tileCount(options);
        if (n < 2) continue;
        double total = 0;
        for (TileSet rest = options; rest != 0; rest &= rest - 1) {
            total += m_strength[std::countr_zero(rest)];
        }
        weight *= m_uniform[n] + m_modelShare * m_strength[choice.tile] / total;
    }
    return weight;
}

}  // namespace lajota
