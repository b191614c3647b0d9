// The window driven by the mouse as a player drives it: picking, dragging,
// turning over, rearranging, passing, and closing at awkward moments.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

#include "engine/layout.h"
#include "engine/random_source.h"
#include "settings/settings_store.h"
#include "tests/support/match_moments.h"
#include "tests/ui/window_test_support.h"
#include "ui/animation_skip.h"
#include "ui/art/pictures.h"
#include "ui/dialogs/clickable_label.h"
#include "ui/dialogs/game_message_box.h"
#include "ui/dialogs/new_game_window.h"
#include "ui/dialogs/rules_window.h"
#include "ui/dialogs/text_forms.h"
#include "ui/items.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/table_view.h"

using namespace lajota;
using namespace lajota::testing;

namespace {

constexpr int kWaitMs = 60000;
constexpr char kChildFlag[] = "--child";

// Closes every message box that opens with a click on its "OK", keeping its text.
void answerMessageBoxes(QObject* context, QStringList* texts) {
    auto* timer = new QTimer(context);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, context, [texts] {
        if (auto* box = qobject_cast<dialogs::GameMessageBox*>(QApplication::activeModalWidget())) {
            if (texts != nullptr) texts->append(box->text());
            QTest::mouseClick(box->okCommand(), Qt::LeftButton);
        }
    });
    timer->start();
}

void playNewGame(QObject* context, const QString& name) {
    whenModal<NewGameWindow>(context, [name](NewGameWindow* window) {
        window->nameBox()->setText(name);
        QTest::mouseClick(window->playCommand(), Qt::LeftButton);
    });
}

QPoint at(MainWindow& window, QPointF twips) {
    return window.view()->mapFromScene(twips);
}

void press(MainWindow& window, QPointF twips, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(window.view()->viewport(), button, {}, at(window, twips));
    letTableSettle(window);
}

void release(MainWindow& window, QPointF twips, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseRelease(window.view()->viewport(), button, {}, at(window, twips));
    letTableSettle(window);
}

