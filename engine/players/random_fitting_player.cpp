#include "engine/players/random_fitting_player.h"

#include <array>

#include "engine/players/playable_moves.h"
#include "engine/rules/computer_choice.h"

namespace lajota {

Decision RandomFittingPlayer::decide(const SeatView& view, RandomSource& tableRandom) const {
    const Position position = view.openPosition();
    const MoveList moves = playableMoves(position, view.rules(), view.seat());
    // No move: a pass, or the lead of an opener that lacks the obliged tile.
    if (moves.empty()) return Decision{chooseMove(position, view.rules(), view.seat()), {}};

    // First the tile, each fitting tile as likely as the others; then its end.
    std::array<int, kTilesPerHand> slots{};
    int tiles = 0;
    for (const Move move : moves) {
        if (tiles == 0 || slots[tiles - 1] != move.slot) slots[tiles++] = move.slot;
    }
    const int slot = tiles == 1 ? slots[0] : slots[tableRandom.drawPosition(tiles) - 1];
    std::array<Move, 2> ends{};
    int endCount = 0;
    for (const Move move : moves) {
        if (move.slot == slot) ends[endCount++] = move;
    }
    const Move move = endCount == 1 ? ends[0] : ends[tableRandom.drawPosition(endCount) - 1];
    return Decision{move, {}};
}

}  // namespace lajota
