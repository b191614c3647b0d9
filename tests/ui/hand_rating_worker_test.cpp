// The program's worker that rates the finished hands: the ratings come back
// on the window's thread as the hand's own rating, and a worker destroyed
// hands nothing more back.

#include "ui/hand_rating_worker.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <optional>
#include <vector>

#include "engine/game.h"
#include "engine/random_source.h"
#include "record/hand_rating.h"
#include "tests/support/played_match.h"

using namespace lajota;
using namespace lajota::testing;

namespace {

// Copies the history of each hand as it ends.
class HandHistories final : public TableEvents {
public:
    void handEnded(const HandEndRecord& hand) override {
        if (const std::optional<HandHistory>& history = hand.history.history()) {
            hands.push_back(*history);
        }
    }
    std::vector<HandHistory> hands;
};

// The hands of a short seeded match.
std::vector<HandHistory> playedHands() {
    SettingsValues settings;
    settings.names = {"Ana", "Oraldo", "Lirena", "Ceniro"};
    MatchesBoard board(1);
    SeededRandom random(41);
    Game game(board, random, settings);
    HandHistories histories;
    game.addListener(board);
    game.addListener(histories);
    game.keepHistory();
    SeededHuman human(3);
    if (!driven(game, game.start()) || !playToTheEnd(game, human)) return {};
    return histories.hands;
}

struct Delivered {
    qint64 key = 0;
    int handNumber = 0;
    record::HandRating rating;
    bool onTheWindowThread = false;
};

}  // namespace

class HandRatingWorkerTest : public QObject {
    Q_OBJECT

private slots:
    void ratingsComeBackOnTheWindowThread() {
        const std::vector<HandHistory> hands = playedHands();
        QVERIFY(hands.size() >= 2);
        constexpr int kDeals = 40;
        std::vector<Delivered> delivered;
        HandRatingWorker worker(
            [&delivered](qint64 key, int hand, const record::HandRating& rating) {
                delivered.push_back(
                    {key, hand, rating,
                     QThread::currentThread() == QCoreApplication::instance()->thread()});
            },
            kDeals);
        for (const HandHistory& hand : hands) worker.rate(7, hand);
        QTRY_COMPARE_WITH_TIMEOUT(delivered.size(), hands.size(), 60000);
        for (std::size_t i = 0; i < hands.size(); ++i) {
            QCOMPARE(delivered[i].key, 7);
            QCOMPARE(delivered[i].handNumber, hands[i].handNumber);
            QVERIFY(delivered[i].onTheWindowThread);
            const std::optional<record::HandRating> expected =
                record::rateHand(hands[i], kHuman, SamplingPlayer(), {}, kDeals);
            QVERIFY(expected.has_value());
            QCOMPARE(delivered[i].rating, *expected);
        }
    }

    // Ratings finished while the window was busy wait in its event queue; the
    // worker destroyed, they are dropped with it rather than handed to a
    // recorder that may be gone.
    void destroyedItHandsNothingMoreBack() {
        const std::vector<HandHistory> hands = playedHands();
        QVERIFY(!hands.empty());
        int delivered = 0;
        {
            HandRatingWorker worker(
                [&delivered](qint64, int, const record::HandRating&) { ++delivered; }, 40);
            for (int round = 0; round < 20; ++round) {
                for (const HandHistory& hand : hands) worker.rate(7, hand);
            }
            // Long enough for the first hands to be rated, too short for all.
            QThread::msleep(500);
        }
        QCoreApplication::processEvents();
        QCOMPARE(delivered, 0);
    }
};

QTEST_GUILESS_MAIN(HandRatingWorkerTest)
#include "hand_rating_worker_test.moc"
