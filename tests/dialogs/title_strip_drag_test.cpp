#include "ui/dialogs/title_strip_drag.h"

#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include "tests/dialogs/suites.h"

namespace lajota::dialogs {
namespace {

constexpr int kStrip = 40;

class TitleStripDragTest : public QObject {
    Q_OBJECT

private slots:
    // A press in the strip followed by a move drags the window by as much; a
    // press below the strip, with another button, or on a child that takes the
    // press, does not. After the release the window stays where it was left.
    void dragsByTheStrip_data() {
        QTest::addColumn<QPoint>("pressed");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("onAChild");
        QTest::addColumn<bool>("moves");

        QTest::newRow("in the strip") << QPoint(60, 12) << int(Qt::LeftButton) << false << true;
        QTest::newRow("the strip's last line")
            << QPoint(200, kStrip - 1) << int(Qt::LeftButton) << false << true;
        QTest::newRow("just below the strip")
            << QPoint(60, kStrip) << int(Qt::LeftButton) << false << false;
        QTest::newRow("the right button")
            << QPoint(60, 12) << int(Qt::RightButton) << false << false;
        QTest::newRow("a child that takes the press")
            << QPoint(60, 12) << int(Qt::LeftButton) << true << false;
    }

    void dragsByTheStrip() {
        QFETCH(QPoint, pressed);
        QFETCH(int, button);
        QFETCH(bool, onAChild);
        QFETCH(bool, moves);
        // Elsewhere the window system moves the window itself, out of sight of
        // the test.
        if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
            QSKIP("the window follows the mouse by itself only where the system cannot move it");

        QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
        window.resize(300, 200);
        window.move(100, 80);
        // A child that takes presses, as a command does.
        auto* child = new QWidget(&window);
        child->setGeometry(40, 0, 60, 30);
        child->setAttribute(Qt::WA_NoMousePropagation);
        child->setVisible(onAChild);
        new TitleStripDrag(&window, kStrip);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint start = window.pos();
        const QPoint by(35, 22);

        const auto pressedButton = Qt::MouseButton(button);
        QWidget* target = onAChild ? child : &window;
        const QPoint at = onAChild ? child->mapFrom(&window, pressed) : pressed;
        QTest::mousePress(target, pressedButton, {}, at);
        QTest::mouseMove(&window, pressed + by);
        QCOMPARE(window.pos(), moves ? start + by : start);
        const QPoint left = window.pos();
        QTest::mouseRelease(&window, pressedButton, {}, window.mapFromGlobal(QCursor::pos()));
        QTest::mouseMove(&window, pressed + 2 * by);
        QCOMPARE(window.pos(), left);
    }
};

}  // namespace
}  // namespace lajota::dialogs

int runTitleStripDragTests(int argc, char** argv) {
    lajota::dialogs::TitleStripDragTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "title_strip_drag_test.moc"
