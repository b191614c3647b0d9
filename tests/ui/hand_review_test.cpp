// "Rever a mão": the steps shown against the table as it was played, the
// ratings on worker threads, closing in mid-work, and the windows it opens from.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <algorithm>

#include "engine/layout.h"
#include "tests/ui/seeded_hands.h"
#include "tests/ui/window_test_support.h"
#include "texts/review_texts.h"
#include "ui/dialogs/end_of_match_window.h"
#include "ui/dialogs/match_score_sheet.h"
#include "ui/match_hands.h"
#include "ui/review/hand_review_window.h"
#include "ui/review/review_opening.h"
#include "ui/review/review_table.h"

namespace lajota {
namespace {

using testing::PlayedHand;
using testing::seededHands;
using Shown = ReviewTable::ShownTile;

// The tiles the table had in each hand, slot by slot, at their slots.
std::array<std::vector<Shown>, kSeats> handsOf(const GameState& state) {
    std::array<std::vector<Shown>, kSeats> hands;
    for (int seat = 0; seat < kSeats; ++seat) {
        for (int slot = 1; slot <= kTilesPerHand; ++slot) {
            const Tile& tile = state.table.hands[seat][slot];
            if (!tile.empty())
                hands[seat].push_back({tile, QPointF(layout::handSlotLeft(seat, slot),
                                                     layout::handSlotTop(seat, slot))});
        }
    }
    return hands;
}

// The chain as the table laid it, the opening tile first.
std::vector<Shown> chainOf(const GameState& state) {
    std::vector<Shown> chain;
    for (int i = 1; i <= state.table.tilesOnTable; ++i)
        chain.push_back(
            {state.tableTiles[i], QPointF(state.placements[i].left, state.placements[i].top)});
    return chain;
}

void pressKey(HandReviewWindow& window, Qt::Key key) {
    QTest::keyClick(&window, key);
}

// The threads of this process that carry the main thread's name: those it
// started itself, not Qt's own, which name theirs.
int threadsOfProcess() {
    const auto nameOf = [](const QString& task) {
        QFile file(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray main = nameOf(QString::number(QCoreApplication::applicationPid()));
    const QStringList tasks =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return static_cast<int>(std::count_if(
        tasks.begin(), tasks.end(), [&](const QString& task) { return nameOf(task) == main; }));
}

class HandReviewTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        m_hands = seededHands(23, 2);
        QVERIFY(m_hands.size() == 2);
    }

    // Right from the deal steps through every tile laid and pass: the window
    // shows each hand and the chain as the table had them then; Left goes
    // back, End and Home to the end and the deal, and the slider anywhere.
    void stepsThroughTheHandAsTheTableHadIt() {
        for (const PlayedHand& hand : m_hands) {
            HandReviewWindow window(hand.history, nullptr, 1);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QVERIFY(window.replay().valid());
            // The deal, one step per move, and the end.
            QCOMPARE(window.replay().stepCount(), static_cast<int>(hand.tables.size()) + 2);
            QCOMPARE(window.step(), 0);
            QVERIFY(window.table().shownChain().empty());
            const auto expectAt = [&](int move) {
                const GameState& played = hand.tables[static_cast<std::size_t>(move)];
                QCOMPARE(window.step(), move + 1);
                QCOMPARE(window.slider()->value(), move + 1);
                QCOMPARE(window.table().shownChain(), chainOf(played));
                QCOMPARE(window.table().shownHands(), handsOf(played));
            };
            for (int move = 0; move < static_cast<int>(hand.tables.size()); ++move) {
                pressKey(window, Qt::Key_Right);
                expectAt(move);
            }
            pressKey(window, Qt::Key_Left);
            expectAt(static_cast<int>(hand.tables.size()) - 2);
            pressKey(window, Qt::Key_End);
            QCOMPARE(window.step(), window.replay().stepCount() - 1);
            QCOMPARE(window.table().shownChain(), chainOf(hand.tables.back()));
            pressKey(window, Qt::Key_Right);  // nothing after the end
            QCOMPARE(window.step(), window.replay().stepCount() - 1);
            pressKey(window, Qt::Key_Home);
            QCOMPARE(window.step(), 0);
            QVERIFY(window.table().shownChain().empty());
            const int middle = static_cast<int>(hand.tables.size()) / 2;
            window.slider()->setValue(middle + 1);
            expectAt(middle);
            QVERIFY(window.stepLine()->text().contains(
                QStringLiteral("%1 de %2").arg(middle + 2).arg(window.replay().stepCount())));
            pressKey(window, Qt::Key_Escape);
            QVERIFY(!window.isVisible());
        }
    }

    // The ratings come on worker threads, the progress bar goes to its end,
    // and they are the ratings each decision gets on its own: the same hand
    // gives the same review, shown at each decision and summed up.
    void ratingsArriveWithTheProgressBarGoingToItsEnd() {
        const PlayedHand& hand = m_hands.front();
        HandReviewWindow window(hand.history, nullptr, 3);
        QVERIFY(!window.decisions().empty());
        QVERIFY(window.progress()->value() < window.progress()->maximum());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE_WITH_TIMEOUT(window.progress()->value(), window.progress()->maximum(),
                                  120'000);
        QVERIFY(!window.working());
        QCOMPARE(window.progress()->maximum(), static_cast<int>(window.decisions().size()));

        const std::vector<RatedDecision> rated = window.ratings();
        QCOMPARE(rated.size(), window.decisions().size());
        for (std::size_t i = 0; i < rated.size(); ++i) {
            const RatedDecision alone = rateDecision(window.decisions()[i]);
            QCOMPARE(rated[i].step, alone.step);
            QCOMPARE(rated[i].suggested, alone.suggested);
            QCOMPARE(rated[i].cost, alone.cost);
            QCOMPARE(rated[i].rating, alone.rating);
        }
        const ReviewSummary summary = summarize(rated);
        QCOMPARE(window.summaryLine()->text(),
                 QString::fromStdString(reviewSummaryLine(summary.precision, summary.mistakes,
                                                          summary.inaccurate, summary.counted)));
        // At a decision with a choice, its rating is shown.
        const auto chosen = std::find_if(rated.begin(), rated.end(),
                                         [](const RatedDecision& one) { return !one.forced; });
        QVERIFY(chosen != rated.end());
        window.showStep(chosen->step);
        QVERIFY(window.decisionLine()->text().contains(
            QString::fromStdString(moveRatingName(chosen->rating))));

        // Where Difícil would have laid another tile, that tile is framed in
        // the human's hand, and nothing is framed at the other steps.
        int framed = 0;
        for (std::size_t i = 0; i < rated.size(); ++i) {
            const Hand& held = window.decisions()[i].view.ownHand();
            const Tile other = rated[i].suggested.isPass()
                                   ? Tile()
                                   : held[static_cast<std::size_t>(rated[i].suggested.slot)];
            window.showStep(rated[i].step);
            const bool another = !other.empty() && other.canonical() != rated[i].tile.canonical();
            QCOMPARE(!window.table().markedInHand().isEmpty(), another);
            if (!another) continue;
            ++framed;
            const auto& hand = window.table().shownHands()[kHuman];
            const auto at = std::find_if(hand.begin(), hand.end(), [&](const Shown& tile) {
                return tile.tile.canonical() == other.canonical();
            });
            QVERIFY(at != hand.end());
            QVERIFY(window.table().markedInHand().contains(at->at + QPointF(1, 1)));
        }
        QVERIFY(framed > 0);
        window.showStep(0);
        QVERIFY(window.table().markedInHand().isEmpty());
    }

    // Closed while the ratings are being worked out (on so many deals that
    // they cannot end first), the window stops them: no thread of the work
    // outlives it, and no rating cut short is kept.
    void closingInMidWorkLeavesNothingRunning() {
        const int before = threadsOfProcess();
        for (int round = 0; round < 3; ++round) {
            auto window =
                std::make_unique<HandReviewWindow>(m_hands.front().history, nullptr, 2, 50'000'000);
            window->show();
            QTest::qWait(round * 50);
            QVERIFY(window->working());
            QCOMPARE(threadsOfProcess(), before + 2);
            pressKey(*window, Qt::Key_Escape);
            QVERIFY(!window->isVisible());
            const std::vector<RatedDecision> kept = window->ratings();
            QVERIFY(kept.size() < window->decisions().size());
            for (const RatedDecision& rated : kept) QVERIFY(rated.complete);
            window.reset();
            QCOMPARE(threadsOfProcess(), before);
        }
    }

    // The score sheet offers the review of each hand that has its history,
    // and opens the selected one; the end-of-match window opens the last.
    void opensFromTheScoreSheetAndTheEndOfMatchWindow() {
        MatchHands match;
        seededHands(23, 2, &match);
        QCOMPARE(static_cast<int>(match.hands().size()), 2);

        int opened = 0;
        testing::whenModal<HandReviewWindow>(this, [&](HandReviewWindow* review) {
            opened = review->replay().history().handNumber;
            QTest::keyClick(review, Qt::Key_Escape);
        });
        {
            dialogs::MatchScoreSheet sheet(match.hands(), nullptr, reviewOfferFor(match));
            sheet.show();
            QVERIFY(QTest::qWaitForWindowExposed(&sheet));
            QVERIFY(sheet.reviewCommand() != nullptr && sheet.reviewCommand()->isEnabled());
            sheet.table()->selectRow(0);
            QTest::mouseClick(sheet.reviewCommand(), Qt::LeftButton);
            QCOMPARE(opened, 1);
        }

        opened = 0;
        testing::whenModal<HandReviewWindow>(this, [&](HandReviewWindow* review) {
            opened = review->replay().history().handNumber;
            QTest::keyClick(review, Qt::Key_Escape);
        });
        EndOfMatchText text;
        dialogs::EndOfMatchWindow end(text, nullptr, lastHandReviewFor(match));
        end.show();
        QVERIFY(QTest::qWaitForWindowExposed(&end));
        auto* command = end.findChild<QWidget*>(QStringLiteral("reviewCommand"));
        QVERIFY(command != nullptr);
        QTest::mouseClick(command, Qt::LeftButton);
        QCOMPARE(opened, 2);

        // A match resumed has no history for the hands before: nothing offered.
        MatchHands resumed;
        resumed.resume({});
        QVERIFY(!lastHandReviewFor(resumed));
        dialogs::EndOfMatchWindow plain(text, nullptr, lastHandReviewFor(resumed));
        QVERIFY(plain.findChild<QWidget*>(QStringLiteral("reviewCommand")) == nullptr);
    }

private:
    std::vector<PlayedHand> m_hands;
};

}  // namespace
}  // namespace lajota

QTEST_MAIN(lajota::HandReviewTest)
#include "hand_review_test.moc"
