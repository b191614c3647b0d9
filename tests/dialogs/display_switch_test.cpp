#include "ui/dialogs/display_switch.h"

#include <QScreen>
#include <QTest>
#include <vector>

#include "tests/dialogs/suites.h"
#include "ui/dialogs/centre_on_screen.h"

namespace lajota::dialogs {
namespace {

// A stand-in for the main window: fixed size, smaller than the screen.
constexpr QSize kWindowSize{320, 240};

QPoint centredPosition(const QWidget& window, QSize size) {
    const QRect screen = window.screen()->geometry();
    return {screen.x() + (screen.width() - size.width()) / 2,
            screen.y() + (screen.height() - size.height()) / 2};
}

struct Change {
    bool switched;
    QRect geometry;  // the window's when it was told
};

class DisplaySwitchTest : public QObject {
    Q_OBJECT

private slots:
    void centreOnScreen_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("rules window") << QSize(643, 230);
        QTest::newRow("preferences window") << QSize(292, 326);
        QTest::newRow("odd sizes") << QSize(385, 257);
        QTest::newRow("larger than the screen") << QSize(2001, 1501);
    }

    void centreOnScreen() {
        QFETCH(QSize, size);
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setFixedSize(size);
        window.move(3, 4);
        dialogs::centreOnScreen(&window);
        QCOMPARE(window.pos(), centredPosition(window, size));
    }

    void pressingTwiceGoesFullScreenAndBack() {
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setFixedSize(kWindowSize);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        std::vector<Change> changes;
        DisplaySwitch display(&window, [&](bool switched) {
            changes.push_back({switched, window.geometry()});
        });
        const QRect screen = window.screen()->geometry();
        QVERIFY(screen.size() != kWindowSize);

        display.toggle();
        QVERIFY(display.isSwitched());
        QCOMPARE(changes.size(), std::size_t{1});
        QVERIFY(changes[0].switched);
        // The window is already full screen when it is told, so it can scale its board.
        QCOMPARE(changes[0].geometry, screen);
        // The window system's answers do not undo the change.
        QCoreApplication::processEvents();
        QVERIFY(window.windowState() & Qt::WindowFullScreen);
        QCOMPARE(window.geometry(), screen);

        display.toggle();
        QCoreApplication::processEvents();
        QVERIFY(!display.isSwitched());
        QVERIFY(!(window.windowState() & Qt::WindowFullScreen));
        QCOMPARE(window.size(), kWindowSize);
        QCOMPARE(window.minimumSize(), kWindowSize);
        QCOMPARE(window.maximumSize(), kWindowSize);
        QCOMPARE(window.pos(), centredPosition(window, kWindowSize));
        QCOMPARE(changes.size(), std::size_t{2});
        QVERIFY(!changes[1].switched);
        QCOMPARE(changes[1].geometry.size(), kWindowSize);
    }

    void restoreLeavesTheNormalState_data() {
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("changesByRestore");
        QTest::newRow("never switched") << 0 << 0;
        QTest::newRow("switched") << 1 << 1;
        QTest::newRow("switched and back") << 2 << 0;
        QTest::newRow("switched again") << 3 << 1;
    }

    void restoreLeavesTheNormalState() {
        QFETCH(int, presses);
        QFETCH(int, changesByRestore);
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setFixedSize(kWindowSize);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        std::vector<bool> changes;
        DisplaySwitch display(&window, [&](bool switched) { changes.push_back(switched); });
        for (int i = 0; i < presses; ++i) {
            display.toggle();
            QCoreApplication::processEvents();
        }
        QCOMPARE(display.isSwitched(), presses % 2 == 1);
        const std::size_t before = changes.size();

        display.restore();
        QCoreApplication::processEvents();
        QVERIFY(!display.isSwitched());
        QVERIFY(!(window.windowState() & Qt::WindowFullScreen));
        QCOMPARE(window.size(), kWindowSize);
        QCOMPARE(changes.size() - before, std::size_t(changesByRestore));
        if (changesByRestore > 0) QVERIFY(!changes.back());
    }
};

}  // namespace
}  // namespace lajota::dialogs

int runDisplaySwitchTests(int argc, char** argv) {
    lajota::dialogs::DisplaySwitchTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "display_switch_test.moc"
