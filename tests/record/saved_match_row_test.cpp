// The saved match's row: the summary the new-game window shows beside the
// state's text, and the state read back from it.

#include "record/saved_match_row.h"

#include <gtest/gtest.h>

#include "engine/run_table.h"
#include "engine/saved_match_text.h"
#include "tests/record/recorded_table.h"

namespace lajota::record::testing {
namespace {

class SavedMatchRowTest : public RecordedTable {
protected:
    // The state of a seeded match when the human is to play in its second hand.
    SavedMatchState midMatch() {
        Game& played = newGame(pairsByPips("Zé"), 53);
        SeededHuman human(8);
        EXPECT_TRUE(driven(played, played.start()));
        while (!(played.state().handsPlayed >= 1 && played.phase() == Phase::HumanToPlay)) {
            if (!human.act(played)) {
                ADD_FAILURE() << "the human could not act";
                break;
            }
        }
        return played.savedState().value_or(SavedMatchState{});
    }
};

TEST_F(SavedMatchRowTest, TheRowShowsTheMatchAndHoldsItsText) {
    const SavedMatchState state = midMatch();
    const QDateTime at(QDate(2024, 6, 2), QTime(9, 30), Qt::UTC);
    const store::SavedMatch row = savedMatchRow(state, 42, at);
    EXPECT_EQ(row.formatVersion, kSavedMatchFormatVersion);
    EXPECT_EQ(row.savedAt, at);
    EXPECT_EQ(row.matchId, 42);
    EXPECT_EQ(row.humanName, QStringLiteral("Zé"));
    EXPECT_EQ(row.rules, (store::MatchRules{2, 2, 3, 60, false, true}));
    EXPECT_EQ(row.seatNames,
              (store::SeatNames{QStringLiteral("Zé"), QStringLiteral("Oraldo"),
                                QStringLiteral("Lirena"), QStringLiteral("Ceniro")}));
    EXPECT_EQ(row.scores, (store::SeatScores{state.table.scores[0], state.table.scores[1],
                                             state.table.scores[2], state.table.scores[3]}));
    EXPECT_GT(row.scores[0] + row.scores[1], 0);
    EXPECT_EQ(row.state.toStdString(), savedMatchText(state));

    std::string error;
    EXPECT_EQ(stateOfRow(row, error), state) << error;
    // And through the database.
    ASSERT_TRUE(database->saveMatch(row));
    const std::optional<store::SavedMatch> loaded = database->loadSavedMatch();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(stateOfRow(*loaded, error), state) << error;
}

TEST_F(SavedMatchRowTest, ARowOfAnotherVersionOrADamagedTextIsNotRead) {
    const store::SavedMatch row = savedMatchRow(midMatch(), 42, QDateTime::currentDateTimeUtc());
    const struct {
        const char* name;
        std::function<void(store::SavedMatch&)> damage;
        const char* reason;
    } damages[] = {
        {"a later version", [](store::SavedMatch& r) { r.formatVersion = 3; },
         "the saved match is of format version 3; this program reads versions 1 to 2"},
        {"an empty state", [](store::SavedMatch& r) { r.state.clear(); },
         "line 1: the text ends before 'lajota saved match'"},
        {"the text cut in half", [](store::SavedMatch& r) { r.state.truncate(r.state.size() / 2); },
         "the last line does not end"},
        {"another program's text", [](store::SavedMatch& r) { r.state = "{\"ev\":\"deal\"}\n"; },
         "line 1: expected 'lajota saved match'"},
    };
    for (const auto& damage : damages) {
        store::SavedMatch damaged = row;
        damage.damage(damaged);
        std::string error;
        EXPECT_FALSE(stateOfRow(damaged, error).has_value()) << damage.name;
        EXPECT_NE(error.find(damage.reason), std::string::npos) << damage.name << ": " << error;
    }
}

}  // namespace
}  // namespace lajota::record::testing
