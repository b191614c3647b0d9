// Reading a saved match takes back only what a game could have written: a text
// that is cut off, malformed, of another version or describing an impossible
// table is refused with a reason, and never gives a state a game cannot go on from.

#include "engine/saved_match_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/run_table.h"
#include "engine/saved_match_check.h"
#include "tests/support/played_match.h"

namespace lajota::testing {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string textOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

bool hasKey(const std::string& line, const std::string& key) {
    return line == key || line.compare(0, key.size() + 1, key + " ") == 0;
}

std::vector<std::string> wordsOf(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::string joined(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) line += (line.empty() ? "" : " ") + word;
    return line;
}

// The words of the line of `key` (the key first).
std::vector<std::string> wordsAt(const std::string& text, const std::string& key) {
    for (const std::string& line : linesOf(text)) {
        if (hasKey(line, key)) return wordsOf(line);
    }
    ADD_FAILURE() << "no line " << key;
    return {};
}

// The text with the line of `key` replaced by `line`.
std::string withLine(const std::string& text, const std::string& key, const std::string& line) {
    std::vector<std::string> lines = linesOf(text);
    for (std::string& each : lines) {
        if (hasKey(each, key)) {
            each = line;
            return textOf(lines);
        }
    }
    ADD_FAILURE() << "no line " << key;
    return text;
}

// The text with word `index` (0 is the key) of the line of `key` replaced.
std::string withWord(const std::string& text, const std::string& key, std::size_t index,
                     const std::string& word) {
    std::vector<std::string> words = wordsAt(text, key);
    if (index >= words.size()) {
        ADD_FAILURE() << key << " has no word " << index;
        return text;
    }
    words[index] = word;
    return withLine(text, key, joined(words));
}

// Texts of a seeded game at restore points of each kind.
struct Samples {
    std::string picking;  // a computer seat has picked, the human has picked two
    std::string playing;  // three or more tiles on the table, the human can play
    std::string passing;  // the human can only pass
    std::string between;  // a hand has just been settled
};

Samples samplesOfSeededGames() {
    Samples samples;
    for (std::uint32_t seed = 1; seed < 200; ++seed) {
        MatchesBoard board(1);
        SeededRandom random(seed);
        Game game(board, random);
        // Texts of version 1, the whole table.
        RestorePointProbe probe(board);
        probe.withHistory = false;
        SeededHuman human(seed);
        game.addListener(board);
        game.addListener(probe);
        driven(game, game.start());
        if (!playToTheEnd(game, human)) continue;
        for (const RestorePoint& point : probe.points) {
            const SavedMatchState& s = point.state;
            const std::string text = savedMatchText(s);
            const auto& t = s.table.table;
            if (s.phase == SavedPhase::HumanPicking && s.table.humanPicks == 2 &&
                s.table.pickingOrder[0] != kHuman) {
                samples.picking = text;
            }
            if (s.phase == SavedPhase::HumanToPlay && t.tilesOnTable >= 3 && t.tilesAtA > 0 &&
                !s.passOffered && samples.playing.empty()) {
                samples.playing = text;
            }
            if (s.phase == SavedPhase::HumanToPlay && s.passOffered) samples.passing = text;
            if (s.phase == SavedPhase::BetweenHands) samples.between = text;
        }
        if (!samples.picking.empty() && !samples.playing.empty() && !samples.passing.empty() &&
            !samples.between.empty()) {
            break;
        }
    }
    return samples;
}

class SavedMatchText : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_samples = new Samples(samplesOfSeededGames()); }
    static void TearDownTestSuite() {
        delete s_samples;
        s_samples = nullptr;
    }
    static const Samples& samples() { return *s_samples; }

    static std::string refusal(const std::string& text) {
        std::string error;
        const std::optional<SavedMatchState> state = readSavedMatchText(text, error);
        if (state) return "(read)";
        return error.empty() ? "(refused without a reason)" : error;
    }

