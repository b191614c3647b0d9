// The board's player: calls run in the order they come, those after a pause
// wait in line until it ends on the timer, a skip ends the waits at once, and
// a closing program stops the show with nothing left to run.

#include "ui/board_player.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTest>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/preferences.h"
#include "ui/animation_skip.h"
#include "ui/window_closing.h"

using namespace lajota;

namespace {

void waitUntilIdle(const BoardPlayer& player) {
    const QDeadlineTimer deadline(10000);
    while (!player.idle() && !deadline.hasExpired()) QTest::qWait(1);
}

}  // namespace

class BoardPlayerTest : public QObject {
    Q_OBJECT

    Preferences m_preferences;
    WindowClosing m_closing;
    AnimationSkip m_skip;
    std::vector<std::string> m_shown;

    // What the board plays: a call, or a pause between two marks.
    Playback pauseBetween(BoardPlayer& player, std::string before, int ms, std::string after) {
        m_shown.push_back(before);
        co_await player.pause(ms);
        m_shown.push_back(after);
    }
    void call(BoardPlayer& player, const std::string& what) {
        if (player.mustQueue()) {
            player.later([this, what] { m_shown.push_back(what); });
        } else {
            m_shown.push_back(what);
        }
    }

private slots:
    void init() { m_shown.clear(); }

    // The game's calls return at once; the show plays them in their order, the
    // pause on the timer, and tells once when it has played out.
    void callsAfterAPauseWaitInLine() {
        BoardPlayer player(m_preferences, m_closing, m_skip);
        int playedOut = 0;
        player.setPlayedOutHandler([&] { ++playedOut; });
        call(player, "a");
        QVERIFY(player.idle());
        QElapsedTimer clock;
        clock.start();
        player.play(pauseBetween(player, "b", 60, "c"));
        call(player, "d");
        player.play(pauseBetween(player, "e", 30, "f"));
        call(player, "g");
        // Nothing after the first pause has run: the caller went on meanwhile.
        QCOMPARE(m_shown, (std::vector<std::string>{"a", "b"}));
        QVERIFY(!player.idle());
        QVERIFY(player.mustQueue());
        waitUntilIdle(player);
        QCOMPARE(m_shown, (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g"}));
        QVERIFY(clock.elapsed() >= 85);
        QCOMPARE(playedOut, 1);
    }

    // While a skip is under way the pauses end at once, in the same order.
    void aSkipEndsThePausesAtOnce() {
        BoardPlayer player(m_preferences, m_closing, m_skip);
        m_skip.enterTable();
        QVERIFY(m_skip.request());
        player.play(pauseBetween(player, "b", 5000, "c"));
        call(player, "d");
        QCOMPARE(m_shown, (std::vector<std::string>{"b", "c", "d"}));
        QVERIFY(player.idle());
        m_skip.leaveTable();
    }

    // The program closing stops the show: the calls in line are dropped, and a
    // modal window closed with the program unwinds no further than the player.
    void closingStopsTheShow() {
        WindowClosing closing;
        BoardPlayer player(m_preferences, closing, m_skip);
        player.play(pauseBetween(player, "b", 50, "c"));
        player.later([] { throw ProgramClosing{}; });
        call(player, "d");
        // The throwing call stops the show; what came after it is dropped.
        QTest::qWait(120);
        QCOMPARE(m_shown, (std::vector<std::string>{"b", "c"}));

        BoardPlayer second(m_preferences, closing, m_skip);
        m_shown.clear();
        second.play(pauseBetween(second, "x", 50, "y"));
        second.later([this] { m_shown.push_back("z"); });
        closing.start();
        closing.announce();
        QTest::qWait(120);
        QCOMPARE(m_shown, (std::vector<std::string>{"x"}));
        second.later([this] { m_shown.push_back("late"); });
        QTest::qWait(10);
        QCOMPARE(m_shown, (std::vector<std::string>{"x"}));
    }
};

QTEST_MAIN(BoardPlayerTest)
#include "board_player_test.moc"
