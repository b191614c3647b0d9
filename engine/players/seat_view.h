#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/rules/match_outcome.h"
#include "engine/rules/pip_set.h"
#include "engine/rules/position.h"
#include "engine/rules/rule_set.h"

namespace lajota {

// What a person sitting at one seat can know of the table: the seat's own
// hand; the tiles on the table and who laid each; the open ends; every seat's
// passes (a pass means that seat held neither end value at that moment); the
// tiles on the table in the order they were laid; how many tiles each hand
// holds; the scores and the rules.
//
// A view is a copy of those facts alone. It keeps no other seat's tiles and no
// reference to the position it was taken from, so a player that decides from a
// view cannot look into the hidden hands.
class SeatView {
public:
    // `laidInOrder` holds the table tiles in the order they were laid, the
    // opening tile first; without it the view knows which tiles lie on the
    // table and who laid them, but not in which order.
    SeatView(const Position& position, const RuleSet& rules, const Scores& scores, int seat,
             std::span<const Tile> laidInOrder = {});

    int seat() const { return m_seat; }
    const RuleSet& rules() const { return m_rules; }
    const Scores& scores() const { return m_scores; }

    // The seat's own hand, slots 1..7 as it holds them.
    const Hand& ownHand() const { return m_open.hands[m_seat]; }
    int handSize(int seat) const { return m_open.handSize[seat]; }
    // The values a seat is known to lack, from its passes in this hand.
    PipSet lacks(int seat) const { return m_open.lacks[seat]; }
    // Who laid the tile of this canonical index (0..27), or -1 when it is not on the table.
    int laidBy(int tileIndex) const { return m_open.laidBy[tileIndex]; }

    int endA() const { return m_open.endA; }
    int endB() const { return m_open.endB; }
    int tilesOnTable() const { return m_open.tilesOnTable; }
    int tilesAtA() const { return m_open.tilesAtA; }
    int tilesAtB() const { return m_open.tilesAtB; }
    // Whether the order of the table tiles is known, and the canonical index
    // of the i-th tile laid (0: the opening tile).
    bool layingOrderKnown() const { return m_orderKnown; }
    int laidAt(int i) const { return m_laidInOrder[i]; }
    bool chainEmpty() const { return m_open.tilesOnTable == 0; }
    // Per pip value: how many table tiles show it.
    int tableCount(int value) const { return m_open.onTable[value]; }
    int passesInRow() const { return m_open.passesInRow; }
    std::optional<int> opener() const { return m_open.opener; }
    bool firstHand() const { return m_open.firstHand; }
    int toMove() const { return m_open.toMove; }

    // The position as this seat sees it, for the rules: its own hand and
    // everything on the table; the other hands are absent (their slots empty,
    // no values held) and only their sizes are filled in. The ladder, which
    // reads no other hand, decides on it exactly as on the full position.
    const Position& openPosition() const { return m_open; }

    friend bool operator==(const SeatView&, const SeatView&) = default;

private:
    int m_seat = 0;
    RuleSet m_rules;
    Scores m_scores{};
    // The facts of the table that the seat can know, kept as its open position.
    Position m_open;
    std::array<std::int8_t, kTilesInSet> m_laidInOrder{};
    bool m_orderKnown = false;
};

}  // namespace lajota