private:
    static inline Samples* s_samples = nullptr;
};

TEST_F(SavedMatchText, SamplesOfEveryKindAreRead) {
    for (const std::string* text :
         {&samples().picking, &samples().playing, &samples().passing, &samples().between}) {
        ASSERT_FALSE(text->empty());
        EXPECT_EQ(refusal(*text), "(read)") << *text;
    }
}

struct Damage {
    const char* name;
    std::string Samples::*sample;
    std::function<std::string(const std::string&)> damage;
    const char* reason;  // a part of the error
};

// A tile the sample's table shows, the smaller pip first, and a value no
// table tile shows.
std::string someTableTile(const std::string& text) {
    return Tile::fromCode(wordsAt(text, "tile 1")[5]).canonical().code();
}

std::string valueNotOnTable(const std::string& text) {
    const int laid = std::stoi(wordsAt(text, "table")[1]);
    for (char value = '0'; value <= '6'; ++value) {
        bool shown = false;
        for (int i = 1; i <= laid; ++i) {
            shown = shown ||
                    wordsAt(text, "tile " + std::to_string(i))[5].find(value) != std::string::npos;
        }
        if (!shown) return std::string(1, value);
    }
    ADD_FAILURE() << "every value is on the table";
    return "0";
}

// The text with the first computer tile that is not a double turned over.
std::string withComputerTileTurned(const std::string& text) {
    const std::vector<std::string> hand = wordsAt(text, "hand-1");
    for (std::size_t i = 1; i < hand.size(); ++i) {
        const std::string& code = hand[i];
        if (code != "--" && code[0] != code[1]) {
            return withWord(text, "hand-1", i, std::string{code[1], code[0]});
        }
    }
    ADD_FAILURE() << "no tile to turn over";
    return text;
}

