#pragma once

#include <array>
#include <cstdint>

#include "engine/players/seat_view.h"
#include "engine/random_source.h"
#include "engine/rules/position.h"

namespace lajota {

// Deals the tiles a seat cannot see to the other three seats, at random and
// consistent with what the seat knows: every other seat gets exactly its known
// number of tiles, and no seat gets a tile carrying a value it is known to
// lack. Every deal that fits is equally likely.
//
// All 28 tiles are in play, so the unseen tiles are exactly the other hands.
// They fall into groups by which of the other seats may hold them; the sampler
// counts, once, how many fitting deals each way of splitting the groups leaves
// (a small table over the tiles still to give each seat), and each deal then
// splits group after group in proportion to those counts and shuffles the
// tiles within each group. Heavy constraints (a seat lacking four values, or
// a group only one seat may hold) need no retries.
class DealSampler {
public:
    explicit DealSampler(const SeatView& view);

    // Whether any deal fits what the seat knows. A view taken from a real table
    // always has one.
    bool possible() const { return m_possible; }
    // The number of deals that fit.
    double dealCount() const { return m_possible ? m_ways[0][m_sizes[0]][m_sizes[1]] : 0; }

    // Fills the other seats' hands of `position` (the view's open position, or
    // one dealt before) with a fresh deal: tiles in random slot order, counts
    // and sizes updated. Requires possible().
    void deal(Position& position, SeededRandom& random) const;

private:
    static constexpr int kOthers = 3;
    // A group: the unseen tiles that exactly the seats of one mask may hold
    // (bit i: the i-th other seat).
    struct Group {
        int mask = 0;
        int size = 0;
        std::array<std::int8_t, kTilesInSet> tiles{};
    };
    static constexpr int kMaxGroups = 7;
    static constexpr int kCapacity = kTilesPerHand + 1;
    using WaysTable = std::array<std::array<double, kCapacity>, kCapacity>;

    void countWays();
    // Calls visit(a0, a1, ways) for every split of group g that leaves deals,
    // when the first two other seats still take r0 and r1 tiles: a0 and a1 of
    // its tiles to them, the rest to the third, `ways` the deals that follow.
    template <typename Visit>
    void forEachSplit(int g, int r0, int r1, Visit visit) const;

    int m_seat = 0;
    std::array<int, kOthers> m_others{};
    std::array<int, kOthers> m_sizes{};
    std::array<Group, kMaxGroups> m_groups{};
    int m_groupCount = 0;
    // m_ways[g][r0][r1]: how many ways groups g.. can be dealt when the first
    // two other seats still take r0 and r1 tiles (the third takes the rest).
    std::array<WaysTable, kMaxGroups + 1> m_ways{};
    std::array<int, kMaxGroups + 1> m_tilesFrom{};
    bool m_possible = false;
};

}  // namespace lajota
