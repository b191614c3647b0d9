// The conductor seats the computer players by level at each hand, and runs a
// thinking player's decision during the pause before its lay.

#include <gtest/gtest.h>

#include <optional>

#include "engine/game.h"
#include "engine/run_table.h"
#include "engine/timing.h"
#include "tools/sim/human_policy.h"

namespace lajota {
namespace {

// A table that plays `matches` matches and counts the pauses before and in
// a computer seat's lay, and the tiles the computer seats lay.
class CountingTable final : public NullBoard, public TableEvents {
public:
    explicit CountingTable(int matches) : m_matches(matches) {}

    std::optional<NewGameChoice> newGameWindow(const SettingsValues& current, bool) override {
        return NewGameChoice{m_started++ < m_matches ? NewGameAnswer::Play : NewGameAnswer::Quit,
                             current};
    }
    void pause(int ms) override { m_playPauses += ms == timing::kComputerPlayMs ? 1 : 0; }
    void dealt(const DealRecord&) override { ++m_deals; }
    void played(const PlayRecord& play) override { m_computerLays += play.seat != kHuman ? 1 : 0; }

    int deals() const { return m_deals; }
    int computerLays() const { return m_computerLays; }
    // Pauses of the length of the one before a computer's lay (the one at the
    // start of its flight is as long).
    int playPauses() const { return m_playPauses; }

private:
    int m_matches;
    int m_started = 0;
    int m_deals = 0;
    int m_computerLays = 0;
    int m_playPauses = 0;
};

// Plays the human until the game is over, or until `stop` says so; a seat
// thinking outside the game thinks through `think`.
template <typename Stop>
void playHuman(Game& game, Stop stop, const ThinkAtOnce& think = {}) {
    SeededRandom random(3);
    sim::HumanPlayer human(sim::HumanPolicy::Ladder, random);
    runUntilHumanOrEnd(game, think);
    while (game.phase() != Phase::Finished && !stop()) {
        ASSERT_TRUE(human.act(game));
        runUntilHumanOrEnd(game, think);
    }
}

SettingsValues withLevel(int level) {
    SettingsValues settings;
    settings.TipoJogo = 2;
    settings.NivelComputador = level;
    return settings;
}

TEST(GameLevels, EveryComputerSeatPlaysAtTheStoredLevel) {
    const struct {
        int stored;
        ComputerLevel level;
    } cases[] = {{1, ComputerLevel::Facil},
                 {2, ComputerLevel::Normal},
                 {3, ComputerLevel::Dificil},
                 {0, ComputerLevel::Normal},
                 {7, ComputerLevel::Normal}};
    for (const auto& c : cases) {
        CountingTable table(1);
        SeededRandom random(11);
        Game game(table, random, withLevel(c.stored));
        driven(game, game.start());
        for (int seat = 1; seat < kSeats; ++seat)
            EXPECT_EQ(game.seatLevel(seat), c.level) << c.stored;
    }
}

TEST(GameLevels, ANewLevelTakesEffectAtTheNextHand) {
    CountingTable table(2);
    SeededRandom random(12);
    Game game(table, random, withLevel(2));
    game.addListener(table);
    driven(game, game.start());
    playHuman(game, [&] { return game.phase() == Phase::HumanToPlay; });
    ASSERT_EQ(game.phase(), Phase::HumanToPlay);
    const int deals = table.deals();
    game.applyPreferences(withLevel(3));
    EXPECT_EQ(game.settings().NivelComputador, 3);
    EXPECT_EQ(game.seatLevel(1), ComputerLevel::Normal);
    playHuman(game, [&] { return table.deals() > deals; });
    ASSERT_GT(table.deals(), deals);
    for (int seat = 1; seat < kSeats; ++seat)
        EXPECT_EQ(game.seatLevel(seat), ComputerLevel::Dificil);
}

TEST(GameLevels, ThinkingTakesThePlaceOfThePauseBeforeTheLay) {
    for (const bool outside : {false, true}) {
        CountingTable table(2);
        int thoughtOutside = 0;
        const ThinkAtOnce think = [&](const Thinking& thinking) {
            ++thoughtOutside;
            return thinking(std::stop_token());
        };
        SeededRandom random(13);
        Game game(table, random, withLevel(3));
        game.addListener(table);
        game.setSamplingOptions(SamplingOptions{20});
        game.setThinkingOutside(outside);
        game.start();
        playHuman(
            game, [] { return false; }, think);
        // Each computer lay pauses before it and before its flight; a
        // decision thought outside the game waits out the first there.
        ASSERT_GT(table.computerLays(), 20);
        if (outside) {
            EXPECT_GT(thoughtOutside, 10);
            EXPECT_EQ(table.playPauses(), 2 * table.computerLays() - thoughtOutside);
        } else {
            EXPECT_EQ(thoughtOutside, 0);
            EXPECT_EQ(table.playPauses(), 2 * table.computerLays());
        }
    }
}

TEST(GameLevels, SeatLevelsGivenOneByOneReplaceTheStoredLevel) {
    CountingTable table(1);
    SeededRandom random(14);
    Game game(table, random, withLevel(1));
    game.setSeatLevels({ComputerLevel::Normal, ComputerLevel::Dificil, ComputerLevel::Normal,
                        ComputerLevel::Facil});
    driven(game, game.start());
    EXPECT_EQ(game.seatLevel(1), ComputerLevel::Dificil);
    EXPECT_EQ(game.seatLevel(2), ComputerLevel::Normal);
    EXPECT_EQ(game.seatLevel(3), ComputerLevel::Facil);
}

}  // namespace
}  // namespace lajota
