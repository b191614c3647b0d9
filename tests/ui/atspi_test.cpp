// The table's names reach a screen reader through AT-SPI: the program runs
// under its own session bus and X server, and the test reads its accessible
// tree back over the accessibility bus, as a screen reader does.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <memory>

#include "settings/settings_store.h"
#include "tests/ui/window_test_support.h"
#include "ui/dialogs/game_message_box.h"
#include "ui/dialogs/new_game_window.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/tile_names.h"

using namespace lajota;
using namespace lajota::testing;

namespace {

constexpr char kInside[] = "LAJOTA_ATSPI_INSIDE";
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kRootPath = QStringLiteral("/org/a11y/atspi/accessible/root");

struct Node {
    QString service;
    QString path;
};

QList<Node> childrenOf(QDBusConnection& bus, const Node& node) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(node.service, node.path, kAccessible, "GetChildren");
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    QList<Node> children;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return children;
    const QDBusArgument list = reply.arguments().first().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString service;
        QDBusObjectPath path;
        list.beginStructure();
        list >> service >> path;
        list.endStructure();
        children.append({service, path.path()});
    }
    list.endArray();
    return children;
}

// The AT-SPI role number of a node; the unnamed "filler" is 20.
constexpr uint kFillerRole = 20;
uint roleOf(QDBusConnection& bus, const Node& node) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(node.service, node.path, kAccessible, "GetRole");
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return 0;
    return reply.arguments().first().toUInt();
}

QString nameOf(QDBusConnection& bus, const Node& node) {
    QDBusMessage call = QDBusMessage::createMethodCall(node.service, node.path,
                                                       "org.freedesktop.DBus.Properties", "Get");
    call << kAccessible << QStringLiteral("Name");
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    return reply.arguments().first().value<QDBusVariant>().variant().toString();
}

// Every name in the accessible trees of the programs on the accessibility
// bus, read on a thread of its own while the window serves the requests; and
// the nodes below the table's window that are unnamed or fillers.
QStringList namesOnTheBus(const QString& address, QString& problem, QStringList& unnamed) {
    QStringList names;
    QThread* reader = QThread::create([&] {
        QDBusConnection bus = QDBusConnection::connectToBus(address, "atspi-test-reader");
        if (!bus.isConnected()) {
            problem = "cannot connect to the accessibility bus";
            return;
        }
        const QDBusReply<QStringList> onBus = bus.interface()->registeredServiceNames();
        QList<Node> pending;
        for (const QString& service : onBus.value()) {
            if (service.startsWith(':') && service != bus.baseService())
                pending.append({service, kRootPath});
        }
        int visited = 0;
        QList<Node> inTheTable;
        while (!pending.isEmpty() && visited < 600) {
            const Node node = pending.takeFirst();
            ++visited;
            const QString name = nameOf(bus, node);
            names << name;
            const QList<Node> children = childrenOf(bus, node);
            if (name == QStringLiteral("Lajota") && inTheTable.isEmpty()) inTheTable = children;
            pending.append(children);
        }
        for (int i = 0; i < inTheTable.size() && i < 200; ++i) {
            const Node& node = inTheTable[i];
            const QString name = nameOf(bus, node);
            if (name.isEmpty() || roleOf(bus, node) == kFillerRole)
                unnamed << QStringLiteral("%1 (role %2)").arg(name).arg(roleOf(bus, node));
            inTheTable.append(childrenOf(bus, node));
        }
        QDBusConnection::disconnectFromBus("atspi-test-reader");
    });
    reader->start();
    while (!reader->isFinished()) QTest::qWait(20);
    delete reader;
    return names;
}

bool waitingForHuman(const MainWindow& window) {
    const Phase phase = window.game().phase();
    return !tableBusy(window) && (phase == Phase::HumanPicking || phase == Phase::HumanToPlay);
}

