#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <ostream>
#include <vector>

#include "store/game_database.h"

// Readable test failures for texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace lajota::store {

// Readable test failures for the store's values.
inline void PrintTo(const WinTally& tally, std::ostream* out) {
    *out << tally.won << " won of " << tally.played;
}

inline void PrintTo(OpenOutcome outcome, std::ostream* out) {
    switch (outcome) {
        case OpenOutcome::Ok:
            *out << "Ok";
            return;
        case OpenOutcome::Recovered:
            *out << "Recovered";
            return;
        case OpenOutcome::Kept:
            *out << "Kept";
            return;
        case OpenOutcome::Unavailable:
            *out << "Unavailable";
            return;
    }
}

}  // namespace lajota::store

namespace lajota::store::testing {

// Each test gets a fresh folder for its database.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString folder() const { return m_dir.path(); }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString databaseFile() const { return path(QStringLiteral("lajota.sqlite")); }
    // The names in the folder, sorted.
    QStringList folderEntries() const;

    static void writeFile(const QString& file, const QByteArray& bytes);
    static QByteArray readFile(const QString& file);

private:
    QTemporaryDir m_dir;
};

// A fixed moment, so that every recorded time is known.
QDateTime firstMoment();

MatchRules rulesFor(int mode, int scoringRule);
SeatNames seatsFor(const QString& human);
MatchRow matchStart(const QString& human, int mode, int scoringRule, const QDateTime& at);

// A hand as the statistics see it.
struct PlayedHand {
    HandEnding ending;
    int winnerSeat;
    int points;
};

// A match to record, hand by hand.
struct PlayedMatch {
    enum class End { HumanSide, OtherSide, Unfinished };

    QString human;
    int mode;
    int scoringRule;
    End end;
    std::vector<PlayedHand> hands;
};

// Records the match as the game does: its start, each hand, then its end
// (unless unfinished), each step a minute after the one before, moving `clock`
// on. The scores add up the hands' points, for both partners in pairs. Returns
// the match key.
qint64 play(GameDatabase& database, const PlayedMatch& match, QDateTime& clock);

}  // namespace lajota::store::testing