void moveTo(MainWindow& window, QPointF twips, Qt::MouseButtons buttons = Qt::NoButton) {
    QWidget* viewport = window.view()->viewport();
    const QPointF local(at(window, twips));
    QMouseEvent event(QEvent::MouseMove, local, viewport->mapToGlobal(local), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
    letTableSettle(window);
}

// A mouse event delivered at once, without running the events already queued.
void sendButton(MainWindow& window, QEvent::Type type, QPointF twips) {
    QWidget* viewport = window.view()->viewport();
    const QPointF local(at(window, twips));
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, local, viewport->mapToGlobal(local), Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// A mouse release queued to run at the next chance the window has.
void queueRelease(MainWindow& window, QPointF twips) {
    QWidget* viewport = window.view()->viewport();
    const QPointF local(at(window, twips));
    QApplication::postEvent(
        viewport, new QMouseEvent(QEvent::MouseButtonRelease, local, viewport->mapToGlobal(local),
                                  Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

QPointF slotCentre(int slot) {
    return {layout::humanSlotLeft(slot) + 285.0, layout::kHumanHandTop + 480.0};
}

// Hovers over a hand slot and presses on the floating copy that covers it.
// Returns the point that was pressed.
QPointF grabSlot(MainWindow& window, int slot, Qt::MouseButton button = Qt::LeftButton) {
    const QPointF point = slotCentre(slot);
    moveTo(window, point + QPointF(15, 0));
    moveTo(window, point);
    press(window, point, button);
    return point;
}

// Drags the tile of `slot` so that the floating tile's top-left lands near `topLeft`.
void dragSlotTo(MainWindow& window, int slot, QPointF topLeft) {
    const QPointF grabbed = grabSlot(window, slot);
    // The floating tile keeps the grab offset (less the ivory shift) under the pointer.
    const QPointF offset =
        grabbed - QPointF(layout::humanSlotLeft(slot), layout::kHumanHandTop) - QPointF(45, 45);
    const QPointF target = topLeft + offset;
    moveTo(window, target, Qt::LeftButton);
    release(window, target);
}

int handCount(const MainWindow& window) {
    int count = 0;
    for (int slot = 1; slot <= 7; ++slot) {
        count += window.game().position().hands[kHuman][slot].empty() ? 0 : 1;
    }
    return count;
}

// The first slot holding a tile that fits an open end (0 when none).
int fittingSlot(const MainWindow& window) {
    const auto& s = window.game().position();
    const bool opening = s.tilesOnTable == 0;
    for (int slot = 1; slot <= 7; ++slot) {
        const Tile& tile = s.hands[kHuman][slot];
        if (tile.empty()) continue;
        if (opening) {
            if (!s.firstHand || tile == Tile('6', '6')) return slot;
            continue;
        }
        if (tile.fits(s.endA) || tile.fits(s.endB)) return slot;
    }
    return 0;
}

bool waitingForHuman(const MainWindow& window) {
    const Phase phase = window.game().phase();
    return !tableBusy(window) && (phase == Phase::HumanPicking || phase == Phase::HumanToPlay);
}

// Clicks free pile tiles until the human holds his seven.
void pickSeven(MainWindow& window) {
    for (int p = 1; p <= 28 && window.game().phase() == Phase::HumanPicking; ++p) {
        // Closed meanwhile: the pile is gone.
        if (window.pileTile(p) == nullptr) return;
        if (!window.game().pileTileAvailable(p) || !window.pileTile(p)->isVisible()) continue;
        const QPointF centre(layout::pileLeft(p) + 260, layout::pileTop(p) + 450);
        QTest::mouseClick(window.view()->viewport(), Qt::LeftButton, {}, at(window, centre));
        letTableSettle(window);
    }
}

}  // namespace

class WindowTest : public QObject {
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
        m_store.reset();
        m_dir.reset();
    }

    void engineTextsShowWithLineBreaks_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("shown");
        QTest::newRow("cr") << "Lirena bateu.\r\rVai ganhar 1 pts"
                            << "Lirena bateu.\n\nVai ganhar 1 pts";
        QTest::newRow("crlf") << "x pegou 5 buchas\r\n\r\nSerá feita"
                              << "x pegou 5 buchas\n\nSerá feita";
        QTest::newRow("mixed") << "a\r\nb\rc\nd"
                               << "a\nb\nc\nd";
        QTest::newRow("accents") << "Opções | Você"
                                 << "Opções | Você";
    }
    void engineTextsShowWithLineBreaks() {
        QFETCH(QString, engine);
        QFETCH(QString, shown);
        const QByteArray utf8 = engine.toUtf8();
        QCOMPARE(displayText(std::string_view(utf8.constData(), utf8.size())), shown);
    }

    // The menu line reads the documented commands in their order and then
    // "Estatísticas", "Placar" and "Dica", row by row, a bar parting every
    // command from the next alike; no command wraps, nor "Passar a vez" in its
    // area.
    void menuAndPassReadOnOneLine() {
        createWindow(3);
        QList<const TextItem*> menu;
        const TextItem* pass = nullptr;
        for (const QGraphicsItem* item : window().view()->scene()->items()) {
            const auto* text = dynamic_cast<const TextItem*>(item);
            // The captions over their shadows.
            if (text == nullptr || text->zValue() != 2) continue;
            if (text->pos().y() >= 1080 && text->pos().y() < layout::kAreaTop &&
                text->pos().x() < layout::handSlotLeft(2, 1))
                menu << text;
            if (text->text() == QStringLiteral("Passar a vez")) pass = text;
        }
        std::sort(menu.begin(), menu.end(), [](const TextItem* a, const TextItem* b) {
            return std::pair(a->pos().y(), a->pos().x()) < std::pair(b->pos().y(), b->pos().x());
        });
        QStringList line;
        for (const TextItem* item : menu) line << item->text();
        QCOMPARE(line.join(QLatin1Char(' ')),
                 QStringLiteral("Novo Jogo | Opções | Ajuda | Estatísticas | Placar | Dica"));
        QVERIFY(pass != nullptr);
        QList<const TextItem*> commands = menu;
        commands.append(pass);
        for (const TextItem* item : commands) {
            const qreal needed = QFontMetricsF(item->font()).horizontalAdvance(item->text()) * 15;
            QVERIFY2(needed <= item->boundingRect().width(), qPrintable(item->text()));
        }
        QVERIFY(MainWindow::passCommandArea().contains(pass->sceneBoundingRect().center()));
    }

    // A seeded deal picked by mouse: rapid clicks during a pick's flight take no
    // second tile, the name with markup shows as typed, and the deal captions count.
    void pickingIgnoresClicksDuringAFlight() {
        startWindow(3, QStringLiteral("<b>x</b>"));
        QTRY_VERIFY_WITH_TIMEOUT(
            !tableBusy(window()) && window().game().phase() == Phase::HumanPicking, kWaitMs);
        QCOMPARE(window().nameText(0), QStringLiteral("<b>x</b>"));
        QCOMPARE(window().game().state().names[0], std::string("<b>x</b>"));
        QVERIFY(window().dealCaptionVisible());
        QCOMPARE(window().dealCaption(), QStringLiteral("Escolha as suas peças"));

        // While the first tile flies, keep clicking another pile tile.
        int clicksDuringFlight = 0;
        QTimer clicker;
        clicker.setInterval(1);
        connect(&clicker, &QTimer::timeout, this, [&] {
            if (!tableBusy(window())) return;
            ++clicksDuringFlight;
            const QPointF pile2(layout::pileLeft(2) + 260, layout::pileTop(2) + 450);
            QTest::mouseClick(window().view()->viewport(), Qt::LeftButton, {}, at(window(), pile2));
            QTest::mouseClick(window().view()->viewport(), Qt::LeftButton, {},
                              at(window(), slotCentre(1)));
        });
        clicker.start();
        QTest::mouseClick(
            window().view()->viewport(), Qt::LeftButton, {},
            at(window(), QPointF(layout::pileLeft(1) + 260, layout::pileTop(1) + 450)));
        letTableSettle(window());
        clicker.stop();
        QVERIFY(clicksDuringFlight > 0);
        QCOMPARE(window().game().state().humanPicks, 1);
        QVERIFY(window().game().pileTileAvailable(2));
        QVERIFY(window().pileTile(2)->isVisible());
        QVERIFY(!window().pileTile(1)->isVisible());
        QVERIFY(window().game().position().hands[kHuman][2].empty());
        QVERIFY(window().humanTile(1)->isVisible());
        QCOMPARE(window().dealCaption(), QStringLiteral("Escolha a sua 2ª peça"));

        pickSeven(window());
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        QCOMPARE(window().game().phase(), Phase::HumanToPlay);
        QVERIFY(!window().dealCaptionVisible());
        QVERIFY(window().soundPlayer() == nullptr);  // sound off: no backend loaded
        // Nor is the multimedia library mapped: the program does not link it.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY(!maps.readAll().contains("libQt6Multimedia"));
    }

    // The tile under the pointer at the press is the tile lifted, and a release
    // that arrives while it is being lifted drops it: no drag is left behind to
    // carry another tile or reorder the hand.
    void releaseWhileLiftingEndsTheDrag() {
        startWindow(3, QString());
        QTRY_VERIFY_WITH_TIMEOUT(
            !tableBusy(window()) && window().game().phase() == Phase::HumanPicking, kWaitMs);
        pickSeven(window());
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        const Hand before = window().game().position().hands[kHuman];
        const int slot = 2;
        const QPointF point = slotCentre(slot);
        moveTo(window(), point + QPointF(15, 0));
        moveTo(window(), point);
        // The release is already waiting when the press lifts the tile.
        queueRelease(window(), point);
        sendButton(window(), QEvent::MouseButtonPress, point);
        QTRY_VERIFY_WITH_TIMEOUT(!tableBusy(window()), kWaitMs);
        QVERIFY(!window().dragActive());
        QVERIFY(!window().floatingTile()->isVisible());
        QVERIFY(window().humanTile(slot)->isVisible());
        // Moving the pointer along the hand without a button reorders nothing.
        for (int over = 7; over >= 1; --over) moveTo(window(), slotCentre(over));
        QVERIFY(!window().dragActive());
        QCOMPARE(window().game().position().hands[kHuman], before);
        // A press on another tile lifts that tile, whatever came before.
        const int other = 5;
        const Tile lifted = before[other];
        moveTo(window(), slotCentre(other) + QPointF(15, 0));
        moveTo(window(), slotCentre(other));
        sendButton(window(), QEvent::MouseButtonPress, slotCentre(other));
        QVERIFY(window().dragActive());
        QVERIFY(!window().humanTile(other)->isVisible());
        QCOMPARE(window().game().position().hands[kHuman][other], lifted);
        sendButton(window(), QEvent::MouseButtonRelease, slotCentre(other));
        QTRY_VERIFY_WITH_TIMEOUT(!tableBusy(window()), kWaitMs);
        QVERIFY(!window().dragActive());
        QCOMPARE(window().game().position().hands[kHuman], before);
    }

    // Turning over, rearranging, a drop below the table and a drop on the table.
    void handMovesAndDrops() {
        startWindow(3, QString());
        QTRY_VERIFY_WITH_TIMEOUT(
            !tableBusy(window()) && window().game().phase() == Phase::HumanPicking, kWaitMs);
        QCOMPARE(window().nameText(0), QStringLiteral("Jogador"));
        pickSeven(window());
        QTRY_VERIFY_WITH_TIMEOUT(
            window().game().phase() == Phase::HumanToPlay && !tableBusy(window()), kWaitMs);
        const auto& hand = window().game().position().hands[kHuman];

        // Right button on the floating copy turns the tile over in its slot.
        int doubleFree = 1;
        while (hand[doubleFree].isDouble()) ++doubleFree;
        const Tile before = hand[doubleFree];
        grabSlot(window(), doubleFree, Qt::RightButton);
        release(window(), slotCentre(doubleFree), Qt::RightButton);
        QCOMPARE(hand[doubleFree], before.reversed());
        QVERIFY(!window().floatingTile()->isVisible());
        const int desloc = window().game().settings().pipHalfOffset();
        const qreal ratio = window().devicePixelRatioF();
        QCOMPARE(window().humanTile(doubleFree)->firstHalf().picture().cacheKey(),
                 window().pictures().halfH(desloc + before.second(), ratio).cacheKey());

        // Dragging slot 1 sideways over slot 2 swaps them and says nothing.
        const Tile first = hand[1];
        const Tile second = hand[2];
        dragSlotTo(window(), 1, QPointF(layout::humanSlotLeft(2) + 300, layout::kHumanHandTop));
        QTRY_VERIFY_WITH_TIMEOUT(!tableBusy(window()), kWaitMs);
        QCOMPARE(hand[1], second);
        QCOMPARE(hand[2], first);
        QVERIFY(!window().messageText().startsWith(QStringLiteral("Clique na pedra")));
        QVERIFY(window().humanTile(1)->isVisible());
        QVERIFY(window().humanTile(2)->isVisible());
        QVERIFY(!window().floatingTile()->isVisible());

        // A fitting tile dropped below the table comes back with the hint.
        const int fit = fittingSlot(window());
        QVERIFY(fit > 0);
        const Tile fitting = hand[fit];
        dragSlotTo(window(), fit, QPointF(layout::humanSlotLeft(fit), layout::kAreaBottom + 60));
        QTRY_VERIFY_WITH_TIMEOUT(!tableBusy(window()), kWaitMs);
        QCOMPARE(hand[fit], fitting);
        QCOMPARE(handCount(window()), 7);
        QVERIFY(window().humanTile(fit)->isVisible());
        QCOMPARE(window().humanTile(fit)->pos(),
                 QPointF(layout::humanSlotLeft(fit), layout::kHumanHandTop));
        QVERIFY(!window().floatingTile()->isVisible());
        QVERIFY(window().messageVisible());
        QCOMPARE(window().messageText(),
                 QStringLiteral(
                     "Clique na pedra que quer jogar e arraste para a área verde, e então solte"));

        // On the table it is laid, and the turn comes round again.
        const int onTable = window().game().position().tilesOnTable;
        dragSlotTo(window(), fit, QPointF(layout::kOpeningLeft, layout::kOpeningTop + 1200));
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        const auto& s = window().game().state();
        bool laid = false;
        for (int i = 1; i <= s.table.tilesOnTable; ++i)
            laid |= s.tableTiles[i].canonical() == fitting.canonical();
        if (s.table.tilesOnTable > onTable) {
            QVERIFY(laid);
            QCOMPARE(window().tableTilesShown(), s.table.tilesOnTable);
        } else {
            // The hand ended in the chain that followed: a new deal is waiting.
            QVERIFY(!m_boxes.isEmpty());
        }
    }

    // After a resize the board is shown at another scale, and the mouse plays
    // on it as at its own size: the pictures are drawn for the scale, the items
    // keep their sizes in twips, and the hits and drags land where they did.
    void dragsAtAnyScale_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1.25, pictures of rounded pixel sizes") << QSize(1000, 750);
        QTest::newRow("1.37") << QSize(1096, 822);
        QTest::newRow("1.37, bars at the sides") << QSize(1400, 822);
        QTest::newRow("1.37, bars above and below") << QSize(1096, 1000);
        QTest::newRow("half size") << QSize(400, 300);
    }
    void dragsAtAnyScale() {
        QFETCH(QSize, size);
        startWindow(3, QString());
        QTRY_VERIFY_WITH_TIMEOUT(
            !tableBusy(window()) && window().game().phase() == Phase::HumanPicking, kWaitMs);
        window().resize(size);
        QTRY_COMPARE_WITH_TIMEOUT(window().view()->size(), size, kWaitMs);
        const qreal scale = std::min(size.width() / 800.0, size.height() / 600.0);
        QCOMPARE(window().view()->boardScale(), scale);
        pickSeven(window());
        QTRY_VERIFY_WITH_TIMEOUT(
            window().game().phase() == Phase::HumanToPlay && !tableBusy(window()), kWaitMs);
        const auto& hand = window().game().position().hands[kHuman];

        const qreal drawnFor = std::max(1.0, std::ceil(scale * 4) / 4);
        const qreal ratio = window().devicePixelRatioF();
        const TileItem* tile = window().humanTile(1);
        QTRY_COMPARE_WITH_TIMEOUT(tile->picture().devicePixelRatio(), ratio * drawnFor, kWaitMs);
        QCOMPARE(tile->boundingRect().size(), QSizeF(38 * 15, 64 * 15));
        QCOMPARE(tile->pos(), QPointF(layout::humanSlotLeft(1), layout::kHumanHandTop));

        // Dragging slot 1 sideways over slot 2 swaps them.
        const Tile first = hand[1];
        const Tile second = hand[2];
        dragSlotTo(window(), 1, QPointF(layout::humanSlotLeft(2) + 300, layout::kHumanHandTop));
        QTRY_VERIFY_WITH_TIMEOUT(!tableBusy(window()), kWaitMs);
        QCOMPARE(hand[1], second);
        QCOMPARE(hand[2], first);
        QVERIFY(!window().floatingTile()->isVisible());

        // A fitting tile dropped on the table is laid there.
        const int fit = fittingSlot(window());
        QVERIFY(fit > 0);
        const Tile fitting = hand[fit];
        const int onTable = window().game().position().tilesOnTable;
        dragSlotTo(window(), fit, QPointF(layout::kOpeningLeft, layout::kOpeningTop + 1200));
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        const auto& s = window().game().state();
        if (s.table.tilesOnTable > onTable) {
            bool laid = false;
            for (int i = 1; i <= s.table.tilesOnTable; ++i)
                laid |= s.tableTiles[i].canonical() == fitting.canonical();
            QVERIFY(laid);
            QCOMPARE(window().tableTilesShown(), s.table.tilesOnTable);
        } else {
            // The hand ended in the chain that followed: a new deal is waiting.
            QVERIFY(!m_boxes.isEmpty());
        }
    }

    // "Jogo rápido": a computer turn, step for step the same, takes a third
    // of the time. Both paces run in turns, and each keeps its quickest run,
    // so that a busy machine slows neither more than the other.
    void fastPaceDividesAComputerTurn() {
        MainWindow documented(*m_store);
        m_store->writeSetting(SettingsKey::Main, "JogoRapido", "True");
        MainWindow fast(*m_store);
        QVERIFY(!documented.preferences().JogoRapido);
        QVERIFY(fast.preferences().JogoRapido);
        for (MainWindow* window : {&documented, &fast}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        // Seat 3 opens the first hand of a seeded match with its 6:6 in slot 1;
        // the turn then passes to the human. At Veloc 5 that is 300 + 300 ms of
        // pauses, a flight of 4 steps of 15 ms and six tiles sliding 5 steps of 5 ms.
        const std::optional<SavedMatchState> opening =
            testing::firstMoment(SettingsValues{}, [](const testing::MatchMoment& m) {
                return m.state.phase == SavedPhase::TableToAct && m.state.table.table.firstHand &&
                       m.play && m.play->seat == 3 && m.play->slot == 1 &&
                       m.play->side == Side::Opening && m.play->tile == Tile('6', '6');
            });
        QVERIFY(opening.has_value());
        // A game on the window's board, restored there: its next action is
        // that turn, at the pace of the window's board.
        const auto computerTurn = [&](MainWindow& window) -> qint64 {
            SeededRandom random(5);
            Game game(window.board(), random, window.preferences());
            std::string error;
            if (!game.restore(*opening, error)) return -1;
            QElapsedTimer clock;
            clock.start();
            game.advance();
            // The turn is over once the board has played its show.
            while (window.board().playing()) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            }
            const qint64 took = clock.nsecsElapsed();
            const bool opened =
                game.position().tilesOnTable == 1 && game.phase() == Phase::HumanToPlay;
            return opened ? took : -1;
        };
        qint64 documentedTurn = -1;
        qint64 fastTurn = -1;
        for (int run = 0; run < 3; ++run) {
            const qint64 d = computerTurn(documented);
            const qint64 f = computerTurn(fast);
            QVERIFY(d > 0 && f > 0);
            documentedTurn = documentedTurn < 0 ? d : std::min(documentedTurn, d);
            fastTurn = fastTurn < 0 ? f : std::min(fastTurn, f);
        }
        const double ratio = double(documentedTurn) / double(fastTurn);
        const QString said = QStringLiteral("documented %1 ms, fast %2 ms, ratio %3")
                                 .arg(documentedTurn / 1e6)
                                 .arg(fastTurn / 1e6)
                                 .arg(ratio);
        qInfo("%s", qPrintable(said));
        QVERIFY2(documentedTurn >= 810'000'000, qPrintable(said));
        QVERIFY2(ratio >= 2.7 && ratio <= 3.3, qPrintable(said));
    }

    // "Opções |": a new name shows on the table at once, and the colourful style
    // redraws the hand, the backs and the table in place.
    void preferencesRenameAndRestyle() {
        startWindow(3, QString());
        pickSeven(window());
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        const qreal ratio = window().devicePixelRatioF();
        QCOMPARE(window().humanTile(1)->picture().cacheKey(),
                 window().pictures().handFace(0, ratio).cacheKey());
        const auto tablePositionBefore = window().tableTile(0)->pos();

        whenModal<QDialog>(&window(), [](QDialog* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("Text1_1"))
                ->setText(QStringLiteral("<i>Bia</i>"));
            QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("Option1_1")),
                              Qt::LeftButton);
            QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("OptionNivel_3")),
                              Qt::LeftButton);
            QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("Command1")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(window().view()->viewport(), Qt::LeftButton, {},
                          window().view()->mapFromScene(QPointF(1455 + 300, 1080 + 90)));
        QTRY_COMPARE_WITH_TIMEOUT(window().game().settings().Pedrax, 1, kWaitMs);
        QCOMPARE(window().nameText(1), QStringLiteral("<i>Bia</i>"));
        QCOMPARE(window().game().state().names[1], std::string("<i>Bia</i>"));
        QCOMPARE(window().humanTile(1)->picture().cacheKey(),
                 window().pictures().handFace(1, ratio).cacheKey());
        const Tile& opening = window().game().state().tableTiles[1];
        const QPixmap face = opening.isDouble() ? window().pictures().tableFaceH(1, ratio)
                                                : window().pictures().tableFaceW(1, ratio);
        QCOMPARE(window().tableTile(0)->picture().cacheKey(), face.cacheKey());
        QCOMPARE(window().tableTile(0)->pos(), tablePositionBefore);
        // Stored for the next run.
        SettingsValues reloaded;
        m_store->loadPreferences(reloaded);
        QCOMPARE(reloaded.Pedrax, 1);
        QCOMPARE(reloaded.names[1], std::string("<i>Bia</i>"));
        // The level is the game's at once, and takes effect at the next hand.
        QCOMPARE(reloaded.NivelComputador, 3);
        QCOMPARE(window().game().settings().NivelComputador, 3);
    }

    // "Modificar regras" in the new-game window: the rules chosen with "&OK" are
    // stored at once and shown in the summary, and the match is played with them;
    // any other ending of the rules window changes nothing.
    void modifiedRulesAreStoredAndShown_data() {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("&OK") << "Command1" << true;
        QTest::newRow("&Cancelar") << "Command2" << false;
    }
    void modifiedRulesAreStoredAndShown() {
        QFETCH(QString, ending);
        QFETCH(bool, chosen);
        const SettingsValues defaults;
        SettingsValues expected = defaults;
        if (chosen) {
            expected.TipoJogo = 2;
            expected.TipoRegra = 2;
            expected.PontosLimit = 150;
            expected.TipoInicio = 3;
            expected.SentidoHorario = false;
            expected.FecharSoNoNatural = false;
        }
        const auto summaryOf = [](const SettingsValues& v) {
            return QStringList{gameTypeText(v.TipoJogo),     directionText(v.SentidoHorario),
                               scoringRuleText(v.TipoRegra), limitText(v.PontosLimit),
                               startRuleText(v.TipoInicio),  closingRuleText(v.FecharSoNoNatural)}
                .join(QLatin1Char('\n'));
        };

        struct Seen {
            bool answered = false;
            QString summaryBefore;
            QString summaryAfter;
            SettingsValues stored;
            QString storedLimit;
        } seen;
        startWindowAnswering(3, [this, ending, &seen](NewGameWindow* newGame) {
            seen.summaryBefore = newGame->summaryText();
            whenModal<dialogs::RulesWindow>(newGame, [ending, &seen](dialogs::RulesWindow* rules) {
                for (const char* name :
                     {"Option1_2", "Option2_2", "Command4_1", "Option3_3", "Option4_1", "Check1"}) {
                    QTest::mouseClick(rules->findChild<QWidget*>(QString::fromLatin1(name)),
                                      Qt::LeftButton);
                }
                QTest::mouseClick(rules->findChild<QWidget*>(ending), Qt::LeftButton);
                seen.answered = true;
            });
            QTest::mouseClick(newGame->modifyRulesCommand(), Qt::LeftButton);
            // Before "Jogar", which saves the rules as well.
            seen.summaryAfter = newGame->summaryText();
            m_store->loadRules(seen.stored);
            seen.storedLimit = QString::fromStdString(
                m_store->readSetting(SettingsKey::Rules, "PontosLimit", "<absent>"));
            newGame->nameBox()->setText(QStringLiteral("Ana"));
            QTest::mouseClick(newGame->playCommand(), Qt::LeftButton);
        });
        QTRY_VERIFY_WITH_TIMEOUT(
            !tableBusy(window()) && window().game().phase() == Phase::HumanPicking, kWaitMs);

        QVERIFY(seen.answered);
        QCOMPARE(seen.summaryBefore, summaryOf(defaults));
        QCOMPARE(seen.summaryAfter, summaryOf(expected));
        QCOMPARE(seen.storedLimit, chosen ? QStringLiteral("150") : QStringLiteral("<absent>"));
        const SettingsValues& played = window().game().settings();
        const SettingsValues& stored = seen.stored;
        for (const SettingsValues* rules : {&stored, &played}) {
            QCOMPARE(rules->TipoJogo, expected.TipoJogo);
            QCOMPARE(rules->TipoRegra, expected.TipoRegra);
            QCOMPARE(rules->PontosLimit, expected.PontosLimit);
            QCOMPARE(rules->TipoInicio, expected.TipoInicio);
            QCOMPARE(rules->SentidoHorario, expected.SentidoHorario);
            QCOMPARE(rules->FecharSoNoNatural, expected.FecharSoNoNatural);
        }
        // The rules window leaves the preferences alone.
        QCOMPARE(played.Veloc, 5);
        QCOMPARE(played.TocarSom, false);
    }

    // The display button fills the screen with the board and gives it back.
    void displaySwitchTogglesAndRestores() {
        startWindow(3, QString());
        QTRY_VERIFY_WITH_TIMEOUT(
            !tableBusy(window()) && window().game().phase() == Phase::HumanPicking, kWaitMs);
        const QSize normal = window().size();
        window().toggleDisplay();
        QVERIFY(window().displaySwitched());
        QTRY_COMPARE_WITH_TIMEOUT(window().geometry(), window().screen()->geometry(), kWaitMs);
        QCOMPARE(window().view()->size(), window().size());
        window().toggleDisplay();
        QVERIFY(!window().displaySwitched());
        QTRY_COMPARE_WITH_TIMEOUT(window().size(), normal, kWaitMs);
        QCOMPARE(window().view()->size(), normal);
    }

    // No edge line of the window is left bare: each shows the table's picture or
    // the dark surround the view paints behind it, never the view's white base.
    void windowEdgesAreDrawn_data() {
        QTest::addColumn<QLine>("edge");
        QTest::newRow("first column") << QLine(0, 0, 0, 599);
        QTest::newRow("last column") << QLine(799, 0, 799, 599);
        QTest::newRow("top row") << QLine(0, 0, 799, 0);
        QTest::newRow("bottom row") << QLine(0, 599, 799, 599);
    }
    void windowEdgesAreDrawn() {
        QFETCH(QLine, edge);
        startWindow(3, QString());
        QTRY_VERIFY_WITH_TIMEOUT(
            !tableBusy(window()) && window().game().phase() == Phase::HumanPicking, kWaitMs);
        const QImage shot = window().grab().toImage();
        QCOMPARE(shot.size() / shot.devicePixelRatio(), QSize(800, 600));

        const QColor base = window().view()->viewport()->palette().color(QPalette::Base);
        const qreal ratio = shot.devicePixelRatio();
        int bare = 0;
        const int length = std::max(edge.dx(), edge.dy());
        for (int i = 0; i <= length; ++i) {
            const QPoint point = edge.p1() + QPoint(edge.dx() ? i : 0, edge.dy() ? i : 0);
            const QColor colour = shot.pixelColor(point * ratio);
            if (colour == QColor(Qt::white) || colour == base) ++bare;
        }
        QCOMPARE(bare, 0);
    }

    // A skip finishes the table's animations and pauses at once and changes
    // nothing else: a seeded hand with a click or Space thrown in whenever the
    // table runs ends at the same table with the same event log as the hand
    // played without them, Difícil's decisions included. The boxes stay: no
    // skip goes on through a box, and a click or Space on the table under it
    // neither closes it nor starts a skip.
    void skipKeepsTheSameGame() {
        m_store->writeSetting(SettingsKey::Main, "NivelComputador", "3");
        m_store->writeSetting(SettingsKey::Main, "JogoRapido", "True");
        const Played plain = playHandSkipping(false);
        const Played skipped = playHandSkipping(true);
        QVERIFY(!plain.log.isEmpty());
        QVERIFY(plain.log.contains("\"hand_end\""));
        QCOMPARE(skipped.log, plain.log);
        QVERIFY(skipped.state == plain.state);
        QCOMPARE(skipped.pictures, plain.pictures);
        QCOMPARE(skipped.boxes, plain.boxes);
        QVERIFY(!plain.boxes.isEmpty());
        QCOMPARE(plain.skips, 0);
        QVERIFY(skipped.clicks > 0 && skipped.spaces > 0);
        // Every input the table took while it ran started a skip.
        QCOMPARE(skipped.skips, skipped.clicks + skipped.spaces);
        QCOMPARE(skipped.skippingAtBox, 0);
        QCOMPARE(skipped.boxesClosedByInput, 0);
        qInfo("plain hand %lld ms, skipped %lld ms", plain.ms, skipped.ms);
        QVERIFY2(skipped.ms < plain.ms, "the skipped hand waited as long");
    }

    // Space and a click on the table both skip the computers' turns and do
    // nothing else: no tile is played for the human, and Space held down does
    // not go on to play once he is waited for. A click on a command is not a skip.
    void spaceAndClickSkip_data() {
        QTest::addColumn<bool>("space");
        QTest::newRow("click") << false;
        QTest::newRow("Space") << true;
    }
    void spaceAndClickSkip() {
        QFETCH(bool, space);
        startWindow(3, QString());
        QTRY_VERIFY_WITH_TIMEOUT(
            !tableBusy(window()) && window().game().phase() == Phase::HumanPicking, kWaitMs);
        pickSeven(window());
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        const AnimationSkip& skip = window().animationSkip();
        QVERIFY(!skip.available());
        int before = 0;  // the human's tiles before his move
        bool commandSkipped = false;
        bool skippedAtTheirTurn = false;
        int tilesAtSkip = -1;
        QTimer skipper;
        skipper.setInterval(1);
        connect(&skipper, &QTimer::timeout, this, [&] {
            // The human's tile has left his hand: the computers are at the table.
            if (!skip.available() || handCount(window()) == before || tilesAtSkip >= 0) return;
            // First a click on "Estatísticas", a command: not a skip.
            clickNow(MainWindow::statisticsCommandArea().center());
            commandSkipped = skip.active();
            if (space) {
                QTest::keyClick(window().windowHandle(), Qt::Key_Space);
            } else {
                clickNow(kFelt);
            }
            skippedAtTheirTurn = skip.active();
            tilesAtSkip = handCount(window());
        });
        for (int turn = 0; turn < 20 && tilesAtSkip < 0; ++turn) {
            QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
            if (window().game().phase() != Phase::HumanToPlay) break;
            if (window().passCommandVisible()) {
                clickAt(MainWindow::passCommandArea().center());
                continue;
            }
            const int slot = fittingSlot(window());
            QVERIFY(slot > 0);
            before = handCount(window());
            skipper.start();
            dragSlotTo(window(), slot, QPointF(layout::kOpeningLeft, layout::kOpeningTop + 1300));
        }
        skipper.stop();
        QVERIFY(tilesAtSkip >= 0);
        QVERIFY(!commandSkipped);
        QVERIFY(skippedAtTheirTurn);
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()) || !m_boxes.isEmpty(), kWaitMs);
        if (!waitingForHuman(window())) return;  // the hand ended in the chain
        QVERIFY(!skip.active());
        QCOMPARE(handCount(window()), tilesAtSkip);
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(&window(), &held);
        letTableSettle(window());
        QVERIFY(waitingForHuman(window()));
        QCOMPARE(handCount(window()), tilesAtSkip);
    }

    // The board's message box is the game's own, modal over the window and
    // centred on it, with the engine's text and its line breaks; Enter closes it.
    void messageBoxStandsOverTheTable() {
        startWindow(3, QStringLiteral("<b>Ana</b>"), false);
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        struct Seen {
            bool shown = false;
            QWidget* over = nullptr;
            QString title;
            QString text;
            QPoint offCentre;
        } seen;
        whenModal<dialogs::GameMessageBox>(&window(), [this, &seen](dialogs::GameMessageBox* box) {
            seen = {true, box->parentWidget(), box->windowTitle(), box->text(),
                    box->geometry().center() - window().geometry().center()};
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        });
        window().messageBox("<b>Ana</b> bateu.\r\rVai ganhar 1 pts");

        QVERIFY(seen.shown);
        QCOMPARE(seen.over, &window());
        QCOMPARE(seen.title, QStringLiteral("Lajota"));
        QCOMPARE(seen.text, QStringLiteral("<b>Ana</b> bateu.\n\nVai ganhar 1 pts"));
        QVERIFY2(seen.offCentre.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1, %2 px off the window's centre")
                                .arg(seen.offCentre.x())
                                .arg(seen.offCentre.y())));
        // The game goes on where it was.
        QVERIFY(waitingForHuman(window()));
    }

    // Playing on by mouse until "Passar a vez" is offered, then passing.
    void passWhenNothingFits() {
        startWindow(11, QStringLiteral("Ana"));
        bool passed = false;
        for (int turn = 0; turn < 200 && !passed; ++turn) {
            QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
            if (window().game().phase() == Phase::HumanPicking) {
                pickSeven(window());
                continue;
            }
            if (window().passCommandVisible()) {
                QVERIFY(fittingSlot(window()) == 0);
                QCOMPARE(window().messageText(), QStringLiteral("Clique em 'Passar a vez'"));
                const auto& s = window().game().position();
                const int endA = s.endA;
                const int endB = s.endB;
                const int hands = m_boxes.size();
                const QPointF command = MainWindow::passCommandArea().center();
                QTest::mouseClick(window().view()->viewport(), Qt::LeftButton, {},
                                  at(window(), command));
                QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
                QVERIFY(!window().passCommandVisible() ||
                        window().game().position().passesInRow == 0);
                // The pass is remembered, unless it closed the hand.
                QVERIFY((s.lacks[kHuman].contains(endA) && s.lacks[kHuman].contains(endB)) ||
                        m_boxes.size() > hands);
                passed = true;
                break;
            }
            const int slot = fittingSlot(window());
            QVERIFY(slot > 0);
            const Tile tile = window().game().position().hands[kHuman][slot];
            dragSlotTo(window(), slot, QPointF(layout::kOpeningLeft, layout::kOpeningTop + 1300));
            QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
            QVERIFY(window().game().position().hands[kHuman][slot] != tile ||
                    window().game().position().tilesOnTable == 0);
        }
        QVERIFY(passed);
    }

    // The running program closed at awkward moments ends with status 0.
    void closingExitsCleanly_data() {
        QTest::addColumn<QString>("moment");
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("new-game window") << "new-game" << QByteArray("closed");
        QTest::newRow("computer chain") << "chain" << QByteArray("closed while busy");
        QTest::newRow("skipped chain") << "skip" << QByteArray("closed while skipping");
        QTest::newRow("pile flight") << "flight" << QByteArray("closed while busy");
        QTest::newRow("message box") << "message-box" << QByteArray("box ended by the closing");
        QTest::newRow("Difícil thinking") << "decision" << QByteArray("closed while deciding");
    }
    void closingExitsCleanly() {
        QFETCH(QString, moment);
        QFETCH(QByteArray, said);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kChildFlag), moment, m_dir->path()});
        QVERIFY(child.waitForFinished(kWaitMs));
        const QByteArray out = child.readAllStandardOutput();
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(out.contains(said), out.constData());
        QVERIFY2(out.contains("closed"), out.constData());
    }

