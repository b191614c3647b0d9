// The table played from the keyboard alone: the frame and its moves, picking,
// playing, the choice of ends, the refusals, passing, the commands, keys that
// come while the engine is busy, and what assistive technology is told.

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QGraphicsScene>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

#include "engine/layout.h"
#include "engine/rules/chain_layout.h"
#include "settings/settings_store.h"
#include "tests/ui/window_test_support.h"
#include "ui/art/menu_line.h"
#include "ui/dialogs/game_message_box.h"
#include "ui/dialogs/help_window.h"
#include "ui/dialogs/new_game_window.h"
#include "ui/dialogs/preferences_window.h"
#include "ui/dialogs/statistics_window.h"
#include "ui/focus_frame.h"
#include "ui/hint_advisor.h"
#include "ui/items.h"
#include "ui/keyboard_input.h"
#include "ui/main_window.h"
#include "ui/pile_navigation.h"
#include "ui/program.h"
#include "ui/table_accessibility.h"
#include "ui/table_view.h"
#include "ui/tile_names.h"

using namespace lajota;
using namespace lajota::testing;
using Target = KeyboardInput::Target;

namespace {

constexpr int kWaitMs = 60000;

// Seeds whose first hand, played by the keys as the tests play it (picks in
// reading order, the leftmost tile that fits, end A when both fit), shows:
constexpr std::uint32_t kOpensWithDoubleSix = 4;  // the human opens with the 6:6; a
                                                  // later turn offers both ends; he passes
constexpr std::uint32_t kBothEndsAtOnce = 3;      // his first tile fits both ends
constexpr std::uint32_t kMisfitAtOnce = 1;        // his first turn has a tile that fits nowhere
constexpr std::uint32_t kPassAtOnce = 29;         // nothing fits in his first turn

// Answers every message box from the keyboard, Enter and Escape in turn,
// keeping the texts.
void answerBoxesByKey(QObject* context, QStringList* texts) {
    auto* timer = new QTimer(context);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, context, [texts] {
        auto* box = qobject_cast<dialogs::GameMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        texts->append(box->text());
        QTest::keyClick(box->windowHandle(), texts->size() % 2 ? Qt::Key_Return : Qt::Key_Escape);
    });
    timer->start();
}

// A key as the window system delivers it to the table's window.
void press(MainWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
    letTableSettle(window);
}

bool waitingForHuman(const MainWindow& window) {
    const Phase phase = window.game().phase();
    return !tableBusy(window) && (phase == Phase::HumanPicking || phase == Phase::HumanToPlay);
}

const Hand& humanHand(const MainWindow& window) {
    return window.game().position().hands[kHuman];
}

bool fits(const MainWindow& window, const Tile& tile) {
    const Position& s = window.game().position();
    if (tile.empty()) return false;
    if (s.chainEmpty()) return !s.firstHand || tile == Tile('6', '6');
    return tile.fits(s.endA) || tile.fits(s.endB);
}

// The leftmost slot whose tile fits (0 when none), and the leftmost whose tile does not.
int fittingSlot(const MainWindow& window) {
    for (int slot = 1; slot <= 7; ++slot) {
        if (fits(window, humanHand(window)[slot])) return slot;
    }
    return 0;
}
int misfitSlot(const MainWindow& window) {
    for (int slot = 1; slot <= 7; ++slot) {
        const Tile& tile = humanHand(window)[slot];
        if (!tile.empty() && !fits(window, tile)) return slot;
    }
    return 0;
}

// Frames a hand slot with Home and Right.
void frameSlot(MainWindow& window, int slot) {
    press(window, Qt::Key_Home);
    for (int i = 1; i < slot; ++i) press(window, Qt::Key_Right);
}

QList<QJsonObject> readLog(const QString& path) {
    QList<QJsonObject> events;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return events;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.isEmpty()) events << QJsonDocument::fromJson(line).object();
    }
    return events;
}

// The human's plays and passes in the log, in order, as "play 35 A" and "pass".
QStringList humanMoves(const QList<QJsonObject>& events) {
    QStringList moves;
    for (const QJsonObject& e : events) {
        if (e["seat"].toInt() != kHuman) continue;
        if (e["ev"] == "play") {
            moves << QStringLiteral("play %1 %2").arg(e["tile"].toString(), e["end"].toString());
        } else if (e["ev"] == "pass") {
            moves << QStringLiteral("pass");
        }
    }
    return moves;
}

bool handEnded(const QList<QJsonObject>& events) {
    return std::any_of(events.begin(), events.end(),
                       [](const QJsonObject& e) { return e["ev"] == "hand_end"; });
}

// Where a tile would lie at an end, in twips.
QRectF placeAt(const MainWindow& window, const Tile& tile, Side side) {
    const EndState& end = window.game().state().chain.end(side);
    const ChainPlacement at = side == Side::B
                                  ? placeAtEndB(end, tile.isDouble(), standardTableFrame())
                                  : placeAtEndA(end, tile.isDouble(), standardTableFrame());
    return {at.left, at.top, at.vertical ? 435.0 : 840.0, at.vertical ? 840.0 : 435.0};
}

// What assistive technology was told while the tests listen.
struct ToldEvent {
    QAccessible::Event type;
    QString name;
};
std::vector<ToldEvent>& toldEvents() {
    static std::vector<ToldEvent> events;
    return events;
}
void recordEvent(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    toldEvents().push_back({event->type(), iface != nullptr ? iface->text(QAccessible::Name) : ""});
}
bool told(QAccessible::Event type, const QString& name) {
    return std::any_of(toldEvents().begin(), toldEvents().end(),
                       [&](const ToldEvent& e) { return e.type == type && e.name == name; });
}

