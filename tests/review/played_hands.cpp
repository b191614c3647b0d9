#include "tests/review/played_hands.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/board.h"
#include "engine/game.h"
#include "tests/support/seeded_human.h"

namespace lajota::testing {

namespace {

// Keeps each ended hand's history and counts the moves as they are told.
class HandCollector final : public TableEvents {
public:
    std::vector<PlayedHand> hands;
    PlayedHand current;
    int moves = 0;

    void played(const PlayRecord& play) override {
        ++moves;
        current.movers.push_back(play.seat);
        current.tiles.push_back(play.tile);
    }
    void passed(const PassRecord& pass) override {
        ++moves;
        current.movers.push_back(pass.seat);
        current.tiles.push_back(Tile());
    }
    void handEnded(const HandEndRecord& hand) override {
        const std::optional<HandHistory>& history = hand.history.history();
        ASSERT_TRUE(history.has_value());
        current.history = *history;
    }
};

// A board that plays one match and then quits.
class OneMatchBoard final : public NullBoard {
public:
    std::optional<NewGameChoice> newGameWindow(const SettingsValues& current, bool) override {
        return NewGameChoice{m_asked++ == 0 ? NewGameAnswer::Play : NewGameAnswer::Quit, current};
    }

private:
    int m_asked = 0;
};

}  // namespace

std::vector<PlayedHand> playedHands(const SettingsValues& settings, std::uint32_t seed) {
    OneMatchBoard board;
    SeededRandom random(seed);
    Game game(board, random, settings);
    HandCollector collector;
    game.addListener(collector);
    game.keepHistory();
    SeededHuman human(seed ^ 0x5bd1e995u);
    game.start();
    for (int action = 0; action < 100'000 && game.phase() != Phase::Finished; ++action) {
        const int movesBefore = collector.moves;
        const int handsBefore = game.state().handsPlayed;
        const bool humans = !game.needsAdvancing();
        const SeatView view(game.position(), game.rules(), game.state().scores, kHuman,
                            laidInOrder(game.state()));
        const bool taken = humans ? human.take(game) : game.advance();
        if (!taken) break;
        if (collector.moves != movesBefore) {
            collector.current.afterMoves.push_back(game.savedState()->table);
            if (humans) collector.current.humanViews.push_back(view);
        }
        if (game.state().handsPlayed != handsBefore) {
            collector.current.settled = game.savedState()->table;
            collector.hands.push_back(std::move(collector.current));
            collector.current = PlayedHand{};
        }
    }
    EXPECT_EQ(game.phase(), Phase::Finished);
    return std::move(collector.hands);
}

}  // namespace lajota::testing