private:
    // A felt point of the table that no pile tile, hand tile or command covers.
    static constexpr QPointF kFelt{2200, 7000};

    // A click, and the table's whole run after it.
    void clickAt(QPointF twips) {
        clickNow(twips);
        letTableSettle(window());
    }
    // Space delivered to the window at once, without running the window's
    // other events: the table runs on only after it.
    void spaceNow() {
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(&window(), &space);
    }
    // A click while the table runs, the run going on.
    void clickNow(QPointF twips) {
        QTest::mouseClick(window().view()->viewport(), Qt::LeftButton, {}, at(window(), twips));
    }

    struct Played {
        QByteArray log;
        GameState state;
        QStringList pictures;
        QStringList boxes;
        int clicks = 0;
        int spaces = 0;
        int skips = 0;               // inputs after which a skip was under way
        int skippingAtBox = 0;       // boxes shown while a skip was under way
        int boxesClosedByInput = 0;  // boxes a click or Space on the table closed
        qint64 ms = 0;
    };
    // One seeded hand of seat 7's deal played by mouse up to the next deal;
    // `skipping`: a click on the felt and Space by turns, once each time the
    // table runs.
    Played playHandSkipping(bool skipping) {
        Played played;
        const QString logFile = m_dir->path() + (skipping ? "/skipped.log" : "/plain.log");
        createWindow(7, logFile);
        playNewGame(&window(), QStringLiteral("Ana"));
        const AnimationSkip& skip = window().animationSkip();
        QTimer boxes;
        boxes.setInterval(10);
        connect(&boxes, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<dialogs::GameMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            played.boxes << box->text();
            if (skip.active()) ++played.skippingAtBox;
            if (skipping) {
                clickNow(kFelt);
                QTest::keyClick(window().windowHandle(), Qt::Key_Space);
                if (QApplication::activeModalWidget() != box) ++played.boxesClosedByInput;
                if (skip.active()) ++played.skippingAtBox;
            }
            if (QApplication::activeModalWidget() == box) {
                QTest::mouseClick(box->okCommand(), Qt::LeftButton);
            }
        });
        boxes.start();
        QTimer skipper;
        skipper.setInterval(1);
        connect(&skipper, &QTimer::timeout, this, [&] {
            // Not while the human holds a tile: no second button comes then.
            if (!skip.available() || skip.active() || window().dragActive() ||
                QApplication::activeModalWidget() != nullptr) {
                return;
            }
            if ((played.clicks + played.spaces) % 2 == 0) {
                ++played.clicks;
                clickNow(kFelt);
            } else {
                ++played.spaces;
                spaceNow();
            }
            if (skip.active()) ++played.skips;
        });
        if (skipping) skipper.start();
        QElapsedTimer clock;
        clock.start();
        showWindow(false);
        bool dealtAgain = false;
        for (int turn = 0; turn < 100 && !dealtAgain; ++turn) {
            [&] { QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs); }();
            if (window().game().phase() == Phase::HumanPicking) {
                if (!played.boxes.isEmpty()) {
                    dealtAgain = true;
                } else {
                    pickSeven(window());
                }
            } else if (window().passCommandVisible()) {
                clickAt(MainWindow::passCommandArea().center());
            } else {
                const int slot = fittingSlot(window());
                dragSlotTo(window(), slot,
                           QPointF(layout::kOpeningLeft, layout::kOpeningTop + 1300));
            }
        }
        played.ms = clock.elapsed();
        skipper.stop();
        boxes.stop();
        played.state = window().game().state();
        // Where every picture of the board stands, the texts aside (a notice
        // may still be fading in one run).
        for (const QGraphicsItem* item : window().view()->scene()->items()) {
            if (dynamic_cast<const TextItem*>(item) != nullptr) continue;
            played.pictures << QStringLiteral("%1,%2 z%3 %4")
                                   .arg(item->scenePos().x())
                                   .arg(item->scenePos().y())
                                   .arg(item->zValue())
                                   .arg(item->isVisible() ? "shown" : "hidden");
        }
        played.pictures.sort();
        m_table.reset();
        QFile log(logFile);
        if (log.open(QIODevice::ReadOnly)) played.log = log.readAll();
        return played;
    }

    void startWindow(std::uint32_t seed, const QString& name, bool answerBoxes = true) {
        createWindow(seed);
        playNewGame(&window(), name);
        showWindow(answerBoxes);
    }
    // The same with `answer` run on the first new-game window.
    void startWindowAnswering(std::uint32_t seed, std::function<void(NewGameWindow*)> answer) {
        createWindow(seed);
        whenModal<NewGameWindow>(&window(), std::move(answer));
        showWindow(true);
    }
    void createWindow(std::uint32_t seed, const QString& logFile = {}) {
        TableProgram::Options options;
        options.seed = seed;
        options.logFile = logFile;
        m_table = std::make_unique<TableProgram>(*m_store, options);
    }
    void showWindow(bool answerBoxes) {
        if (answerBoxes) answerMessageBoxes(&window(), &m_boxes);
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        letTableSettle(window());
    }
    MainWindow& window() { return m_table->window(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<TableProgram> m_table;
    QStringList m_boxes;
};

// The child process: the real program with --seed and --settings-dir, closed by
// its close button at the named moment.
static int runChild(int argc, char** argv) {
    const QString moment = QString::fromLocal8Bit(argv[2]);
    QByteArray dir = argv[3];
    QByteArray program = argv[0];
    QByteArray seed = "--seed", seedValue = "3", settings = "--settings-dir";
    char* args[] = {program.data(),  seed.data(), seedValue.data(),
                    settings.data(), dir.data(),  nullptr};
    int count = 5;
    (void)argc;
    if (moment == "decision") {
        // Every computer seat thinks hard, for long enough to be caught at it.
        SettingsStore store(locationsIn(QString::fromLocal8Bit(dir)));
        store.writeSetting(SettingsKey::Main, "NivelComputador", "3");
    }
    return runProgram(count, args, [moment](MainWindow& window) {
        auto closeNow = [&window] {
            const bool busy = tableBusy(window);
            const QPointF button = MainWindow::closeButtonArea().center();
            QTest::mouseClick(window.view()->viewport(), Qt::LeftButton, {},
                              window.view()->mapFromScene(button));
            std::printf(busy ? "closed while busy\n" : "closed\n");
            std::fflush(stdout);
        };
        if (moment == "new-game") {
            whenModal<NewGameWindow>(&window, [&window](NewGameWindow*) {
                window.close();
                std::printf("closed\n");
                std::fflush(stdout);
            });
            return;
        }
        playNewGame(&window, QStringLiteral("Eu"));
        if (moment == "message-box") {
            // A box opens while the deal waits for the player; the window closes under it.
            whenModal<dialogs::GameMessageBox>(&window, [&window](dialogs::GameMessageBox*) {
                window.close();
                std::printf("closed\n");
                std::fflush(stdout);
            });
            auto* opener = new QTimer(&window);
            opener->setInterval(10);
            QObject::connect(opener, &QTimer::timeout, &window, [&window, opener] {
                if (tableBusy(window) || window.game().phase() != Phase::HumanPicking) return;
                opener->stop();
                try {
                    window.messageBox("Ana pegou 5 buchas\r\n\r\nSerá feita uma nova distribuição");
                } catch (const ProgramClosing&) {
                    std::printf("box ended by the closing\n");
                    std::fflush(stdout);
                }
            });
            opener->start();
            return;
        }
        // One timer picks, another watches: a timer does not fire again while
        // its own handler is still running a flight.
        auto* picker = new QTimer(&window);
        picker->setInterval(10);
        QObject::connect(picker, &QTimer::timeout, &window, [&window] {
            if (!tableBusy(window) && window.game().phase() == Phase::HumanPicking) {
                pickSeven(window);
            }
        });
        picker->start();
        auto* watcher = new QTimer(&window);
        watcher->setInterval(1);
        QObject::connect(watcher, &QTimer::timeout, &window, [&window, moment, watcher, closeNow] {
            const Game& game = window.game();
            const bool flight =
                moment == "flight" && tableBusy(window) && game.phase() == Phase::HumanPicking;
            const bool chain =
                moment == "chain" && tableBusy(window) && game.position().tilesOnTable >= 2;
            if (moment == "decision" && window.deciding()) {
                watcher->stop();
                const QPointF button = MainWindow::closeButtonArea().center();
                QTest::mouseClick(window.view()->viewport(), Qt::LeftButton, {},
                                  window.view()->mapFromScene(button));
                std::printf("closed while deciding\n");
                std::fflush(stdout);
                return;
            }
            if (moment == "skip" && tableBusy(window) && game.position().tilesOnTable >= 2) {
                watcher->stop();
                QTest::keyClick(window.windowHandle(), Qt::Key_Space);
                if (window.animationSkip().active()) std::printf("closed while skipping\n");
                closeNow();
                return;
            }
            if (flight || chain) {
                watcher->stop();
                closeNow();
            }
        });
        watcher->start();
    });
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 4 && qstrcmp(argv[1], kChildFlag) == 0) return runChild(argc, argv);
    QApplication app(argc, argv);
    WindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