// Inside the session: the table at the human's first turn, read over the bus.
void readTheTableOverTheBus() {
    QDBusMessage call = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                       "org.a11y.Bus", "GetAddress");
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 10000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        GTEST_SKIP() << "the accessibility bus does not start: "
                     << reply.errorMessage().toStdString();
    }
    const QString address = reply.arguments().first().toString();

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFastSettings(dir.path());
    SettingsStore store(locationsIn(dir.path()));
    TableProgram::Options options;
    options.seed = 3;
    TableProgram table(store, options);
    MainWindow& window = table.window();
    whenModal<NewGameWindow>(&window, [](NewGameWindow* w) {
        w->nameBox()->setText(QStringLiteral("Ana"));
        QTest::mouseClick(w->playCommand(), Qt::LeftButton);
    });
    QTimer boxes;
    boxes.setInterval(10);
    QObject::connect(&boxes, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<dialogs::GameMessageBox*>(QApplication::activeModalWidget()))
            QTest::mouseClick(box->okCommand(), Qt::LeftButton);
    });
    boxes.start();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60000 &&
           (!waitingForHuman(window) || window.game().phase() != Phase::HumanToPlay)) {
        if (waitingForHuman(window)) QTest::keyClick(window.windowHandle(), Qt::Key_Return);
        QTest::qWait(50);
    }
    ASSERT_EQ(window.game().phase(), Phase::HumanToPlay);
    // The bridge registers the program with the bus once it has started.
    QTest::qWait(500);

    QString problem;
    QStringList unnamed;
    const QStringList names = namesOnTheBus(address, problem, unnamed);
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(" | ").toStdString();
    const Position& s = window.game().position();
    const QString expected[] = {
        "Novo Jogo",
        "Opções",
        "Ajuda",
        "Estatísticas",
        "Fechar",
        QStringLiteral("Pontas: %1 e %2").arg(pipName(s.endA), pipName(s.endB)),
        QStringLiteral("Vez de Ana"),
        QStringLiteral("Placar de Ana: 0 pts"),
        spokenTile(window.game().state().tableTiles[1]),
    };
    for (const QString& name : expected) {
        EXPECT_TRUE(names.contains(name))
            << name.toStdString() << " not among " << names.join(" | ").toStdString();
    }
}

}  // namespace

TEST(AtSpi, TableNamesReachAScreenReader) {
    if (qEnvironmentVariableIsSet(kInside)) {
        readTheTableOverTheBus();
        return;
    }
    const QString session = QStandardPaths::findExecutable("dbus-run-session");
    const QString xvfb = QStandardPaths::findExecutable("xvfb-run");
    if (session.isEmpty() || xvfb.isEmpty()) {
        GTEST_SKIP() << "dbus-run-session or xvfb-run is not installed";
    }
    QProcess inside;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kInside, "1");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
    environment.remove("AT_SPI_BUS_ADDRESS");
    inside.setProcessEnvironment(environment);
    inside.setProcessChannelMode(QProcess::MergedChannels);
    inside.start(xvfb, {"-a", "-s", "-screen 0 1024x768x24", session, "--",
                        QCoreApplication::applicationFilePath(),
                        "--gtest_filter=AtSpi.TableNamesReachAScreenReader"});
    if (!inside.waitForStarted(10000)) GTEST_SKIP() << "the session could not be started";
    ASSERT_TRUE(inside.waitForFinished(120000));
    const QByteArray said = inside.readAll();
    if (said.contains("[  SKIPPED ]")) {
        GTEST_SKIP() << "inside the session: " << said.toStdString();
    }
    if (!said.contains("[  PASSED  ] 1 test")) {
        // No X server or bus at all is a machine without them, not a fault.
        if (said.contains("xvfb-run: error") || said.contains("Failed to start message bus")) {
            GTEST_SKIP() << "no X server or session bus: " << said.toStdString();
        }
    }
    EXPECT_EQ(inside.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains("[  PASSED  ] 1 test")) << said.toStdString();
}

int main(int argc, char** argv) {
    // Outside the session no window is shown: any platform will do.
    if (!qEnvironmentVariableIsSet(kInside)) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
