// The match saved at a restore point and restored into a new game goes on
// exactly as the uninterrupted game: the same state read back from its text,
// the same table shown, and every later board call and event the same.

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/run_table.h"
#include "engine/saved_match_text.h"
#include "tests/support/played_match.h"

namespace lajota::testing {
namespace {

struct Rules {
    const char* name;
    int tipoJogo;
    int tipoRegra;
    int tipoInicio;
    int limit;
    bool clockwise;
    bool natural;
    std::uint32_t seed;

    SettingsValues settings() const {
        SettingsValues values;
        values.TipoJogo = tipoJogo;
        values.TipoRegra = tipoRegra;
        values.TipoInicio = tipoInicio;
        values.PontosLimit = limit;
        values.SentidoHorario = clockwise;
        values.FecharSoNoNatural = natural;
        values.names = {"Zé \"o\" \\ T\t", "Oraldo", "Lirena", "Ceniro"};
        return values;
    }
};

void PrintTo(const Rules& rules, std::ostream* out) {
    *out << rules.name;
}

// clang-format off
const Rules kRules[] = {
    {"individual, points by kind, winner opens",    1, 1, 1, 6,   true,  true,  11},
    {"pairs, pip count, holder of 6:6 opens",       2, 2, 2, 120, true,  false, 12},
    {"individual, pip count, rotation, anticlock",  1, 2, 3, 60,  false, true,  13},
    {"pairs, points by kind, rotation",             2, 1, 3, 5,   true,  true,  14},
    {"individual, points by kind, 6:6, anticlock",  1, 1, 2, 4,   false, false, 15},
    {"pairs, pip count, winner opens, anticlock",   2, 2, 1, 80,  false, true,  16},
};
// clang-format on

// One uninterrupted game with every restore point kept; with the history of
// each deal, the saved states are of version 2 and come after every action,
// otherwise of version 1 at the human's turns and between hands.
struct StraightGame {
    MatchesBoard board;
    SeededRandom random;
    Game game;
    RestorePointProbe probe{board};
    SeededHuman human;

    StraightGame(const Rules& rules, int matches, bool withHistory)
        : board(matches),
          random(rules.seed),
          game(board, random, rules.settings()),
          human(rules.seed * 7 + 1) {
        probe.withHistory = withHistory;
        game.addListener(board);
        game.addListener(probe);
    }

