#include "ui/dialogs/splash_window.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

#include "tests/dialogs/suites.h"
#include "ui/art/pictures.h"

namespace lajota::dialogs {
namespace {

using namespace std::chrono_literals;

class SplashWindowTest : public QObject {
    Q_OBJECT

private slots:
    void versionLine_data() {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("line");

        QTest::newRow("revision 0 is left out") << 3 << 3 << 0 << "v 3.3";
        QTest::newRow("revision shown") << 3 << 3 << 2 << "v 3.3.2";
        QTest::newRow("minor 0 stays") << 1 << 0 << 0 << "v 1.0";
        QTest::newRow("several digits") << 10 << 12 << 105 << "v 10.12.105";
        QTest::newRow("negative revision is left out") << 2 << 1 << -1 << "v 2.1";
    }

    void versionLine() {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, line);
        QCOMPARE(QString::fromStdString(dialogs::versionLine(major, minor, revision)), line);
        SplashWindow window(major, minor, revision);
        auto* label = window.findChild<QLabel*>(QStringLiteral("Label3"));
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), line);
    }

    // The window shows its title picture where no label covers it: the felt,
    // the name, a tile of the chain.
    void paintsItsTitle() {
        SplashWindow window(1, 0, 0);
        const QImage shown = window.grab().toImage();
        const QImage title = art::splashTitle(window.devicePixelRatioF()).toImage();
        const qreal dpr = title.devicePixelRatio();
        for (const QPoint at : {QPoint(40, 40), QPoint(210, 64), QPoint(190, 174)}) {
            const QPoint pixel(qRound(at.x() * dpr), qRound(at.y() * dpr));
            QCOMPARE(title.pixelColor(pixel).alpha(), 255);
            QCOMPARE(shown.pixelColor(pixel).rgb(), title.pixelColor(pixel).rgb());
        }
    }

    void showsForTwoSecondsByDefault() {
        SplashWindow window(1, 0, 0);
        QCOMPARE(window.duration(), 2000ms);
    }

    // The window closes itself from its own timer while the event loop runs:
    // exec() returns, and the window was on screen meanwhile.
    void execReturnsOnceTheTimerCloses() {
        SplashWindow window(1, 0, 0);
        window.setDuration(0ms);
        bool shownWhileRunning = false;
        QTimer::singleShot(0, &window, [&] { shownWhileRunning = window.isVisible(); });
        // Only guards against hanging if the window never closes itself.
        QTimer::singleShot(10s, &window, [&] { window.done(-1); });
        QCOMPARE(window.exec(), int(QDialog::Accepted));
        QVERIFY(shownWhileRunning);
        QVERIFY(!window.isVisible());
    }
};

}  // namespace
}  // namespace lajota::dialogs

int runSplashWindowTests(int argc, char** argv) {
    lajota::dialogs::SplashWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "splash_window_test.moc"
