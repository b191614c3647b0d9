#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "engine/rules/position.h"

namespace lajota::testing {

// A hand from tile codes in slots 1..n, the other slots empty.
inline Hand handOf(const std::vector<const char*>& codes) {
    Hand hand{};
    int slot = 1;
    for (const char* code : codes) hand[slot++] = Tile::fromCode(code);
    return hand;
}

// A small position for the tests of the rules: the hands, the tiles on the
// table and the open ends, what each seat is known to lack, who opens. build()
// fills in the counts the rules read, as the conductor keeps them.
class PositionBuilder {
public:
    PositionBuilder() { m_position.laidBy.fill(-1); }

    PositionBuilder& hand(int seat, const std::vector<const char*>& codes) {
        m_position.hands[seat] = handOf(codes);
        return *this;
    }
    // The tiles on the table, the opening tile first, with these open ends.
    PositionBuilder& table(std::initializer_list<const char*> tiles, int endA, int endB) {
        m_tableCount = 0;
        for (const char* code : tiles) m_table[m_tableCount++] = Tile::fromCode(code);
        m_position.endA = endA;
        m_position.endB = endB;
        return *this;
    }
    PositionBuilder& tilesAtEnds(int atA, int atB) {
        m_position.tilesAtA = atA;
        m_position.tilesAtB = atB;
        return *this;
    }
    PositionBuilder& lacks(int seat, std::initializer_list<int> values) {
        for (const int value : values) m_position.lacks[seat].add(value);
        return *this;
    }
    PositionBuilder& opener(int seat) {
        m_position.opener = seat;
        m_position.toMove = seat;
        return *this;
    }
    PositionBuilder& firstHand(bool first = true) {
        m_position.firstHand = first;
        return *this;
    }
    // The last tile laid at an end, with the open ends before it.
    PositionBuilder& lastPlay(int endA, int endB, const char* tile) {
        m_position.lastPlay = LastPlay{true, endA, endB, Tile::fromCode(tile)};
        return *this;
    }
    PositionBuilder& toMove(int seat) {
        m_position.toMove = seat;
        return *this;
    }

    Position build() const {
        Position position = m_position;
        position.tilesOnTable = m_tableCount;
        recount(position, m_table.data(), m_tableCount);
        return position;
    }

private:
    Position m_position;
    std::array<Tile, kTilesInSet> m_table{};
    int m_tableCount = 0;
};

}  // namespace lajota::testing