    bool play() { return driven(game, game.start()) && playToTheEnd(game, human); }
};

std::vector<std::string> linesFrom(const std::vector<std::string>& calls, std::size_t from) {
    return std::vector<std::string>(calls.begin() + static_cast<std::ptrdiff_t>(from), calls.end());
}

bool startsWith(const std::string& line, const std::string& prefix) {
    return line.compare(0, prefix.size(), prefix) == 0;
}

// The last line starting with `prefix` among the first `count` lines.
std::string lastBefore(const std::vector<std::string>& calls, std::size_t count,
                       const std::string& prefix) {
    for (std::size_t i = count; i > 0; --i) {
        if (startsWith(calls[i - 1], prefix)) return calls[i - 1];
    }
    return {};
}

// Where the lines after the last `line` among the first `count` lines begin.
std::size_t afterLast(const std::vector<std::string>& calls, std::size_t count,
                      const std::string& line) {
    for (std::size_t i = count; i > 0; --i) {
        if (calls[i - 1] == line) return i;
    }
    return 0;
}

std::vector<std::string> withPrefix(const std::vector<std::string>& calls,
                                    const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : calls) {
        if (startsWith(line, prefix)) found.push_back(line);
    }
    return found;
}

class SavedMatchRoundTrip : public ::testing::TestWithParam<Rules> {};

TEST_P(SavedMatchRoundTrip, EveryRestorePointReadsBackAsTheSameState) {
    for (const bool withHistory : {false, true}) {
        SCOPED_TRACE(withHistory ? "version 2" : "version 1");
        StraightGame straight(GetParam(), 2, withHistory);
        ASSERT_TRUE(straight.play());
        std::set<SavedPhase> phases;
        for (std::size_t k = 0; k < straight.probe.points.size(); ++k) {
            const SavedMatchState& state = straight.probe.points[k].state;
            const std::string text = savedMatchText(state);
            std::string error;
            const std::optional<SavedMatchState> read = readSavedMatchText(text, error);
            ASSERT_TRUE(read.has_value()) << "restore point " << k << ": " << error << "\n" << text;
            EXPECT_EQ(*read, state) << "restore point " << k;
            EXPECT_EQ(savedMatchText(*read), text) << "restore point " << k;
            if (withHistory) {
                // Earlier programs wrote a line of the window's drag state
                // after "to-move"; their texts read as the same state.
                EXPECT_EQ(text.find("human-input"), std::string::npos);
                std::string earlier = text;
                const std::size_t toMove = earlier.find("\nto-move ");
                ASSERT_NE(toMove, std::string::npos);
                earlier.insert(earlier.find('\n', toMove + 1) + 1, "human-input 0 0 0\n");
                const std::optional<SavedMatchState> old = readSavedMatchText(earlier, error);
                ASSERT_TRUE(old.has_value()) << "restore point " << k << ": " << error;
                EXPECT_EQ(*old, state) << "restore point " << k;
            }
            phases.insert(state.phase);
        }
        EXPECT_EQ(phases.size(), withHistory ? 4u : 3u)
            << "not every kind of restore point was reached";
        EXPECT_GT(straight.probe.points.size(), withHistory ? 500u : 50u);
    }
}

TEST_P(SavedMatchRoundTrip, RestoredAtAnyPointTheGameGoesOnTheSame) {
    for (const bool withHistory : {false, true}) {
        SCOPED_TRACE(withHistory ? "version 2" : "version 1");
        const Rules& rules = GetParam();
        StraightGame straight(rules, 1, withHistory);
        ASSERT_TRUE(straight.play());
        const std::vector<std::string>& expected = straight.board.calls;
        const std::vector<RestorePoint>& points = straight.probe.points;

        for (std::size_t k = 0; k < points.size(); ++k) {
            SCOPED_TRACE("restore point " + std::to_string(k));
            MatchesBoard board(1);
            RestorePointProbe probe(board);
            probe.withHistory = withHistory;
            SeededHuman human(rules.seed * 7 + 1);
            std::string text;
            {
                SeededRandom random(rules.seed);
                Game interrupted(board, random, rules.settings());
                interrupted.addListener(board);
                interrupted.addListener(probe);
                probe.stopAt = k;
                EXPECT_THROW(
                    {
                        driven(interrupted, interrupted.start());
                        playToTheEnd(interrupted, human);
                    },
                    StoppedAtRestorePoint);
                ASSERT_EQ(probe.points.size(), k + 1);
                ASSERT_EQ(probe.points[k].state, points[k].state);
                text = savedMatchText(probe.points[k].state);
            }
            ASSERT_EQ(board.calls, std::vector<std::string>(expected.begin(),
                                                            expected.begin() + points[k].calls));

            std::string error;
            const std::optional<SavedMatchState> read = readSavedMatchText(text, error);
            ASSERT_TRUE(read.has_value()) << error;
            SeededRandom otherRandom(rules.seed + 1000);
            Game restored(board, otherRandom);
            restored.addListener(board);
            ASSERT_TRUE(restored.restore(*read, error)) << error;
            const std::size_t shownFrom = board.calls.size();
            restored.showRestoredTable();
            const std::size_t goesOnFrom = board.calls.size();
            if (restored.phase() == Phase::BetweenHands) {
                ASSERT_TRUE(driven(restored, restored.goOn()));
            }
            ASSERT_TRUE(playToTheEnd(restored, human));
            ASSERT_EQ(linesFrom(board.calls, goesOnFrom), linesFrom(expected, points[k].calls));
            // Between the table's own actions the next action shows the rest.
            if (read->phase == SavedPhase::TableToAct) continue;

            // The restored table shows what the uninterrupted board showed then.
            const std::vector<std::string> shown(
                board.calls.begin() + static_cast<std::ptrdiff_t>(shownFrom),
                board.calls.begin() + static_cast<std::ptrdiff_t>(goesOnFrom));
            const SavedPhase phase = read->phase;
            std::vector<std::string> kinds = {
                "name:0:", "name:1:", "name:2:", "name:3:", "scores:"};
            if (phase != SavedPhase::BetweenHands) {
                kinds.insert(kinds.end(),
                             {"caption:", "pileEnabled:", "passCommand:", "newGameEnabled:"});
            }
            if (phase == SavedPhase::HumanToPlay) kinds.push_back("humanEnabled:");
            for (const std::string& kind : kinds) {
                EXPECT_EQ(lastBefore(shown, shown.size(), kind),
                          lastBefore(expected, points[k].calls, kind))
                    << kind;
            }
            if (phase == SavedPhase::BetweenHands) continue;
            // The table tiles at the places they were laid at in this hand.
            const std::size_t handStart = afterLast(expected, points[k].calls, "clearTable");
            const std::vector<std::string> thisHand(
                expected.begin() + static_cast<std::ptrdiff_t>(handStart),
                expected.begin() + static_cast<std::ptrdiff_t>(points[k].calls));
            EXPECT_EQ(withPrefix(shown, "placeTableTile:"),
                      withPrefix(thisHand, "placeTableTile:"));
            EXPECT_EQ(lastBefore(shown, shown.size(), "openingTile:"),
                      read->table.table.tilesOnTable > 0
                          ? lastBefore(thisHand, thisHand.size(), "openingTile:")
                          : std::string());
            // While he picks: the pile positions not yet flown to a hand.
            if (phase == SavedPhase::HumanPicking) {
                std::set<std::string> expectedPile;
                for (int p = 1; p <= kTilesInSet; ++p)
                    expectedPile.insert("createPile:" + std::to_string(p));
                for (const std::string& pick : withPrefix(thisHand, "pick:")) {
                    const std::size_t end = pick.find(':', 5);
                    expectedPile.erase("createPile:" + pick.substr(5, end - 5));
                }
                const std::vector<std::string> created = withPrefix(shown, "createPile:");
                EXPECT_EQ(std::set<std::string>(created.begin(), created.end()), expectedPile);
            }
            // Each seat's tiles in its hand.
            for (int seat = 1; seat < kSeats; ++seat) {
                EXPECT_EQ(
                    static_cast<int>(
                        withPrefix(shown, "showComputerTile:" + std::to_string(seat) + ":").size()),
                    read->table.table.handSize[seat]);
            }
            for (int slot = 1; slot <= kTilesPerHand; ++slot) {
                const Tile& tile = read->table.table.hands[kHuman][slot];
                EXPECT_EQ(withPrefix(shown, "showHumanTile:" + std::to_string(slot) + ":").size(),
                          tile.empty() ? 0u : 1u);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, SavedMatchRoundTrip, ::testing::ValuesIn(kRules),
                         [](const ::testing::TestParamInfo<Rules>& info) {
                             return "rules" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace lajota::testing
