#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/rules/pip_set.h"
#include "engine/tile.h"

namespace lajota {

// Seats: 0 the human at the bottom, 1 left, 2 top, 3 right.
inline constexpr int kSeats = 4;
inline constexpr int kHuman = 0;
// Slots 0..8 of a hand; tiles live in slots 1..7, slot 0 is unused and slot 8 stays empty.
inline constexpr int kHandSlots = 9;
inline constexpr int kTilesPerHand = 7;
inline constexpr int kTilesInSet = 28;
inline constexpr int kPipValues = 7;

using Hand = std::array<Tile, kHandSlots>;

// Which end of the chain a tile goes to; Opening is the first tile of a hand.
enum class Side : std::uint8_t { Opening, A, B };

// A seat's move: the hand slot it lays and where; slot 0 is a pass.
struct Move {
    int slot = 0;
    Side side = Side::A;
    constexpr bool isPass() const { return slot == 0; }
    friend constexpr bool operator==(const Move&, const Move&) = default;
};

// The last tile laid at an end, with the open ends before it: what decides the
// kind of going out (UltimaJogada).
struct LastPlay {
    bool valid = false;
    int endA = 0;
    int endB = 0;
    Tile tile;

    friend constexpr bool operator==(const LastPlay&, const LastPlay&) = default;
};

// The table as the rules see it: every hand, the two open ends of the chain,
// passes, who opens and whose turn it is, and the counts per pip value that the
// computer's ladder asks for, kept up to date by every move. Copying it is cheap,
// so a player that thinks ahead plays on copies.
struct Position {
    // Hands by seat, slots 1..7, compacted after every play.
    std::array<Hand, kSeats> hands{};
    std::array<std::int8_t, kSeats> handSize{};
    // Per seat and pip value: how many tiles of the hand show that value.
    std::array<std::array<std::int8_t, kPipValues>, kSeats> held{};

    // The chain: open values at ends A and B (RequerA, RequerB), tiles laid
    // (NaMesa), tiles laid at each end (PedrasLadoA, PedrasLadoB).
    int endA = 6;
    int endB = 6;
    int tilesOnTable = 0;
    int tilesAtA = 0;
    int tilesAtB = 0;
    // Per pip value: how many table tiles show it.
    std::array<std::int8_t, kPipValues> onTable{};
    // Who laid each tile (by canonical index), -1 while it is not on the table.
    std::array<std::int8_t, kTilesInSet> laidBy{};
    LastPlay lastPlay;

    // Passes in a row since the last tile (passa), and per seat the end values
    // at each of its passes: values it is known to lack (NaoTem).
    int passesInRow = 0;
    std::array<PipSet, kSeats> lacks{};

    // Who opens this hand (Inicia; none until the deal finds the 6:6 or a rule
    // names one), and whether this is the first hand of the match (PrimeiraMao).
    std::optional<int> opener;
    bool firstHand = false;
    int toMove = 0;

    bool chainEmpty() const { return tilesOnTable == 0; }
    int openEnd(Side side) const { return side == Side::B ? endB : endA; }
    int otherEnd(Side side) const { return side == Side::B ? endA : endB; }

    friend bool operator==(const Position&, const Position&) = default;
};

// The index 0..27 of a tile in the canonical order 00, 01, ..., 06, 11, ..., 66.
int canonicalIndex(const Tile& tile);

// An empty table with these hands dealt: counts filled, nothing laid.
Position positionWithHands(const std::array<Hand, kSeats>& hands);
// Recomputes every count from the hands and the given table tiles.
void recount(Position& position, const Tile* tableTiles, int tableCount);

}  // namespace lajota