// The first child of the table's interface whose name starts with `prefix`.
QAccessibleInterface* partNamed(QAccessibleInterface* table, const QString& prefix) {
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface* part = table->child(i);
        if (part != nullptr && part->text(QAccessible::Name).startsWith(prefix)) return part;
    }
    return nullptr;
}

// Catches the URLs the program asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        writeFastSettings(m_dir->path());
        m_store = std::make_unique<SettingsStore>(locationsIn(m_dir->path()));
        m_boxes.clear();
    }

    void cleanup() {
        m_table.reset();
        TableAccessibility::setEventListener(nullptr);
        m_store.reset();
        m_dir.reset();
    }

    void spokenTileNames_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("upper half first") << "64"
                                          << "seis e quatro";
        QTest::newRow("turned over") << "46"
                                     << "quatro e seis";
        QTest::newRow("blank") << "05"
                               << "zero e cinco";
        QTest::newRow("accents") << "31"
                                 << "três e um";
        QTest::newRow("double") << "66"
                                << "bucha de seis";
        QTest::newRow("double blank") << "00"
                                      << "bucha de zero";
        QTest::newRow("no tile") << ""
                                 << "";
    }
    void spokenTileNames() {
        QFETCH(QString, code);
        QFETCH(QString, spoken);
        QCOMPARE(spokenTile(Tile::fromCode(code.toStdString())), spoken);
    }

    // Positions: four rows of seven, 1..7 on top. `taken` are gone from the table.
    void pileArrowsGoToTheNearestTile_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QList<int>>("taken");
        QTest::addColumn<int>("to");
        const auto L = int(Direction::Left), R = int(Direction::Right), U = int(Direction::Up),
                   D = int(Direction::Down);
        QTest::newRow("right, next door") << 1 << R << QList<int>{} << 2;
        QTest::newRow("right, over a gap") << 1 << R << QList<int>{2, 3} << 4;
        QTest::newRow("right stays in the row") << 1 << R << QList<int>{2, 3, 4, 5, 6} << 7;
        QTest::newRow("right, row empty: the next row") << 6 << R << QList<int>{7} << 14;
        QTest::newRow("left at the edge stays") << 8 << L << QList<int>{} << 8;
        QTest::newRow("down, same column") << 3 << D << QList<int>{} << 10;
        QTest::newRow("down, column gap: the next row, left first")
            << 3 << D << QList<int>{10} << 9;
        QTest::newRow("down, over an empty row")
            << 3 << D << QList<int>{8, 9, 10, 11, 12, 13, 14} << 17;
        QTest::newRow("up at the top stays") << 4 << U << QList<int>{} << 4;
        QTest::newRow("up, the nearest row with tiles")
            << 22 << U << QList<int>{15, 16, 17, 8, 9, 10, 1, 2, 3} << 18;
        QTest::newRow("nothing that way") << 28 << R << QList<int>{} << 28;
    }
    void pileArrowsGoToTheNearestTile() {
        QFETCH(int, from);
        QFETCH(int, direction);
        QFETCH(QList<int>, taken);
        QFETCH(int, to);
        PileOnTable onTable;
        onTable.set();
        onTable[0] = false;
        for (int p : taken) onTable[static_cast<std::size_t>(p)] = false;
        QCOMPARE(pileTileToward(from, static_cast<Direction>(direction), onTable), to);
    }

    void pileReadingOrder_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<QList<int>>("onTable");
        QTest::addColumn<int>("next");
        QTest::newRow("first of the pile") << 0 << QList<int>{5, 9} << 5;
        QTest::newRow("the next one") << 5 << QList<int>{5, 9} << 9;
        QTest::newRow("over the row's end") << 7 << QList<int>{3, 8} << 8;
        QTest::newRow("round to the start") << 9 << QList<int>{5, 9} << 5;
        QTest::newRow("the last one left") << 9 << QList<int>{9} << 9;
        QTest::newRow("empty pile") << 9 << QList<int>{} << 0;
    }
    void pileReadingOrder() {
        QFETCH(int, from);
        QFETCH(QList<int>, onTable);
        QFETCH(int, next);
        PileOnTable tiles;
        for (int p : onTable) tiles[static_cast<std::size_t>(p)] = true;
        QCOMPARE(nextPileTile(from, tiles), next);
    }

    // The frame in the deal and in a turn: where it starts, where the keys
    // take it, and the tiles it carries along.
    void frameFollowsTheKeys() {
        startWindow(kMisfitAtOnce);
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        const KeyboardInput& keys = window().keyboard();
        QCOMPARE(keys.target(), Target::Pile);
        QCOMPARE(keys.targetIndex(), 1);
        QVERIFY(keys.frame().isVisible());
        QCOMPARE(keys.frame().area(), window().pileTile(1)->sceneBoundingRect());

        const std::pair<Qt::Key, int> moves[] = {
            {Qt::Key_Right, 2}, {Qt::Key_Down, 9}, {Qt::Key_Left, 8}, {Qt::Key_Left, 8},
            {Qt::Key_Up, 1},    {Qt::Key_Up, 1},   {Qt::Key_Right, 2}};
        for (const auto& [key, to] : moves) {
            press(window(), key);
            QCOMPARE(keys.targetIndex(), to);
        }
        // Picks: the frame goes on to the next tile in reading order.
        press(window(), Qt::Key_Return);
        QCOMPARE(window().game().state().humanPicks, 1);
        QVERIFY(!window().game().pileTileAvailable(2));
        QCOMPARE(keys.targetIndex(), 3);
        QCOMPARE(keys.frame().area(), window().pileTile(3)->sceneBoundingRect());
        press(window(), Qt::Key_Left);
        QCOMPARE(keys.targetIndex(), 1);
        press(window(), Qt::Key_Space);
        QCOMPARE(keys.targetIndex(), 3);
        while (window().game().phase() == Phase::HumanPicking) press(window(), Qt::Key_Enter);
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        QCOMPARE(window().game().phase(), Phase::HumanToPlay);
        const int onTable = window().game().position().tilesOnTable;

        // The turn starts on the leftmost tile; Left and Right stop at the ends.
        const Hand& hand = humanHand(window());
        const int last = window().game().position().handSize[kHuman];
        QCOMPARE(keys.target(), Target::Hand);
        QCOMPARE(keys.targetIndex(), 1);
        QCOMPARE(keys.frame().area(), window().humanTile(1)->sceneBoundingRect());
        const std::pair<Qt::Key, int> steps[] = {{Qt::Key_Left, 1},
                                                 {Qt::Key_Right, 2},
                                                 {Qt::Key_End, last},
                                                 {Qt::Key_Right, last},
                                                 {Qt::Key_Home, 1}};
        for (const auto& [key, to] : steps) {
            press(window(), key);
            QCOMPARE(keys.targetIndex(), to);
        }
        QCOMPARE(keys.frame().area(), window().humanTile(1)->sceneBoundingRect());

        // R turns the framed tile over; Ctrl+arrows carry it along the hand.
        int plain = 1;
        while (hand[plain].isDouble()) ++plain;
        frameSlot(window(), plain);
        const Hand before = hand;
        press(window(), Qt::Key_R);
        QCOMPARE(hand[plain], before[plain].reversed());
        QCOMPARE(keys.targetIndex(), plain);
        press(window(), Qt::Key_R);
        QCOMPARE(hand, before);
        press(window(), Qt::Key_Home);
        press(window(), Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(hand[1], before[2]);
        QCOMPARE(hand[2], before[1]);
        QCOMPARE(keys.targetIndex(), 2);
        QVERIFY(window().humanTile(1)->isVisible());
        QVERIFY(window().humanTile(2)->isVisible());
        QCOMPARE(keys.frame().area(), window().humanTile(2)->sceneBoundingRect());
        press(window(), Qt::Key_Left, Qt::ControlModifier);
        press(window(), Qt::Key_Left, Qt::ControlModifier);  // at the first slot: no move
        QCOMPARE(hand, before);
        QCOMPARE(keys.targetIndex(), 1);
        press(window(), Qt::Key_End);
        press(window(), Qt::Key_Right, Qt::ControlModifier);  // at the last slot: no move
        QCOMPARE(hand, before);
        // Nothing was played or said.
        QCOMPARE(window().game().position().tilesOnTable, onTable);
        QVERIFY(!window().floatingTile()->isVisible());
    }

    // A whole hand from the keyboard alone: the name typed, the picks, every
    // play and pass, the boxes answered by Enter and Escape, all in the log.
    void wholeHandFromTheKeyboard() {
        const QString log = m_dir->filePath(QStringLiteral("events.jsonl"));
        startWindow(kOpensWithDoubleSix, log);
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        const KeyboardInput& keys = window().keyboard();

        QStringList picked;
        while (window().game().phase() == Phase::HumanPicking) {
            QCOMPARE(keys.target(), Target::Pile);
            const int p = keys.targetIndex();
            picked << QString::fromStdString(window().game().state().pile[p].code());
            press(window(), Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        }

        QStringList moves;
        bool bothEnds = false;
        for (int turn = 0; turn < 20 && !handEnded(readLog(log)); ++turn) {
            QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
            QCOMPARE(window().game().phase(), Phase::HumanToPlay);
            if (window().passCommandVisible()) {
                QCOMPARE(keys.target(), Target::Pass);
                moves << QStringLiteral("pass");
                press(window(), turn % 2 ? Qt::Key_P : Qt::Key_Return);
                continue;
            }
            QCOMPARE(keys.target(), Target::Hand);
            QCOMPARE(keys.targetIndex(), 1);
            const int slot = fittingSlot(window());
            QVERIFY(slot > 0);
            frameSlot(window(), slot);
            QCOMPARE(keys.targetIndex(), slot);
            const Tile tile = humanHand(window())[slot];
            const Position& s = window().game().position();
            // The end the tile goes to: A when it fits both, as marked first.
            QString end = s.chainEmpty() ? "" : tile.fits(s.endA) ? "A" : "B";
            const int boxes = m_boxes.size();
            press(window(), Qt::Key_Return);
            if (keys.markedEnd()) {
                bothEnds = true;
                QCOMPARE(*keys.markedEnd(), Side::A);
                press(window(), Qt::Key_Space);
            }
            // Closing the game there was forbidden: the box sent it to the other end.
            if (m_boxes.mid(boxes).contains(
                    QStringLiteral("Você só pode fechar o jogo no natural")))
                end = end == "A" ? "B" : "A";
            moves << QStringLiteral("play %1 %2")
                         .arg(QString::fromStdString(tile.code()), end)
                         .trimmed();
        }

        const QList<QJsonObject> events = readLog(log);
        QVERIFY(handEnded(events));
        QList<QJsonObject> firstHand;
        for (const QJsonObject& e : events) {
            firstHand << e;
            if (e["ev"] == "hand_end") break;
        }
        // The deal: the human picked first, the tiles the frame was on.
        const auto deal = std::find_if(firstHand.begin(), firstHand.end(),
                                       [](const QJsonObject& e) { return e["ev"] == "deal"; });
        QVERIFY(deal != firstHand.end());
        QCOMPARE((*deal)["order"].toArray().first().toInt(), kHuman);
        QStringList dealt;
        for (const QJsonValue& code : (*deal)["hands"].toArray().first().toArray())
            dealt << code.toString();
        QCOMPARE(dealt, picked);
        // Every move of the human is one the keys made, and the other way round.
        QStringList logged = humanMoves(firstHand);
        for (QString& move : logged) move = move.trimmed();
        QCOMPARE(logged, moves);
        QVERIFY(moves.first().startsWith(QStringLiteral("play 66")));
        QVERIFY(moves.contains(QStringLiteral("pass")));
        QVERIFY(bothEnds);
        QVERIFY(!m_boxes.isEmpty());  // the hand's end, answered by a key
    }

    // A tile that fits both ends: end A is marked first, the arrows switch,
    // Escape goes back to the tiles, Enter lays the tile where the marker was.
    void bothEndsChoice_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("side");
        QTest::newRow("A at once") << QList<int>{Qt::Key_Return} << int(Side::A);
        QTest::newRow("B by Right") << QList<int>{Qt::Key_Right, Qt::Key_Return} << int(Side::B);
        QTest::newRow("B by Up") << QList<int>{Qt::Key_Up, Qt::Key_Space} << int(Side::B);
        QTest::newRow("A again by Left twice")
            << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Return} << int(Side::A);
        QTest::newRow("back, then B by Down")
            << QList<int>{Qt::Key_Escape, Qt::Key_Return, Qt::Key_Down, Qt::Key_Return}
            << int(Side::B);
    }
    void bothEndsChoice() {
        QFETCH(QList<int>, keys);
        QFETCH(int, side);
        const QString log = m_dir->filePath(QStringLiteral("events.jsonl"));
        startWindow(kBothEndsAtOnce, log);
        pickByKeys();
        QCOMPARE(window().game().phase(), Phase::HumanToPlay);
        const KeyboardInput& input = window().keyboard();
        const int slot = fittingSlot(window());
        const Tile tile = humanHand(window())[slot];
        const Position& s = window().game().position();
        QVERIFY(tile.fits(s.endA) && tile.fits(s.endB));
        const Hand handBefore = humanHand(window());
        const int onTable = s.tilesOnTable;

        frameSlot(window(), slot);
        press(window(), Qt::Key_Return);
        QCOMPARE(input.markedEnd(), std::optional<Side>(Side::A));
        QVERIFY(input.endMarker().isVisible());
        QCOMPARE(input.endMarker().area(), placeAt(window(), tile, Side::A));
        QVERIFY(input.framedName().startsWith(spokenTile(tile) + QStringLiteral(" na ponta A")));

        for (int key : keys) {
            const std::optional<Side> marked = input.markedEnd();
            if (key == Qt::Key_Return || key == Qt::Key_Space) {
                if (!marked) {
                    // Back on the tiles: Enter asks for the end again.
                    press(window(), static_cast<Qt::Key>(key));
                    QCOMPARE(input.markedEnd(), std::optional<Side>(Side::A));
                    continue;
                }
                m_markedArea = input.endMarker().area();
                press(window(), static_cast<Qt::Key>(key));
                break;
            }
            press(window(), static_cast<Qt::Key>(key));
            if (key == Qt::Key_Escape) {
                QVERIFY(!input.markedEnd());
                QVERIFY(!input.endMarker().isVisible());
                QCOMPARE(input.target(), Target::Hand);
                QCOMPARE(input.targetIndex(), slot);
                QCOMPARE(humanHand(window()), handBefore);
                QCOMPARE(window().game().position().tilesOnTable, onTable);
                QCOMPARE(input.framedName(), spokenTile(tile));
                continue;
            }
            const Side now = *marked == Side::A ? Side::B : Side::A;
            QCOMPARE(input.markedEnd(), std::optional<Side>(now));
            QCOMPARE(input.endMarker().area(), placeAt(window(), tile, now));
        }
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        QVERIFY(!input.endMarker().isVisible());

        // The log: the tile went to the chosen end and lies where the marker was,
        // unless closing the game there was forbidden and the box sent it across.
        QJsonObject play;
        for (const QJsonObject& e : readLog(log)) {
            if (e["ev"] == "play" && e["seat"].toInt() == kHuman) play = e;
        }
        QCOMPARE(play["tile"].toString(), QString::fromStdString(tile.code()));
        const bool sentAcross =
            m_boxes.contains(QStringLiteral("Você só pode fechar o jogo no natural"));
        const QString chosen = side == int(Side::A) ? "A" : "B";
        const QString other = side == int(Side::A) ? "B" : "A";
        QCOMPARE(play["end"].toString(), sentAcross ? other : chosen);
        if (!sentAcross) {
            const QJsonArray rect = play["rect"].toArray();
            QCOMPARE(QRect(rect[0].toInt(), rect[1].toInt(), rect[2].toInt(), rect[3].toInt()),
                     m_markedArea.toRect());
        }
    }

    // A key play refused as the same drop would be: the same message, the tile
    // back in its slot, the turn still the human's; then the right key goes on.
    // The keys play as well on a window resized to 1.37 times the board.
    void keyPlayAtAnotherScale() {
        startWindow(kMisfitAtOnce);
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        window().resize(QSize(1096, 822));
        QTRY_COMPARE_WITH_TIMEOUT(window().view()->size(), QSize(1096, 822), kWaitMs);
        QCOMPARE(window().view()->boardScale(), 1096 / 800.0);
        while (window().game().phase() == Phase::HumanPicking) press(window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        QCOMPARE(window().game().phase(), Phase::HumanToPlay);
        const int slot = fittingSlot(window());
        QVERIFY(slot > 0);
        const Tile tile = humanHand(window())[slot];
        const int onTable = window().game().position().tilesOnTable;
        frameSlot(window(), slot);
        QCOMPARE(window().keyboard().frame().area(), window().humanTile(slot)->sceneBoundingRect());
        press(window(), Qt::Key_Return);
        // A tile that fits both ends waits for its end; Enter takes end A.
        if (!tableBusy(window()) && window().game().phase() == Phase::HumanToPlay &&
            window().game().position().tilesOnTable == onTable) {
            press(window(), Qt::Key_Return);
        }
        QTRY_VERIFY_WITH_TIMEOUT(
            waitingForHuman(window()) || window().game().position().tilesOnTable == 0, kWaitMs);
        const auto& s = window().game().state();
        bool laid = false;
        for (int i = 1; i <= s.table.tilesOnTable; ++i)
            laid |= s.tableTiles[i].canonical() == tile.canonical();
        QVERIFY(laid || s.table.tilesOnTable == 0);  // laid, unless that play ended the hand
        QVERIFY(
            std::none_of(humanHand(window()).begin(), humanHand(window()).end(),
                         [&](const Tile& held) { return held.canonical() == tile.canonical(); }) ||
            s.table.tilesOnTable == 0);
    }

    void refusalsByKey_data() {
        QTest::addColumn<std::uint32_t>("seed");
        QTest::addColumn<QString>("message");
        QTest::newRow("wrong opening tile") << kOpensWithDoubleSix << "Você deve jogar o 6:6";
        QTest::newRow("tile that fits nowhere") << kMisfitAtOnce << "Jogada inválida";
        QTest::newRow("nothing fits") << kPassAtOnce << "Clique em 'Passar a vez'";
    }
    void refusalsByKey() {
        QFETCH(std::uint32_t, seed);
        QFETCH(QString, message);
        const QString log = m_dir->filePath(QStringLiteral("events.jsonl"));
        startWindow(seed, log);
        pickByKeys();
        QCOMPARE(window().game().phase(), Phase::HumanToPlay);
        const KeyboardInput& keys = window().keyboard();
        const bool nothingFits = fittingSlot(window()) == 0;
        QCOMPARE(window().passCommandVisible(), nothingFits);
        QCOMPARE(keys.target(), nothingFits ? Target::Pass : Target::Hand);
        const int slot = misfitSlot(window());
        QVERIFY(slot > 0);
        if (nothingFits) press(window(), Qt::Key_Left);  // from the command to the last tile
        frameSlot(window(), slot);
        const Hand before = humanHand(window());
        const int onTable = window().game().position().tilesOnTable;

        press(window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        QCOMPARE(window().messageText(), message);
        QCOMPARE(window().game().phase(), Phase::HumanToPlay);
        QCOMPARE(humanHand(window()), before);
        QCOMPARE(window().game().position().tilesOnTable, onTable);
        QVERIFY(window().humanTile(slot)->isVisible());
        QCOMPARE(window().humanTile(slot)->pos(),
                 QPointF(layout::humanSlotLeft(slot), layout::kHumanHandTop));
        QVERIFY(!window().floatingTile()->isVisible());
        QVERIFY(!window().dragActive());
        QCOMPARE(keys.target(), Target::Hand);
        QCOMPARE(keys.targetIndex(), slot);
        QVERIFY(humanMoves(readLog(log)).isEmpty());

        // The move the turn asks for.
        if (nothingFits) {
            press(window(), Qt::Key_P);
            QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
            QCOMPARE(humanMoves(readLog(log)).value(0), QStringLiteral("pass"));
        } else {
            const int fit = fittingSlot(window());
            const Tile tile = humanHand(window())[fit];
            frameSlot(window(), fit);
            press(window(), Qt::Key_Return);
            if (keys.markedEnd()) press(window(), Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
            QVERIFY(humanMoves(readLog(log))
                        .value(0)
                        .startsWith(QStringLiteral("play ") + QString::fromStdString(tile.code())));
        }
    }

    // Keys that come while a pile tile flies or the computer seats play do
    // nothing, and the frame is away meanwhile.
    void keysIgnoredWhileBusy_data() {
        QTest::addColumn<bool>("inTheDeal");
        QTest::newRow("a pick's flight") << true;
        QTest::newRow("the computer's turns") << false;
    }
    void keysIgnoredWhileBusy() {
        QFETCH(bool, inTheDeal);
        const QString log = m_dir->filePath(QStringLiteral("events.jsonl"));
        startWindow(kMisfitAtOnce, log);
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        if (!inTheDeal) pickByKeys();

        const Qt::Key stray[] = {Qt::Key_Return, Qt::Key_Right, Qt::Key_Space, Qt::Key_Down,
                                 Qt::Key_R,      Qt::Key_P,     Qt::Key_Home,  Qt::Key_F2,
                                 Qt::Key_F3,     Qt::Key_Escape};
        int pressed = 0;
        bool frameWhileBusy = false;
        bool windowOpened = false;
        QTimer presser;
        presser.setInterval(1);
        connect(&presser, &QTimer::timeout, this, [&] {
            if (!tableBusy(window())) return;
            frameWhileBusy |= window().keyboard().frame().isVisible();
            windowOpened |=
                qobject_cast<NewGameWindow*>(QApplication::activeModalWidget()) ||
                qobject_cast<dialogs::PreferencesWindow*>(QApplication::activeModalWidget());
            const Qt::Key key = stray[pressed++ % std::size(stray)];
            press(window(), key);
            press(window(), key, Qt::ControlModifier);
        });

        if (inTheDeal) {
            presser.start();
            press(window(), Qt::Key_Return);
            presser.stop();
            QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
            QCOMPARE(window().game().state().humanPicks, 1);
            QVERIFY(!window().game().pileTileAvailable(1));
            for (int p = 2; p <= 28; ++p) QVERIFY(window().game().pileTileAvailable(p));
            QCOMPARE(window().keyboard().targetIndex(), 2);
        } else {
            const int slot = fittingSlot(window());
            Hand expected = humanHand(window());
            for (int i = slot; i < kHandSlots - 1; ++i) expected[i] = expected[i + 1];
            frameSlot(window(), slot);
            presser.start();
            press(window(), Qt::Key_Return);
            if (window().keyboard().markedEnd()) press(window(), Qt::Key_Return);
            presser.stop();
            QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
            // One play, nothing turned over, moved or passed by the stray keys.
            QCOMPARE(humanMoves(readLog(log)).size(), 1);
            if (!handEnded(readLog(log))) QCOMPARE(humanHand(window()), expected);
        }
        QVERIFY(pressed > 0);
        QVERIFY(!frameWhileBusy);
        QVERIFY(!windowOpened);
        QVERIFY(window().keyboard().frame().isVisible());
    }

    // The commands' keys do what a click on each does.
    void commandKeys_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("F2 Novo Jogo") << "F2";
        QTest::newRow("F3 Opções") << "F3";
        QTest::newRow("F11 display switch") << "F11";
        QTest::newRow("F1 Ajuda") << "F1";
        QTest::newRow("F4 Estatísticas") << "F4";
        QTest::newRow("Ctrl+M minimise") << "Ctrl+M";
        QTest::newRow("Ctrl+Q close") << "Ctrl+Q";
    }
    void commandKeys() {
        QFETCH(QString, command);
        startWindow(kMisfitAtOnce);
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        QCOMPARE(window().game().phase(), Phase::HumanPicking);
        bool opened = false;
        if (command == "F2") {
            whenModal<NewGameWindow>(&window(), [&opened](NewGameWindow* w) {
                opened = true;
                QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
            });
            press(window(), Qt::Key_F2);
            QVERIFY(opened);
            // Cancelled: the deal goes on where it was.
            QCOMPARE(window().game().phase(), Phase::HumanPicking);
            QCOMPARE(window().keyboard().targetIndex(), 1);
        } else if (command == "F3") {
            whenModal<dialogs::PreferencesWindow>(
                &window(), [&opened](dialogs::PreferencesWindow* w) {
                    opened = true;
                    QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
                });
            press(window(), Qt::Key_F3);
            QVERIFY(opened);
            QCOMPARE(window().game().phase(), Phase::HumanPicking);
        } else if (command == "F4") {
            whenModal<dialogs::StatisticsWindow>(
                &window(), [&opened](dialogs::StatisticsWindow* w) {
                    opened = true;
                    QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
                });
            press(window(), Qt::Key_F4);
            QVERIFY(opened);
            QCOMPARE(window().game().phase(), Phase::HumanPicking);
        } else if (command == "F11") {
            press(window(), Qt::Key_F11);
            QVERIFY(window().displaySwitched());
            press(window(), Qt::Key_F11);
            QVERIFY(!window().displaySwitched());
        } else if (command == "F1") {
            // The help opens in the game's own window over the page beside the
            // program; nothing is asked of the desktop, which may have no browser.
            UrlCatcher catcher;
            QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
            press(window(), Qt::Key_F1);
            QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
            QVERIFY(catcher.urls.isEmpty());
            auto* help = window().findChild<dialogs::HelpWindow*>();
            QVERIFY(help != nullptr);
            QVERIFY(help->isVisible());
            QVERIFY(help->source().isLocalFile());
            QCOMPARE(help->source().fileName(), QStringLiteral("ajuda.html"));
            help->close();
        } else if (command == "Ctrl+M") {
            press(window(), Qt::Key_M, Qt::ControlModifier);
            QVERIFY(window().isMinimized());
        } else {
            press(window(), Qt::Key_Q, Qt::ControlModifier);
            QVERIFY(window().programClosing());
            QVERIFY(!window().isVisible());
        }
    }

    // Every command names its key in its tooltip, and the help page lists every key.
    void keysAreListed_data() {
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("Novo Jogo") << QPointF(600, 1150) << "Novo Jogo (F2)";
        QTest::newRow("Opções") << QPointF(1600, 1150) << "Opções (F3)";
        QTest::newRow("Ajuda") << QPointF(2450, 1150) << "Ajuda (F1)";
        QTest::newRow("Estatísticas")
            << MainWindow::statisticsCommandArea().center() << "Estatísticas (F4)";
        QTest::newRow("Placar") << art::menuArea(art::MenuCommand::ScoreSheet).center()
                                << "Placar (F5)";
        QTest::newRow("Dica") << MainWindow::hintCommandArea().center() << "Dica (H)";
        QTest::newRow("Passar a vez")
            << MainWindow::passCommandArea().center() << "Passar a vez (P)";
        QTest::newRow("minimise") << MainWindow::minimiseButtonArea().center()
                                  << "Minimizar (Ctrl+M)";
        QTest::newRow("display switch")
            << MainWindow::displaySwitchButtonArea().center() << "Trocar o modo da tela (F11)";
        QTest::newRow("close") << MainWindow::closeButtonArea().center() << "Fechar (Ctrl+Q)";
    }
    void keysAreListed() {
        QFETCH(QPointF, at);
        QFETCH(QString, tooltip);
        startWindow(kMisfitAtOnce);
        // The topmost item there with a tooltip, shown or not ("Passar a vez" is
        // hidden in the deal).
        QString found;
        for (const QGraphicsItem* item : window().view()->scene()->items(Qt::DescendingOrder)) {
            if (item->sceneBoundingRect().contains(at) && !item->toolTip().isEmpty()) {
                found = item->toolTip();
                break;
            }
        }
        QCOMPARE(found, tooltip);
    }

    // The help page's section on the keyboard lists every key.
    void helpPageListsEveryKey_data() {
        QTest::addColumn<QString>("key");
        for (const char* key : {"<kbd>F1</kbd>",
                                "<kbd>F2</kbd>",
                                "<kbd>F3</kbd>",
                                "<kbd>F4</kbd>",
                                "<kbd>F5</kbd>",
                                "<kbd>F11</kbd>",
                                "<kbd>H</kbd>",
                                "<kbd>Ctrl</kbd>+<kbd>Q</kbd>",
                                "<kbd>Ctrl</kbd>+<kbd>M</kbd>",
                                "<kbd>Enter</kbd>",
                                "<kbd>Espaço</kbd>",
                                "<kbd>Esc</kbd>",
                                "<kbd>R</kbd>",
                                "<kbd>P</kbd>",
                                "<kbd>Home</kbd>",
                                "<kbd>End</kbd>",
                                "<kbd>←</kbd>",
                                "<kbd>→</kbd>",
                                "<kbd>↑</kbd>",
                                "<kbd>↓</kbd>",
                                "<kbd>Ctrl</kbd>+<kbd>←</kbd>",
                                "<kbd>Ctrl</kbd>+<kbd>→</kbd>"}) {
            QTest::newRow(key) << QString::fromUtf8(key);
        }
    }
    void helpPageListsEveryKey() {
        QFETCH(QString, key);
        // The page is laid beside the test as beside the program.
        QFile page(QCoreApplication::applicationDirPath() + QStringLiteral("/ajuda.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        const qsizetype start = html.indexOf(QStringLiteral("<h2 id=\"teclado\""));
        QVERIFY(start > 0);
        const qsizetype end = html.indexOf(QStringLiteral("<h2"), start + 1);
        QVERIFY(html.mid(start, end - start).contains(key));
    }

    // H in the human's turn: the suggested tile framed, its end marked when
    // the chain has ends, its chance in the message line; H again lists the
    // other moves. The table is left as it was, and the next move clears it.
    void hintByKey_data() {
        QTest::addColumn<std::uint32_t>("seed");
        QTest::newRow("the opening") << kOpensWithDoubleSix;
        QTest::newRow("a tile on the chain") << kBothEndsAtOnce;
    }
    void hintByKey() {
        QFETCH(std::uint32_t, seed);
        startWindow(seed);
        pickByKeys();
        QCOMPARE(window().game().phase(), Phase::HumanToPlay);
        const Position before = window().game().position();
        const HintAdvisor& hints = window().hintAdvisor();
        press(window(), Qt::Key_H);
        QTRY_VERIFY_WITH_TIMEOUT(hints.shownHint().has_value(), kWaitMs);
        const Hint& hint = *hints.shownHint();
        QVERIFY(!hints.working());
        QCOMPARE(window().game().position(), before);
        QCOMPARE(hints.hintsShown(), 1);
        const QRegularExpression line(
            QStringLiteral("^Dica: \\d:\\d( na ponta [AB])? \\(\\d{1,3} % de ganhar a mão\\)$"));
        QVERIFY2(line.match(window().messageText()).hasMatch(), qPrintable(window().messageText()));
        QCOMPARE(window().messageText().contains(QStringLiteral("na ponta")), !before.chainEmpty());
        QVERIFY(hints.tileFrame().isVisible());
        QCOMPARE(hints.tileFrame().area(),
                 window().humanTile(hint.suggested.slot)->sceneBoundingRect());
        QCOMPARE(hints.endFrame().isVisible(), !before.chainEmpty());

        press(window(), Qt::Key_H);
        QVERIFY2(window().messageText().startsWith(hint.count > 1 ? QStringLiteral("Outras: ")
                                                                  : QStringLiteral("Dica: ")),
                 qPrintable(window().messageText()));
        QCOMPARE(hints.hintsShown(), 1);

        press(window(), Qt::Key_Return);
        QVERIFY(!hints.tileFrame().isVisible());
        QVERIFY(!hints.shownHint().has_value());
    }

    // The table's accessible tree: the message line, the scores and the framed
    // tile by name, and the events raised as they change.
    void accessibleNames() {
        TableAccessibility::setEventListener(recordEvent);
        toldEvents().clear();
        startWindow(kMisfitAtOnce);
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);

        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&window());
        QVERIFY(table != nullptr);
        QCOMPARE(table->role(), QAccessible::Window);
        for (int i = 0; i < table->childCount(); ++i) {
            QVERIFY(table->child(i) != nullptr);
            QCOMPARE(table->indexOfChild(table->child(i)), i);
            QCOMPARE(table->child(i)->parent(), table);
        }
        const QStringList scores = {"Placar de Ana: 0 pts", "Placar de Oraldo: 0 pts",
                                    "Placar de Lirena: 0 pts", "Placar de Ceniro: 0 pts"};
        for (const QString& score : scores) {
            QAccessibleInterface* part = partNamed(table, score);
            QVERIFY2(part != nullptr, qPrintable(score));
            QCOMPARE(part->role(), QAccessible::StaticText);
            QVERIFY(!part->state().invisible);
        }
        QVERIFY(partNamed(table, QStringLiteral("Mensagem")) != nullptr);

        // The deal: the frame's pile tile is the focused part.
        QAccessibleInterface* framed = table->focusChild();
        QVERIFY(framed != nullptr);
        QCOMPARE(framed->text(QAccessible::Name), QStringLiteral("Monte: fileira 1, pedra 1"));
        press(window(), Qt::Key_Down);
        QCOMPARE(framed->text(QAccessible::Name), QStringLiteral("Monte: fileira 2, pedra 1"));
        QVERIFY(told(QAccessible::Focus, QStringLiteral("Monte: fileira 2, pedra 1")));
        const QRect onScreen = framed->rect();
        const QPoint pileCentre = window().view()->viewport()->mapToGlobal(
            window().view()->mapFromScene(window().pileTile(8)->sceneBoundingRect().center()));
        QVERIFY(onScreen.contains(pileCentre));
        QCOMPARE(table->childAt(pileCentre.x(), pileCentre.y()), framed);
        press(window(), Qt::Key_Up);
        pickByKeys();

        // A turn: the framed tile by its pips, turned over, and the next one.
        const Hand& hand = humanHand(window());
        QCOMPARE(framed->text(QAccessible::Name), spokenTile(hand[1]));
        QCOMPARE(framed->role(), QAccessible::ListItem);
        QVERIFY(!framed->state().invisible);
        int plain = 1;
        while (hand[plain].isDouble()) ++plain;
        frameSlot(window(), plain);
        toldEvents().clear();
        press(window(), Qt::Key_R);
        QCOMPARE(framed->text(QAccessible::Name), spokenTile(hand[plain]));
        QVERIFY(told(QAccessible::NameChanged, spokenTile(hand[plain])));
        press(window(), Qt::Key_R);
        press(window(), Qt::Key_Home);
        toldEvents().clear();
        press(window(), Qt::Key_Right);
        QVERIFY(told(QAccessible::Focus, spokenTile(hand[2])));

        // A refusal is told through the message line.
        frameSlot(window(), misfitSlot(window()));
        toldEvents().clear();
        press(window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        QVERIFY(partNamed(table, QStringLiteral("Mensagem: Jogada inválida")) != nullptr);
        QVERIFY(told(QAccessible::NameChanged, QStringLiteral("Mensagem: Jogada inválida")));

        // New scores are told for the seats whose score changed.
        toldEvents().clear();
        window().showScores({1, 0, 2, 0});
        QVERIFY(told(QAccessible::NameChanged, QStringLiteral("Placar de Ana: 1 pts")));
        QVERIFY(told(QAccessible::NameChanged, QStringLiteral("Placar de Lirena: 2 pts")));
        QVERIFY(!told(QAccessible::NameChanged, QStringLiteral("Placar de Oraldo: 0 pts")));

        // While the computer seats play there is no framed part.
        bool framedWhileBusy = false;
        QTimer watcher;
        watcher.setInterval(1);
        connect(&watcher, &QTimer::timeout, this, [&] {
            if (tableBusy(window())) framedWhileBusy |= !framed->state().invisible;
        });
        watcher.start();
        frameSlot(window(), fittingSlot(window()));
        press(window(), Qt::Key_Return);
        if (window().keyboard().markedEnd()) press(window(), Qt::Key_Return);
        watcher.stop();
        QVERIFY(!framedWhileBusy);
    }

private:
    void startWindow(std::uint32_t seed, const QString& logFile = {}) {
        TableProgram::Options options;
        options.seed = seed;
        options.logFile = logFile;
        m_table = std::make_unique<TableProgram>(*m_store, options);
        // The new-game window from the keyboard too: the name, then Enter.
        whenModal<NewGameWindow>(&window(), [](NewGameWindow* w) {
            w->nameBox()->selectAll();
            QTest::keyClicks(w->nameBox(), QStringLiteral("Ana"));
            QTest::keyClick(w->windowHandle(), Qt::Key_Return);
        });
        answerBoxesByKey(&window(), &m_boxes);
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
    }

    // Picks by Enter until the human holds his tiles and it is his turn.
    void pickByKeys() {
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        while (window().game().phase() == Phase::HumanPicking) {
            press(window(), Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        }
    }

    MainWindow& window() { return m_table->window(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<TableProgram> m_table;
    QStringList m_boxes;
    QRectF m_markedArea;
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    KeyboardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "keyboard_test.moc"
