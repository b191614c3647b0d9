// The main window at any size: where it starts (the remembered place, the
// centred default, a screen too small for the board), how its edges and grip
// resize it, and how the board fills whatever size it has.
//
// The window runs on two offscreen screens side by side: 1920 x 1080, the
// primary, and 1280 x 1024 to its right.

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/layout.h"
#include "settings/settings_store.h"
#include "tests/ui/window_test_support.h"
#include "ui/art/pictures.h"
#include "ui/dialogs/new_game_window.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/table_view.h"
#include "ui/window_place.h"
#include "ui/window_resizer.h"

using namespace lajota;
using namespace lajota::testing;

namespace {

constexpr int kWaitMs = 20000;
constexpr char kChildFlag[] = "--small-screen-child";

const QRect kPrimary(0, 0, 1920, 1080);
const QRect kSecond(1920, 0, 1280, 1024);

// The offscreen platform with the screens given, from a configuration file in `dir`.
QByteArray offscreenPlatform(const QString& dir, const QString& name,
                             const std::vector<QRect>& screens) {
    QByteArray json = "{\"screens\": [";
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const QRect& s = screens[i];
        json += QStringLiteral(
                    "%1{\"name\": \"S%2\", \"x\": %3, \"y\": %4, \"width\": %5, \"height\": %6, "
                    "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}")
                    .arg(i == 0 ? "" : ", ")
                    .arg(i)
                    .arg(s.x())
                    .arg(s.y())
                    .arg(s.width())
                    .arg(s.height())
                    .toUtf8();
    }
    json += "]}";
    const QString path = dir + '/' + name + ".json";
    QFile file(path);
    if (file.open(QFile::WriteOnly)) file.write(json);
    return "offscreen:configfile=" + path.toUtf8();
}

WindowPlace placeOf(QRect place) {
    WindowPlace values;
    values.JanelaX = place.x();
    values.JanelaY = place.y();
    values.JanelaLargura = place.width();
    values.JanelaAltura = place.height();
    return values;
}

QRect centredOn(const QRect& screen, QSize size) {
    return {screen.x() + screen.width() / 2 - size.width() / 2,
            screen.y() + screen.height() / 2 - size.height() / 2, size.width(), size.height()};
}

