#pragma once

#include <array>

#include "engine/players/play_history.h"
#include "engine/players/seat_view.h"
#include "engine/players/tile_set.h"
#include "engine/rules/position.h"

namespace lajota {

// How a player is taken to choose among the tiles that fit, whatever its
// level: each fitting tile has the strength exp((pips + doubleBonus if a
// double) / temperature), the tile is chosen in proportion to its strength,
// and with the share `uniformShare` the choice is instead uniform. So heavy
// tiles and doubles go first, a light tile laid beside a heavy one is
// unlikely but never ruled out, and only the ratios matter.
//
// The numbers are fitted by maximum likelihood to the choices of the
// Difícil that does not read the plays (about 6,400 plays with a choice, over
// both kinds of game and both scoring rules): it prefers a double strongly
// (a factor of about 43), heavy tiles only a little (a factor of 1.06 per
// pip), and in four choices in ten follows neither.
struct PlayModel {
    double doubleBonus = 60.0;
    double temperature = 16.0;
    double uniformShare = 0.4;
};

// How likely the plays the other seats have made so far are, for each deal of
// the hidden tiles (the seat's own plays say nothing it does not know).
//
// For a deal, a seat's hand at one of its plays is its hand in the deal plus
// the tiles it laid from then on; the tiles of that hand that showed one of
// the open values then were its choices, and the model gives the chance of the
// tile it laid. The weight of the deal is the product over the plays. A forced
// play, and an opening with the 6:6 (which the rules may oblige), count 1.
class PlayLikelihood {
public:
    PlayLikelihood(const SeatView& view, const PlayModel& model);

    // Whether any play could weigh one deal against another.
    bool informative() const { return m_playCount > 0; }
    // The weight of the other hands of `deal`.
    double weight(const Position& deal) const;

private:
    struct Choice {
        int seat = 0;
        int tile = 0;
        TileSet fitting = 0;  // the tiles that fitted at that moment
    };

    std::array<Choice, kTilesInSet> m_choices{};  // latest first
    int m_playCount = 0;
    std::array<double, kTilesInSet> m_strength{};
    // The uniform share spread over n choices, by n.
    std::array<double, kTilesPerHand + 1> m_uniform{};
    double m_modelShare = 1;
};

}  // namespace lajota
