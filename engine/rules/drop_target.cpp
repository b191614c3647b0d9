#include "engine/rules/drop_target.h"

#include <algorithm>
#include <cstdlib>

#include "engine/layout.h"
#include "engine/rules/moves.h"

namespace lajota {

std::optional<Side> droppedSide(const Position& position, const ChainLayout& chain, int seat,
                                const Tile& tile, int left, int top) {
    if (top > layout::kAreaTop + layout::kAreaHeight) return std::nullopt;
    if (position.opener == seat && position.chainEmpty()) return Side::Opening;
    const FittingEnds fits = fittingEnds(position, tile);
    if (fits.a != fits.b) return fits.a ? Side::A : Side::B;
    const EndState& a = chain.endA;
    const EndState& b = chain.endB;
    const int toA = std::max(std::abs(top - a.top), std::abs(left - a.left));
    const int toB = std::max(std::abs(top - b.top), std::abs(left - b.left));
    return toA > toB ? Side::B : Side::A;
}

bool endsApart(const ChainLayout& chain) {
    return chain.endA.left != chain.endB.left || chain.endA.top != chain.endB.top;
}

}  // namespace lajota
