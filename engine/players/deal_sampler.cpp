#include "engine/players/deal_sampler.h"

#include <algorithm>
#include <utility>

namespace lajota {

namespace {

// The tiles in canonical order: index i is the tile canonicalIndex gives i.
constexpr std::array<Tile, kTilesInSet> makeTileList() {
    std::array<Tile, kTilesInSet> tiles{};
    int i = 0;
    for (int a = 0; a < kPipValues; ++a) {
        for (int b = a; b < kPipValues; ++b) tiles[i++] = Tile::fromPips(a, b);
    }
    return tiles;
}
constexpr std::array<Tile, kTilesInSet> kTileList = makeTileList();

// Binomial coefficients up to 21 over anything: exact in a double.
constexpr int kMostUnseen = 3 * kTilesPerHand;
using BinomialTable = std::array<std::array<double, kMostUnseen + 1>, kMostUnseen + 1>;
constexpr BinomialTable makeBinomials() {
    BinomialTable c{};
    for (int n = 0; n <= kMostUnseen; ++n) {
        c[n][0] = 1;
        for (int k = 1; k <= n; ++k) c[n][k] = c[n - 1][k - 1] + (k <= n - 1 ? c[n - 1][k] : 0);
    }
    return c;
}
constexpr BinomialTable kBinomial = makeBinomials();

// The ways of giving a0, a1 and a2 of k distinct tiles to three seats.
double multinomial(int k, int a0, int a1) {
    return kBinomial[k][a0] * kBinomial[k - a0][a1];
}

int below(SeededRandom& random, int n) {
    return static_cast<int>(random.uniform() * n);
}

// Puts the first `count` items in random order.
void shuffle(std::int8_t* items, int count, SeededRandom& random) {
    for (int i = count - 1; i > 0; --i) std::swap(items[i], items[below(random, i + 1)]);
}

}  // namespace

DealSampler::DealSampler(const SeatView& view) : m_seat(view.seat()) {
    int other = 0;
    int wanted = 0;
    bool sizesFit = true;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seat == m_seat) continue;
        m_others[other] = seat;
        m_sizes[other] = view.handSize(seat);
        sizesFit = sizesFit && m_sizes[other] >= 0 && m_sizes[other] <= kTilesPerHand;
        wanted += m_sizes[other];
        ++other;
    }

    std::array<bool, kTilesInSet> seen{};
    for (int slot = 1; slot <= kTilesPerHand; ++slot) {
        if (!view.ownHand()[slot].empty()) seen[canonicalIndex(view.ownHand()[slot])] = true;
    }
    std::array<Group, 1 << kOthers> byMask{};
    int unseen = 0;
    bool everyTileHasAPlace = true;
    for (int index = 0; index < kTilesInSet; ++index) {
        if (seen[index] || view.laidBy(index) >= 0) continue;
        const Tile& tile = kTileList[index];
        int mask = 0;
        for (int i = 0; i < kOthers; ++i) {
            const PipSet lacks = view.lacks(m_others[i]);
            if (!lacks.contains(tile.first()) && !lacks.contains(tile.second())) mask |= 1 << i;
        }
        everyTileHasAPlace = everyTileHasAPlace && mask != 0;
        Group& group = byMask[mask];
        group.mask = mask;
        group.tiles[group.size++] = static_cast<std::int8_t>(index);
        ++unseen;
    }
    for (int mask = 1; mask < (1 << kOthers); ++mask) {
        if (byMask[mask].size > 0) m_groups[m_groupCount++] = byMask[mask];
    }
    if (!sizesFit || !everyTileHasAPlace || unseen != wanted) return;
    countWays();
    m_possible = m_ways[0][m_sizes[0]][m_sizes[1]] > 0;
}

template <typename Visit>
void DealSampler::forEachSplit(int g, int r0, int r1, Visit visit) const {
    const Group& group = m_groups[g];
    const int k = group.size;
    const int r2 = m_tilesFrom[g] - r0 - r1;
    if (r2 < 0 || r2 >= kCapacity) return;
    const int most0 = group.mask & 1 ? std::min(k, r0) : 0;
    for (int a0 = 0; a0 <= most0; ++a0) {
        const int most1 = group.mask & 2 ? std::min(k - a0, r1) : 0;
        for (int a1 = 0; a1 <= most1; ++a1) {
            const int a2 = k - a0 - a1;
            if (a2 > r2 || (a2 > 0 && !(group.mask & 4))) continue;
            const double ways = multinomial(k, a0, a1) * m_ways[g + 1][r0 - a0][r1 - a1];
            if (ways > 0) visit(a0, a1, ways);
        }
    }
}

void DealSampler::countWays() {
    m_tilesFrom[m_groupCount] = 0;
    for (int g = m_groupCount - 1; g >= 0; --g) {
        m_tilesFrom[g] = m_tilesFrom[g + 1] + m_groups[g].size;
    }
    m_ways[m_groupCount][0][0] = 1;
    for (int g = m_groupCount - 1; g >= 0; --g) {
        for (int r0 = 0; r0 < kCapacity; ++r0) {
            for (int r1 = 0; r1 < kCapacity; ++r1) {
                double ways = 0;
                forEachSplit(g, r0, r1, [&](int, int, double split) { ways += split; });
                m_ways[g][r0][r1] = ways;
            }
        }
    }
}

void DealSampler::deal(Position& position, SeededRandom& random) const {
    std::array<std::array<std::int8_t, kTilesPerHand>, kOthers> given{};
    std::array<int, kOthers> count{};
    int r0 = m_sizes[0];
    int r1 = m_sizes[1];
    for (int g = 0; g < m_groupCount; ++g) {
        const Group& group = m_groups[g];
        const int k = group.size;
        // Choose how many of the group each seat takes, each split weighted by
        // the deals it leaves; rounding that runs past the end keeps the last.
        double target = random.uniform() * m_ways[g][r0][r1];
        int take0 = 0;
        int take1 = 0;
        forEachSplit(g, r0, r1, [&](int a0, int a1, double ways) {
            if (target < 0) return;
            take0 = a0;
            take1 = a1;
            target -= ways;
        });
        // Which tiles of the group: a random subset for each seat.
        std::array<std::int8_t, kTilesInSet> tiles = group.tiles;
        shuffle(tiles.data(), k, random);
        int next = 0;
        const std::array<int, kOthers> takes{take0, take1, k - take0 - take1};
        for (int i = 0; i < kOthers; ++i) {
            for (int n = 0; n < takes[i]; ++n) given[i][count[i]++] = tiles[next++];
        }
        r0 -= take0;
        r1 -= take1;
    }

    for (int i = 0; i < kOthers; ++i) {
        const int seat = m_others[i];
        shuffle(given[i].data(), count[i], random);
        Hand& hand = position.hands[seat];
        auto& held = position.held[seat];
        hand.fill(Tile());
        held.fill(0);
        for (int n = 0; n < count[i]; ++n) {
            const Tile& tile = kTileList[given[i][n]];
            hand[n + 1] = tile;
            ++held[tile.first()];
            if (!tile.isDouble()) ++held[tile.second()];
        }
        position.handSize[seat] = static_cast<std::int8_t>(count[i]);
    }
}

}  // namespace lajota