// A mouse event of the left button at `global`, given to `target` as the
// window system would give it (moves carry the buttons held).
void sendMouse(QWidget* target, QEvent::Type type, QPoint global, Qt::MouseButtons held) {
    const QPointF local(target->mapFromGlobal(global));
    QMouseEvent event(type, local, QPointF(global),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

}  // namespace

class WindowSizeTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_store = std::make_unique<SettingsStore>(locationsIn(m_dir->path()));
    }

    void cleanup() {
        m_store.reset();
        m_dir.reset();
    }

    void screensAreTheConfiguredOnes() {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), kPrimary);
        const std::vector<ScreenArea> screens = applicationScreens();
        QCOMPARE(screens.size(), std::size_t{2});
        QCOMPARE(screens[0].geometry, kPrimary);
        QCOMPARE(screens[1].geometry, kSecond);
    }

    // The default place: the board at its own size centred on any screen that
    // holds it; on a smaller one as large as its free area allows, centred
    // there, and never below half size.
    void defaultPlaceForTheScreen_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("place");
        QTest::newRow("1024 x 768")
            << QRect(0, 0, 1024, 768) << QRect(0, 0, 1024, 768) << QRect(112, 84, 800, 600);
        QTest::newRow("exactly 800 x 600")
            << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
        QTest::newRow("600 high with a panel: the documented size")
            << QRect(0, 0, 1024, 600) << QRect(0, 24, 1024, 576) << QRect(112, 0, 800, 600);
        QTest::newRow("1024 x 576")
            << QRect(0, 0, 1024, 576) << QRect(0, 0, 1024, 576) << QRect(128, 0, 768, 576);
        QTest::newRow("1366 x 568 with a panel on top")
            << QRect(0, 0, 1366, 568) << QRect(0, 32, 1366, 536) << QRect(326, 32, 714, 536);
        QTest::newRow("portrait 600 x 1024")
            << QRect(0, 0, 600, 1024) << QRect(0, 0, 600, 1024) << QRect(0, 287, 600, 450);
        QTest::newRow("320 x 240: half size anyway")
            << QRect(0, 0, 320, 240) << QRect(0, 0, 320, 240) << QRect(-40, -30, 400, 300);
        QTest::newRow("a small second screen")
            << QRect(1920, 0, 1024, 576) << QRect(1920, 0, 1024, 576) << QRect(2048, 0, 768, 576);
    }
    void defaultPlaceForTheScreen() {
        QFETCH(QRect, screen);
        QFETCH(QRect, available);
        QFETCH(QRect, place);
        const ScreenArea area{screen, available};
        QCOMPARE(defaultWindowSize(area), place.size());
        QCOMPARE(centredPlace(area), place);
        // A window never remembered starts there too.
        QCOMPARE(startPlace(WindowPlace{}, {area}, area), place);
    }

    // A remembered place is used while the screen that holds its centre holds
    // the whole window; otherwise the window starts centred at the default size.
    void rememberedPlaceWhileItFits_data() {
        QTest::addColumn<QRect>("remembered");
        QTest::addColumn<bool>("kept");
        QTest::newRow("on the primary screen") << QRect(100, 50, 1096, 822) << true;
        QTest::newRow("at the primary's corner") << QRect(0, 0, 1920, 1080) << true;
        QTest::newRow("on the second screen") << QRect(2000, 100, 800, 600) << true;
        QTest::newRow("across both, centre on the second") << QRect(1700, 100, 800, 600) << true;
        QTest::newRow("off every screen") << QRect(5000, 5000, 800, 600) << false;
        QTest::newRow("left of the primary") << QRect(-900, 0, 800, 600) << false;
        QTest::newRow("centre below the screens") << QRect(100, 1000, 800, 600) << false;
        QTest::newRow("larger than the screen of its centre")
            << QRect(2000, 0, 1600, 1000) << false;
        QTest::newRow("taller than the primary") << QRect(0, 0, 1200, 1100) << false;
    }
    void rememberedPlaceWhileItFits() {
        QFETCH(QRect, remembered);
        QFETCH(bool, kept);
        const std::vector<ScreenArea> screens = {{kPrimary, kPrimary}, {kSecond, kSecond}};
        const QRect centred = centredOn(kPrimary, QSize(800, 600));
        QCOMPARE(startPlace(placeOf(remembered), screens, screens[0]), kept ? remembered : centred);
        // Only X or only Y remembered is no place at all.
        WindowPlace half = placeOf(remembered);
        half.JanelaX = kWindowCentred;
        QCOMPARE(startPlace(half, screens, screens[0]), centred);
    }

    // The running window: it starts where the store says, or centred, and
    // leaves its place (and the display switch's state) for the next run.
    void windowStartsAtTheStoredPlace_data() {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("started");
        const QRect centred = centredOn(kPrimary, QSize(800, 600));
        QTest::newRow("nothing stored") << QRect() << centred;
        QTest::newRow("a place on the primary")
            << QRect(130, 70, 1096, 822) << QRect(130, 70, 1096, 822);
        QTest::newRow("a place on the second")
            << QRect(2100, 60, 640, 480) << QRect(2100, 60, 640, 480);
        QTest::newRow("a place off every screen") << QRect(5000, -4000, 1096, 822) << centred;
        QTest::newRow("a place larger than any screen") << QRect(0, 0, 2400, 1300) << centred;
    }
    void windowStartsAtTheStoredPlace() {
        QFETCH(QRect, stored);
        QFETCH(QRect, started);
        if (stored.isValid()) m_store->saveWindowPlace(placeOf(stored));
        MainWindow window(*m_store);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE_WITH_TIMEOUT(window.geometry(), started, kWaitMs);
        QVERIFY(!window.displaySwitched());
        QCOMPARE(window.view()->size(), started.size());
    }

    void closingSavesThePlaceForTheNextRun() {
        const QRect place(310, 140, 1096, 822);
        {
            MainWindow window(*m_store);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTest::qWait(0);
            window.setGeometry(place);
            QCOMPARE(window.geometry(), place);
            window.close();
        }
        WindowPlace saved;
        m_store->loadWindowPlace(saved);
        QCOMPARE(QRect(saved.JanelaX, saved.JanelaY, saved.JanelaLargura, saved.JanelaAltura),
                 place);
        QVERIFY(!saved.TelaCheia);

        MainWindow next(*m_store);
        next.show();
        QVERIFY(QTest::qWaitForWindowExposed(&next));
        QTRY_COMPARE_WITH_TIMEOUT(next.geometry(), place, kWaitMs);
    }

    // Closed full screen: the next run starts full screen, and the display
    // switch gives back the normal size of the last run.
    void theDisplaySwitchStateIsRemembered() {
        const QRect place(250, 120, 1096, 822);
        {
            MainWindow window(*m_store);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTest::qWait(0);
            window.setGeometry(place);
            window.toggleDisplay();
            QVERIFY(window.displaySwitched());
            QTRY_COMPARE_WITH_TIMEOUT(window.geometry(), kPrimary, kWaitMs);
            window.close();
        }
        WindowPlace saved;
        m_store->loadWindowPlace(saved);
        QVERIFY(saved.TelaCheia);
        QCOMPARE(QRect(saved.JanelaX, saved.JanelaY, saved.JanelaLargura, saved.JanelaAltura),
                 place);

        MainWindow next(*m_store);
        next.show();
        QVERIFY(QTest::qWaitForWindowExposed(&next));
        QTRY_VERIFY_WITH_TIMEOUT(next.displaySwitched(), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(next.geometry(), kPrimary, kWaitMs);
        QCOMPARE(next.view()->size(), kPrimary.size());
        next.toggleDisplay();
        QVERIFY(!next.displaySwitched());
        QTRY_COMPARE_WITH_TIMEOUT(next.geometry(), centredOn(kPrimary, place.size()), kWaitMs);
        // Switched back, the state is stored at once.
        m_store->loadWindowPlace(saved);
        QVERIFY(!saved.TelaCheia);
    }

    // The edges that a press takes, and the cursor that shows over them.
    void edgesUnderThePointer_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<Qt::Edges>("edges");
        QTest::addColumn<int>("cursor");
        const int none = -1;
        QTest::newRow("middle") << QPoint(400, 300) << Qt::Edges() << none;
        QTest::newRow("left edge")
            << QPoint(0, 300) << Qt::Edges(Qt::LeftEdge) << int(Qt::SizeHorCursor);
        QTest::newRow("inside the left band")
            << QPoint(4, 300) << Qt::Edges(Qt::LeftEdge) << int(Qt::SizeHorCursor);
        QTest::newRow("just past the left band") << QPoint(5, 300) << Qt::Edges() << none;
        QTest::newRow("right edge")
            << QPoint(799, 300) << Qt::Edges(Qt::RightEdge) << int(Qt::SizeHorCursor);
        QTest::newRow("just short of the right band") << QPoint(794, 300) << Qt::Edges() << none;
        QTest::newRow("top edge") << QPoint(400, 0) << Qt::Edges(Qt::TopEdge)
                                  << int(Qt::SizeVerCursor);
        QTest::newRow("bottom edge")
            << QPoint(400, 599) << Qt::Edges(Qt::BottomEdge) << int(Qt::SizeVerCursor);
        QTest::newRow("top-left corner")
            << QPoint(2, 2) << (Qt::TopEdge | Qt::LeftEdge) << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom edge near the left corner")
            << QPoint(10, 597) << (Qt::BottomEdge | Qt::LeftEdge) << int(Qt::SizeBDiagCursor);
        QTest::newRow("right edge near the top corner")
            << QPoint(797, 12) << (Qt::TopEdge | Qt::RightEdge) << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom-right corner")
            << QPoint(799, 599) << (Qt::BottomEdge | Qt::RightEdge) << int(Qt::SizeFDiagCursor);
    }
    void edgesUnderThePointer() {
        QFETCH(QPoint, at);
        QFETCH(Qt::Edges, edges);
        QFETCH(int, cursor);
        QCOMPARE(WindowResizer::edgesAt(QSize(800, 600), at), edges);
        if (edges) QCOMPARE(int(WindowResizer::cursorFor(edges)), cursor);

        // The running window shows that cursor while the pointer hovers there.
        MainWindow window(*m_store);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget* viewport = window.view()->viewport();
        sendMouse(viewport, QEvent::MouseMove, window.mapToGlobal(at), Qt::NoButton);
        const bool sizeCursor = viewport->testAttribute(Qt::WA_SetCursor) &&
                                viewport->cursor().shape() >= Qt::SizeVerCursor &&
                                viewport->cursor().shape() <= Qt::SizeFDiagCursor;
        QCOMPARE(sizeCursor, bool(edges));
        if (edges) QCOMPARE(int(viewport->cursor().shape()), cursor);
    }

    // Where the window system cannot resize the window (here there is no
    // window manager), the window follows the pointer itself.
    void edgesAndGripResizeTheWindow_data() {
        QTest::addColumn<QPoint>("pressed");
        QTest::addColumn<QPoint>("moved");
        QTest::addColumn<QRect>("expected");  // from a window at 500, 200, 800 x 600
        QTest::newRow("right edge")
            << QPoint(799, 300) << QPoint(100, 40) << QRect(500, 200, 900, 600);
        QTest::newRow("left edge")
            << QPoint(1, 300) << QPoint(-150, 0) << QRect(350, 200, 950, 600);
        QTest::newRow("top edge") << QPoint(400, 0) << QPoint(0, -100) << QRect(500, 100, 800, 700);
        QTest::newRow("top-left corner")
            << QPoint(2, 2) << QPoint(-100, -50) << QRect(400, 150, 900, 650);
        QTest::newRow("the grip") << QPoint(792, 592) << QPoint(296, 222)
                                  << QRect(500, 200, 1096, 822);
        QTest::newRow("no smaller than half size")
            << QPoint(792, 592) << QPoint(-700, -500) << QRect(500, 200, 400, 300);
        QTest::newRow("the left edge stops at half size too")
            << QPoint(0, 300) << QPoint(600, 0) << QRect(900, 200, 400, 600);
        QTest::newRow("the middle moves nothing")
            << QPoint(640, 300) << QPoint(120, 90) << QRect(500, 200, 800, 600);
    }
    void edgesAndGripResizeTheWindow() {
        QFETCH(QPoint, pressed);
        QFETCH(QPoint, moved);
        QFETCH(QRect, expected);
        MainWindow window(*m_store);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(0);
        window.setGeometry(500, 200, 800, 600);
        QWidget* target = window.childAt(pressed);
        QVERIFY(target != nullptr);
        const QPoint start = window.mapToGlobal(pressed);
        sendMouse(target, QEvent::MouseButtonPress, start, Qt::LeftButton);
        // Two steps, as a hand moves: the second is measured from the press too.
        sendMouse(target, QEvent::MouseMove, start + moved / 2, Qt::LeftButton);
        sendMouse(target, QEvent::MouseMove, start + moved, Qt::LeftButton);
        sendMouse(target, QEvent::MouseButtonRelease, start + moved, Qt::NoButton);
        QCOMPARE(window.geometry(), expected);
        // The board follows: it fills the new size evenly.
        QCOMPARE(window.view()->size(), expected.size());
        QCOMPARE(window.view()->boardScale(),
                 std::min(expected.width() / 800.0, expected.height() / 600.0));
        // After the release the pointer moves freely again.
        sendMouse(target, QEvent::MouseMove, start + moved + QPoint(30, 30), Qt::NoButton);
        QCOMPARE(window.geometry(), expected);
    }

    void fullScreenIsNotResized() {
        MainWindow window(*m_store);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(0);
        window.toggleDisplay();
        QTRY_COMPARE_WITH_TIMEOUT(window.geometry(), kPrimary, kWaitMs);
        QWidget* viewport = window.view()->viewport();
        const QPoint start = window.mapToGlobal(QPoint(kPrimary.width() - 1, 500));
        sendMouse(viewport, QEvent::MouseButtonPress, start, Qt::LeftButton);
        sendMouse(viewport, QEvent::MouseMove, start - QPoint(300, 0), Qt::LeftButton);
        sendMouse(viewport, QEvent::MouseButtonRelease, start - QPoint(300, 0), Qt::NoButton);
        QCOMPARE(window.geometry(), kPrimary);
        // Nor is there a grip to take.
        QWidget* corner = window.childAt(kPrimary.width() - 8, kPrimary.height() - 8);
        QCOMPARE(corner, viewport);
    }

    // The whole board scales evenly, keeping its shape, with the surround
    // colour in the bars left over; its items keep their places and sizes in
    // twips, so nothing of the game changes with the size.
    void theBoardFillsAnySize_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("own size") << QSize(800, 600);
        QTest::newRow("1.37, even") << QSize(1096, 822);
        QTest::newRow("1.37, bars at the sides") << QSize(1400, 822);
        QTest::newRow("1.37, bars above and below") << QSize(1096, 1000);
        QTest::newRow("half size") << QSize(400, 300);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080);
    }
    void theBoardFillsAnySize() {
        QFETCH(QSize, size);
        MainWindow window(*m_store);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(0);
        window.resize(size);
        QCOMPARE(window.size(), size);
        const TableView* view = window.view();
        QCOMPARE(view->geometry(), QRect(QPoint(0, 0), size));
        const qreal scale = std::min(size.width() / 800.0, size.height() / 600.0);
        QCOMPARE(view->boardScale(), scale);
        // Centred: the bars on either side are as wide as each other, to a pixel.
        const QRectF board = view->mapFromScene(view->sceneRect()).boundingRect();
        QVERIFY(qAbs(board.left() - (size.width() - board.right())) <= 1.5);
        QVERIFY(qAbs(board.top() - (size.height() - board.bottom())) <= 1.5);
        QVERIFY(qAbs(board.width() - 800 * scale) <= 1.5);
        QVERIFY(qAbs(board.height() - 600 * scale) <= 1.5);

        const QImage shot = window.grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        const auto colourAt = [&](QPointF at) { return shot.pixelColor((at * ratio).toPoint()); };
        if (board.left() > 2) {
            QCOMPARE(colourAt({board.left() / 2, size.height() / 2.0}), art::tableSurround());
            QCOMPARE(colourAt({size.width() - board.left() / 2, size.height() / 3.0}),
                     art::tableSurround());
        }
        if (board.top() > 2) {
            QCOMPARE(colourAt({size.width() / 2.0, board.top() / 2}), art::tableSurround());
            QCOMPARE(colourAt({size.width() / 3.0, size.height() - board.top() / 2}),
                     art::tableSurround());
        }
        // The felt lies in the middle of the board at every size.
        const QColor felt = colourAt(view->mapFromScene(QPointF(6000, 4500)));
        QVERIFY2(felt.green() > felt.red() + 40 && felt.green() > felt.blue() + 20,
                 qPrintable(felt.name()));
        // The grip sits in the window's corner.
        const QWidget* grip = window.childAt(size.width() - 4, size.height() - 4);
        QVERIFY(grip != nullptr && grip != view->viewport());
        QCOMPARE(grip->geometry().bottomRight(), QPoint(size.width() - 1, size.height() - 1));
    }

    // The window keeps the pictures of the scale on screen only: after a
    // larger scale and back, no more than one table set in one style.
    void aResizeAndBackKeepsOneScale() {
        MainWindow window(*m_store);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        constexpr int kOneTableSet = 11 + 14 + 1;  // tiles, halves of one style, background
        QVERIFY(window.pictures().size() <= kOneTableSet);
        for (const QSize size : {QSize(1920, 1080), QSize(800, 600)}) {
            window.resize(size);
            window.updateBoardScale();
            QVERIFY(window.pictures().size() > 0);
            QVERIFY(window.pictures().size() <= kOneTableSet);
        }
    }

    // A screen shorter than 600 pixels no longer stops the program: it starts
    // with the board scaled down to fit, down to half size.
    void aSmallScreenStartsScaledDown_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("1024 x 576")
            << QRect(0, 0, 1024, 576) << QByteArray("window 128,0 768x576 scale 0.96");
        QTest::newRow("640 x 480")
            << QRect(0, 0, 640, 480) << QByteArray("window 0,0 640x480 scale 0.8");
        QTest::newRow("320 x 240")
            << QRect(0, 0, 320, 240) << QByteArray("window -40,-30 400x300 scale 0.5");
        QTest::newRow("1024 x 768")
            << QRect(0, 0, 1024, 768) << QByteArray("window 112,84 800x600 scale 1");
    }
    void aSmallScreenStartsScaledDown() {
        QFETCH(QRect, screen);
        QFETCH(QByteArray, said);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM",
                           offscreenPlatform(m_dir->path(), QStringLiteral("small"), {screen}));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kChildFlag), m_dir->path()});
        QVERIFY(child.waitForFinished(kWaitMs * 3));
        const QByteArray out = child.readAllStandardOutput();
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(out.contains(said), out.constData());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_store;
};

