#pragma once

#include "engine/rules/moves.h"

namespace lajota {

// The moves a seat may really make: the legal moves without the ones the
// closing rule forbids, that is, with FecharSoNoNatural on and more than one
// tile in hand, laying a tile that fits both ends on the side where it would
// close the game while the covered value still has tiles out. The same tile
// always stays playable on the other side, so a seat holding a fitting tile
// always has a playable move.
MoveList playableMoves(const Position& position, const RuleSet& rules, int seat);

// Whether laying the tile of `move` leaves both open values played out, so
// that no seat can lay again and the count decides the hand.
bool blocksTheGame(const Position& position, int seat, Move move);

}  // namespace lajota
