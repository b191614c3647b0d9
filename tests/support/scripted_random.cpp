#include "tests/support/scripted_random.h"

#include <algorithm>

namespace lajota::testing {

void ScriptedRandom::pushPile(const std::vector<Tile>& pile) {
    std::vector<Tile> remaining;
    for (int a = 0; a <= 6; ++a) {
        for (int b = a; b <= 6; ++b) remaining.push_back(Tile::fromPips(a, b));
    }
    for (const Tile& tile : pile) {
        const auto at = std::find(remaining.begin(), remaining.end(), tile.canonical());
        const int r = static_cast<int>(at - remaining.begin()) + 1;
        pushPosition(r, static_cast<int>(remaining.size()));
        remaining.erase(at);
    }
}

}  // namespace lajota::testing