// The child: the real program on the screen it is given, closed once the
// new-game window is up; it says where its window stood and at what scale.
static int runSmallScreenChild(char** argv) {
    QByteArray program = argv[0];
    QByteArray settings = "--settings-dir";
    QByteArray dir = argv[2];
    char* args[] = {program.data(), settings.data(), dir.data(), nullptr};
    int count = 3;
    return runProgram(count, args, [](MainWindow& window) {
        auto* timer = new QTimer(&window);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, &window, [&window, timer] {
            if (qobject_cast<NewGameWindow*>(QApplication::activeModalWidget()) == nullptr) return;
            timer->stop();
            const QRect place = window.geometry();
            std::printf("window %d,%d %dx%d scale %g\n", place.x(), place.y(), place.width(),
                        place.height(), window.view()->boardScale());
            std::fflush(stdout);
            window.close();
        });
        timer->start();
    });
}

int main(int argc, char** argv) {
    if (argc >= 3 && qstrcmp(argv[1], kChildFlag) == 0) return runSmallScreenChild(argv);
    QTemporaryDir platformDir;
    if (!platformDir.isValid()) return 1;
    qputenv("QT_QPA_PLATFORM",
            offscreenPlatform(platformDir.path(), QStringLiteral("screens"), {kPrimary, kSecond}));
    QApplication app(argc, argv);
    WindowSizeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_size_test.moc"
