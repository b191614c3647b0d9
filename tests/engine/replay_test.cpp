// A saved match of version 2 is the start of the deal and the actions since,
// and it comes back by replay: closed just after the human's move, the match
// goes on with the same replies; a text whose values are out of range or whose
// actions the rules do not take is refused, with nothing changed; the levels
// come back with the match and the player's preferences stay his.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/run_table.h"
#include "engine/saved_match_text.h"
#include "tests/support/played_match.h"

namespace lajota::testing {
namespace {

SettingsValues rulesOf(int tipoInicio) {
    SettingsValues settings;
    settings.TipoInicio = tipoInicio;
    settings.PontosLimit = 6;
    return settings;
}

// One uninterrupted match, every restore point kept.
struct Straight {
    MatchesBoard board{1};
    SeededRandom random;
    Game game;
    RestorePointProbe probe{board};
    SeededHuman human;

    Straight(const SettingsValues& settings, std::uint32_t seed)
        : random(seed), game(board, random, settings), human(seed + 1) {
        game.addListener(board);
        game.addListener(probe);
        game.setSamplingOptions(SamplingOptions{20});
        EXPECT_TRUE(driven(game, game.start()));
        EXPECT_TRUE(playToTheEnd(game, human));
    }

    // The first restore point that `wanted` picks.
    const RestorePoint* first(const std::function<bool(const SavedMatchState&)>& wanted) const {
        for (const RestorePoint& point : probe.points) {
            if (wanted(point.state)) return &point;
        }
        return nullptr;
    }
};

TEST(Replay, ClosedJustAfterHisMoveTheMatchGoesOnWithTheSameReplies) {
    for (const int tipoInicio : {1, 2, 3}) {
        SCOPED_TRACE(tipoInicio);
        const Straight straight(rulesOf(tipoInicio), 40u + static_cast<std::uint32_t>(tipoInicio));
        // After a play of his that a computer seat answers.
        const RestorePoint* point = straight.first([](const SavedMatchState& s) {
            return s.phase == SavedPhase::TableToAct && !s.actions.empty() &&
                   s.actions.back().kind == ActionKind::Play && s.table.table.tilesOnTable >= 3;
        });
        ASSERT_NE(point, nullptr);
        std::string error;
        const std::optional<SavedMatchState> read =
            readSavedMatchText(savedMatchText(point->state), error);
        ASSERT_TRUE(read.has_value()) << error;
        EXPECT_EQ(*read, point->state);

        MatchesBoard board(1);
        SeededRandom otherRandom(999);
        Game restored(board, otherRandom);
        restored.addListener(board);
        restored.setSamplingOptions(SamplingOptions{20});
        ASSERT_TRUE(restored.restore(*read, error)) << error;
        // His tile is on the table; the computers are to answer.
        EXPECT_EQ(restored.position().tilesOnTable, point->state.table.table.tilesOnTable);
        EXPECT_TRUE(restored.needsAdvancing());
        const std::size_t from = board.calls.size();
        runUntilHumanOrEnd(restored);
        // Until the human acts again, the calls are those of the straight game.
        const std::vector<std::string> expected(
            straight.board.calls.begin() + static_cast<std::ptrdiff_t>(point->calls),
            straight.board.calls.end());
        const std::vector<std::string> got(board.calls.begin() + static_cast<std::ptrdiff_t>(from),
                                           board.calls.end());
        ASSERT_LE(got.size(), expected.size());
        EXPECT_TRUE(std::equal(got.begin(), got.end(), expected.begin()));
        EXPECT_GT(got.size(), 5u);
    }
}

// The text with the line starting with `key` (and a space) changed by `edit`.
std::string withLine(const std::string& text, const std::string& key,
                     const std::function<std::string(const std::string&)>& edit) {
    std::string out;
    std::size_t at = 0;
    bool changed = false;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        std::string line = text.substr(at, end - at);
        if (!changed && line.compare(0, key.size() + 1, key + " ") == 0) {
            line = edit(line);
            changed = true;
        }
        out += line + "\n";
        at = end + 1;
    }
    return out;
}

std::string replaced(const std::string& line, const std::string& from, const std::string& to) {
    const std::size_t at = line.find(from);
    return at == std::string::npos ? line : line.substr(0, at) + to + line.substr(at + from.size());
}

TEST(Replay, TextsThatNoPlayReachesAreRefusedWithNothingChanged) {
    const Straight straight(rulesOf(1), 52);
    // During a later deal, when the winner of the last hand picked first.
    const RestorePoint* picking = straight.first([](const SavedMatchState& s) {
        return s.phase == SavedPhase::HumanPicking && s.start.opener && *s.start.opener != kHuman &&
               s.start.handsPlayed >= 1 && s.table.humanPicks >= 2;
    });
    ASSERT_NE(picking, nullptr);
    const std::string text = savedMatchText(picking->state);
    const std::string opener = std::to_string(*picking->state.start.opener);
    struct Case {
        const char* name;
        std::function<std::string(const std::string&)> damage;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"the opener changed during the deal",
         [&](const std::string& t) {
             return withLine(t, "opener", [](const std::string&) { return "opener 0"; });
         },
         "cannot be taken"},
        {"a pass while the human picks",
         [](const std::string& t) {
             std::string more = withLine(t, "actions", [](const std::string& l) {
                 return "actions " + std::to_string(std::stoi(l.substr(8)) + 1);
             });
             return more.substr(0, more.size() - 4) + "a pass\nend\n";
         },
         "cannot be taken"},
        {"a points limit of 1,000,000",
         [](const std::string& t) {
             return withLine(t, "settings", [](const std::string& l) {
                 return replaced(l, "1 1 1 6 ", "1 1 1 1000000 ");
             });
         },
         "PontosLimit is out of the range"},
        {"a name of 13 characters",
         [](const std::string& t) {
             return withLine(t, "names", [](const std::string& l) {
                 return replaced(l, "\"Jogador\"", "\"Jogador Silva\"");
             });
         },
         "longer than 12 characters"},
        {"a score at the limit in the middle of a match",
         [](const std::string& t) {
             return withLine(t, "scores", [](const std::string&) { return "scores 6 0 0 0"; });
         },
         "out of the range of a match in progress"},
        {"another level than the match's",
         [](const std::string& t) {
             return withLine(t, "levels", [](const std::string&) { return "levels 3 2 2 0"; });
         },
         "not one the game makes"},
    };
    for (const Case& c : cases) {
        const std::string damaged = c.damage(text);
        ASSERT_NE(damaged, text) << c.name;
        std::string error;
        EXPECT_FALSE(readSavedMatchText(damaged, error).has_value()) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }

    // The same refusals from the states themselves, with the game left as it was.
    const auto refusedState = [&](const std::function<void(SavedMatchState&)>& edit) {
        SavedMatchState state = picking->state;
        edit(state);
        NullBoard board;
        SeededRandom random(5);
        const std::string before = random.saveState();
        Game game(board, random);
        std::string error;
        const bool restored = game.restore(state, error);
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(game.phase(), Phase::NotStarted);
        EXPECT_EQ(random.saveState(), before);
        return !restored;
    };
    EXPECT_TRUE(refusedState([&](SavedMatchState& s) {
        s.start.opener = (*s.start.opener + 1) % kSeats;
    })) << "opener";
    EXPECT_TRUE(refusedState([](SavedMatchState& s) {
        s.actions.push_back(RecordedAction{ActionKind::Pass});
    })) << "a pass while picking";
    EXPECT_TRUE(refusedState([](SavedMatchState& s) {
        // A pick of a position a computer seat already took.
        for (RecordedAction& a : s.actions) {
            if (a.kind == ActionKind::Pick) {
                int taken = 1;
                while (
                    !s.table.pileTaken[taken] ||
                    std::any_of(s.actions.begin(), s.actions.end(), [&](const RecordedAction& b) {
                        return b.kind == ActionKind::Pick && b.slot == taken;
                    })) {
                    ++taken;
                }
                a.slot = static_cast<std::int8_t>(taken);
                break;
            }
        }
    })) << "a taken pile position";
    EXPECT_TRUE(refusedState([](SavedMatchState& s) { s.start.settings.PontosLimit = 1'000'000; }))
        << "limit";
    EXPECT_TRUE(refusedState([](SavedMatchState& s) { s.start.names[0] = "Jogador Silva"; }))
        << "name";
    EXPECT_TRUE(refusedState([](SavedMatchState& s) { s.start.scores[1] = 6; })) << "score";
}

TEST(Replay, AComputersMoveThatIsNotItsOwnIsRefused) {
    SettingsValues settings = rulesOf(1);
    settings.NivelComputador = 2;  // the ladder decides every move at once
    const Straight straight(settings, 61);
    const RestorePoint* point = straight.first([](const SavedMatchState& s) {
        int computerMoves = 0;
        for (const RecordedAction& a : s.actions) computerMoves += a.kind == ActionKind::Computer;
        return computerMoves >= 4 && s.phase == SavedPhase::HumanToPlay;
    });
    ASSERT_NE(point, nullptr);
    int changed = 0;
    for (std::size_t i = 0; i < point->state.actions.size(); ++i) {
        if (point->state.actions[i].kind != ActionKind::Computer) continue;
        SavedMatchState state = point->state;
        RecordedAction& move = state.actions[i];
        move.side = move.side == Side::A ? Side::B : Side::A;
        std::string error;
        EXPECT_FALSE(replaySavedMatch(state, error).has_value()) << "action " << i;
        EXPECT_NE(error.find("cannot be taken"), std::string::npos) << error;
        ++changed;
    }
    EXPECT_GE(changed, 4);
}

TEST(Replay, TheLevelsComeBackWithTheMatchAndThePreferencesStay) {
    for (const int level : {1, 3}) {
        SettingsValues settings = rulesOf(1);
        settings.NivelComputador = level;
        const Straight straight(settings, 70u + static_cast<std::uint32_t>(level));
        const RestorePoint* point = straight.first([](const SavedMatchState& s) {
            return s.phase == SavedPhase::HumanToPlay && s.start.handsPlayed >= 1;
        });
        ASSERT_NE(point, nullptr);
        std::string error;
        const std::optional<SavedMatchState> read =
            readSavedMatchText(savedMatchText(point->state), error);
        ASSERT_TRUE(read.has_value()) << error;
        SettingsValues own;
        own.NivelComputador = 2;
        own.Veloc = 7;
        own.Pedrax = 1;
        own.TocarSom = false;
        own.JogoRapido = true;
        NullBoard board;
        SeededRandom random(1);
        Game restored(board, random, own);
        ASSERT_TRUE(restored.restore(*read, error)) << error;
        for (int seat = 1; seat < kSeats; ++seat) {
            EXPECT_EQ(restored.seatLevel(seat), levelOfSetting(level)) << level;
        }
        EXPECT_EQ(restored.settings().NivelComputador, level);
        EXPECT_EQ(restored.settings().Veloc, 7);
        EXPECT_EQ(restored.settings().Pedrax, 1);
        EXPECT_FALSE(restored.settings().TocarSom);
        EXPECT_TRUE(restored.settings().JogoRapido);
    }
}

}  // namespace
}  // namespace lajota::testing