// clang-format off
const Damage kDamages[] = {
    {"another heading", &Samples::playing,
     [](const std::string& t) { return withLine(t, "lajota saved match", "lajota saved game"); },
     "line 1: expected 'lajota saved match'"},
    {"a later version", &Samples::playing,
     [](const std::string& t) { return withLine(t, "version", "version 3"); },
     "line 2: format version 3 is not known; this program reads versions 1 to 2"},
    {"no version number", &Samples::playing,
     [](const std::string& t) { return withLine(t, "version", "version one"); },
     "'one' is not a version number"},
    {"a line missing", &Samples::playing,
     [](const std::string& t) { return withLine(t, "scores", "hands-played 0"); },
     "expected 'scores'"},
    {"a line twice", &Samples::playing,
     [](const std::string& t) { return withLine(t, "first-hand", joined(wordsAt(t, "opener"))); },
     "expected 'first-hand'"},
    {"an unknown phase", &Samples::playing,
     [](const std::string& t) { return withLine(t, "phase", "phase dealing"); },
     "'dealing' is not a phase"},
    {"a value too many", &Samples::playing,
     [](const std::string& t) { return withLine(t, "hands-played", "hands-played 1 2"); },
     "more values than expected"},
    {"a value missing", &Samples::playing,
     [](const std::string& t) { return withLine(t, "ends", "ends 3"); },
     "a value is missing"},
    {"not a tile", &Samples::playing,
     [](const std::string& t) { return withWord(t, "hand-1", 1, "7x"); },
     "'7x' is not a tile"},
    {"a seat out of range", &Samples::playing,
     [](const std::string& t) { return withLine(t, "to-move", "to-move 4"); },
     "'4' is not a whole number from 0 to 3"},
    {"a speed out of range", &Samples::playing,
     [](const std::string& t) { return withWord(t, "preferences", 1, "0"); },
     "from 5 to 25"},
    {"a bad escape in a name", &Samples::playing,
     [](const std::string& t) { return withLine(t, "names", R"(names "a\qb" "b" "c" "d")"); },
     "a bad escape in a name"},
    {"a name not closed", &Samples::playing,
     [](const std::string& t) { return withLine(t, "names", R"(names "a" "b" "c" "d)"); },
     "a name is not closed"},
    {"no place on the table", &Samples::playing,
     [](const std::string& t) { return withWord(t, "tile 2", 2, "inf"); },
     "'inf' is not a place on the table"},
    {"a chain end without direction", &Samples::playing,
     [](const std::string& t) { return withWord(t, "chain-a", 4, "0"); },
     "'0' is not a whole number from 1 to 4"},
    {"a chain end away from the table tiles", &Samples::playing,
     [](const std::string& t) { return withWord(t, "chain-a", 2, std::to_string(std::stoi(wordsAt(t, "chain-a")[2]) + 1)); },
     "a chain end lies where no table tile is"},
    {"a pass memory of no pip", &Samples::playing,
     [](const std::string& t) { return withWord(t, "lacks", 1, "128"); },
     "'128' is not a whole number from 0 to 127"},
    {"the random state missing", &Samples::playing,
     [](const std::string& t) { return withLine(t, "random", "random"); },
     "a value is missing"},
    {"a random state cut short", &Samples::playing,
     [](const std::string& t) { return withLine(t, "random", "random 1 2 3"); },
     "the random source's state is not one the seeded generator wrote"},
    {"text after the end", &Samples::playing,
     [](const std::string& t) { return t + "more\n"; },
     "text after the end"},
    {"the last line cut", &Samples::playing,
     [](const std::string& t) { return t.substr(0, t.size() - 1); },
     "the last line does not end"},
    {"table tiles out of order", &Samples::playing,
     [](const std::string& t) { return withWord(t, "tile 2", 1, "3"); },
     "table tile 2 is out of order"},
    {"a tile in a hand and on the table", &Samples::playing,
     [](const std::string& t) { return withWord(t, "hand-1", 1, someTableTile(t)); },
     "a tile is missing or in two places"},
    {"a gap in a hand", &Samples::playing,
     [](const std::string& t) { return withWord(t, "hand-0", 1, "--"); },
     "a hand has a gap"},
    {"a computer tile turned over", &Samples::playing, withComputerTileTurned,
     "a computer tile is turned over"},
    {"end counts that do not add up", &Samples::playing,
     [](const std::string& t) { return withWord(t, "tiles-at", 1, std::to_string(std::stoi(wordsAt(t, "tiles-at")[1]) + 1)); },
     "the tiles at the two ends do not add up to the table"},
    {"a pile tile twice", &Samples::playing,
     [](const std::string& t) { return withWord(t, "pile", 2, wordsAt(t, "pile")[1]); },
     "twice"},
    {"nobody laid a table tile", &Samples::playing,
     [](const std::string& t) {
         std::vector<std::string> laidBy = wordsAt(t, "laid-by");
         for (std::size_t i = 1; i < laidBy.size(); ++i) {
             if (laidBy[i] != "-1") { laidBy[i] = "-1"; break; }
         }
         return withLine(t, "laid-by", joined(laidBy));
     },
     "who laid a table tile is not known"},
    {"an open end no tile shows", &Samples::playing,
     [](const std::string& t) { return withWord(t, "ends", 1, valueNotOnTable(t)); },
     "an open end shows a value no table tile has"},
    {"not the human's turn", &Samples::playing,
     [](const std::string& t) { return withLine(t, "to-move", "to-move 2"); },
     "it is not the human's turn"},
    {"a drop still handled", &Samples::playing,
     [](const std::string& t) { return withWord(t, "human-input", 1, "1"); },
     "a drop is still being handled"},
    {"the pass offered to a human who can play", &Samples::playing,
     [](const std::string& t) { return withWord(t, "commands", 2, "1"); },
     "the pass is offered to a human who can play"},
    {"a human who can neither play nor pass", &Samples::passing,
     [](const std::string& t) { return withWord(t, "commands", 2, "0"); },
     "the human can neither play nor pass"},
    {"a picked tile still in the pile", &Samples::picking,
     [](const std::string& t) {
         std::string taken = wordsAt(t, "pile-taken")[1];
         taken[taken.find('1')] = '0';
         return withLine(t, "pile-taken", "pile-taken " + taken);
     },
     "is taken but not in a hand, or the other way round"},
    {"too many picks", &Samples::picking,
     [](const std::string& t) { return withLine(t, "human-picks", "human-picks 3"); },
     "holds the wrong number of tiles for the deal"},
    {"a picking order that skips a seat", &Samples::picking,
     [](const std::string& t) {
         std::vector<std::string> order = wordsAt(t, "picking-order");
         std::swap(order[2], order[3]);
         return withLine(t, "picking-order", joined(order));
     },
     "the picking order does not go round the table"},
    {"the pass offered between hands", &Samples::between,
     [](const std::string& t) { return withWord(t, "commands", 2, "1"); },
     "the pass is offered between hands"},
};
// clang-format on

TEST_F(SavedMatchText, DamagedTextsAreRefusedWithTheirReason) {
    for (const Damage& damage : kDamages) {
        const std::string& sample = samples().*damage.sample;
        ASSERT_FALSE(sample.empty()) << damage.name;
        const std::string damaged = damage.damage(sample);
        ASSERT_NE(damaged, sample) << damage.name;
        const std::string reason = refusal(damaged);
        EXPECT_NE(reason, "(read)") << damage.name;
        EXPECT_NE(reason.find(damage.reason), std::string::npos) << damage.name << ": " << reason;
    }
}

TEST_F(SavedMatchText, EveryTextCutShortIsRefused) {
    const std::vector<std::string> lines = linesOf(samples().playing);
    for (std::size_t kept = 0; kept < lines.size(); ++kept) {
        const std::string cut = textOf(std::vector<std::string>(
            lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(kept)));
        EXPECT_NE(refusal(cut).find("the text ends before"), std::string::npos) << kept << " lines";
    }
}

// A board that ends the program at the first new-game window.
class QuittingBoard final : public NullBoard {
public:
    std::optional<NewGameChoice> newGameWindow(const SettingsValues& current, bool) override {
        return NewGameChoice{NewGameAnswer::Quit, current};
    }
};

// Every single character changed: the text is refused with a reason, or it is
// a table a restored game plays on from to the end of its match.
TEST_F(SavedMatchText, AnyCharacterChangedIsRefusedOrPlaysOn) {
    const std::string& text = samples().playing;
    const std::size_t randomLine = text.find("\nrandom ");
    ASSERT_NE(randomLine, std::string::npos);
    int refused = 0;
    int playedOn = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Of the long random state, a sample.
        if (at > randomLine + 8 && at < text.size() - 6 && at % 97 != 0) continue;
        for (const char replacement : {'0', '7', '-', ' ', 'x', '"', '\n'}) {
            if (text[at] == replacement) continue;
            std::string changed = text;
            changed[at] = replacement;
            std::string error;
            const std::optional<SavedMatchState> state = readSavedMatchText(changed, error);
            if (!state) {
                EXPECT_FALSE(error.empty()) << "at " << at;
                ++refused;
                continue;
            }
            EXPECT_EQ(savedMatchProblem(*state), "") << "at " << at;
            QuittingBoard board;
            SeededRandom random(1);
            Game game(board, random);
            ASSERT_TRUE(game.restore(*state, error)) << "at " << at << ": " << error;
            game.showRestoredTable();
            if (game.phase() == Phase::BetweenHands) {
                ASSERT_TRUE(driven(game, game.goOn()));
            }
            SeededHuman human(static_cast<std::uint32_t>(at));
            EXPECT_TRUE(playToTheEnd(game, human)) << "at " << at;
            ++playedOn;
        }
    }
    EXPECT_GT(refused, 1000);
    EXPECT_GT(playedOn, 50);
}

}  // namespace
}  // namespace lajota::testing
