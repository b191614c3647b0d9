#pragma once

#include "engine/rules/position.h"
#include "engine/rules/rule_set.h"

namespace lajota {

// The computer seats' fixed ladder of rules. Every (tile, end) pair gets a score
// and the strictly best one is laid; no random numbers are used.

// How many distinct pip values the seat keeps in hand without the tile of
// `slot`, plus one for a double when any are kept (TereiPintas).
int valuesKeptWithout(const Position& position, int seat, int slot);

// How many of the two ends left open after laying `tile` at `side` the next
// seat is known to lack: 0, 1 or 2 (OProximoNaoTem).
int endsNextSeatLacks(const Position& position, const RuleSet& rules, int seat, const Tile& tile,
                      Side side);

// Whether laying `tile` at `side` leaves an open value of which all seven tiles
// are then accounted for, between the seat's own hand and the table (VaideixarPonta).
bool locksAnEnd(const Position& position, int seat, const Tile& tile, Side side);

// Whether covering `side` closes the game on a value that is not yet played
// out: the other end's value has six tiles on the table, the covered one not
// (VaiFecharNaoNatural).
bool closesUnnaturally(const Position& position, Side side);

// The ladder's score of laying the tile of `slot` at `side`; 0 when it does not
// fit or may not be laid there (Retorno).
int scoreMove(const Position& position, const RuleSet& rules, int seat, int slot, Side side);

// The ordinary turn: the (slot, side) pair with the strictly best score, the end
// with fewer tiles scanned first (B when both hold as many); a pass when nothing scores.
Move bestScoredMove(const Position& position, const RuleSet& rules, int seat);

// The opening lead: the 6:6 when the opening obliges it, otherwise the tile
// that keeps the most values in hand (the first such slot).
Move openingLead(const Position& position, const RuleSet& rules, int seat);

// The computer's documented choice for `seat` on this position.
Move chooseMove(const Position& position, const RuleSet& rules, int seat);

}  // namespace lajota
