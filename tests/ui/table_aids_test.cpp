// The table's aids for a player, and the faults he met at its edges: turning a
// tile over and dragging it at once, the turn prompt after a refusal, the mark
// of the last tile, the partners' chips, the automatic pass, and what the
// edges of the window cut off.

#include <QApplication>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "engine/layout.h"
#include "settings/settings_store.h"
#include "tests/ui/window_test_support.h"
#include "ui/art/menu_line.h"
#include "ui/auto_pass.h"
#include "ui/dialogs/game_message_box.h"
#include "ui/dialogs/new_game_window.h"
#include "ui/focus_frame.h"
#include "ui/items.h"
#include "ui/keyboard_input.h"
#include "ui/last_tile_mark.h"
#include "ui/main_window.h"
#include "ui/pair_marks.h"
#include "ui/program.h"
#include "ui/table_view.h"

using namespace lajota;
using namespace lajota::testing;

namespace {

constexpr int kWaitMs = 60000;
// Seeds whose first hand, picked by Enter in reading order, gives the human:
constexpr std::uint32_t kFitsAtOnce = 3;    // a tile that fits in his first turn
constexpr std::uint32_t kMisfitAtOnce = 1;  // also one that fits nowhere
constexpr std::uint32_t kOpensWithSix = 4;  // the 6:6 to open with
constexpr std::uint32_t kPassAtOnce = 29;   // nothing that fits in his first turn

void answerBoxes(QObject* context) {
    auto* timer = new QTimer(context);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, context, [] {
        if (auto* box = qobject_cast<dialogs::GameMessageBox*>(QApplication::activeModalWidget()))
            QTest::mouseClick(box->okCommand(), Qt::LeftButton);
    });
    timer->start();
}

void key(MainWindow& window, Qt::Key key) {
    QTest::keyClick(window.windowHandle(), key);
    letTableSettle(window);
}

QPoint at(MainWindow& window, QPointF twips) {
    return window.view()->mapFromScene(twips);
}

void mouse(MainWindow& window, QEvent::Type type, QPointF twips, Qt::MouseButton button,
           Qt::MouseButtons held) {
    QWidget* viewport = window.view()->viewport();
    const QPointF local(at(window, twips));
    QMouseEvent event(type, local, viewport->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
    letTableSettle(window);
}

bool waitingForHuman(const MainWindow& window) {
    const Phase phase = window.game().phase();
    return !tableBusy(window) && (phase == Phase::HumanPicking || phase == Phase::HumanToPlay);
}

const Hand& hand(const MainWindow& window) {
    return window.game().position().hands[kHuman];
}

bool fits(const MainWindow& window, const Tile& tile) {
    const Position& s = window.game().position();
    if (tile.empty()) return false;
    if (s.chainEmpty()) return !s.firstHand || tile == Tile('6', '6');
    return tile.fits(s.endA) || tile.fits(s.endB);
}

int slotWhere(const MainWindow& window, bool fitting) {
    for (int slot = 1; slot <= 7; ++slot) {
        const Tile& tile = hand(window)[slot];
        if (!tile.empty() && fits(window, tile) == fitting) return slot;
    }
    return 0;
}

QPointF slotCentre(int slot) {
    return {layout::humanSlotLeft(slot) + 285.0, layout::kHumanHandTop + 480.0};
}

// The highest table picture shown: the tile laid last.
const TileItem* newestTableTile(const MainWindow& window) {
    for (int i = 28; i >= 0; --i) {
        const TileItem* tile = window.tableTile(i);
        if (tile != nullptr && tile->isVisible()) return tile;
    }
    return nullptr;
}

}  // namespace

class TableAidsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        writeFastSettings(m_dir->path());
        m_store = std::make_unique<SettingsStore>(locationsIn(m_dir->path()));
    }

    void cleanup() {
        m_table.reset();
        m_store.reset();
        m_dir.reset();
    }

    // A right click turns a tile over; a press and drag right after it, the
    // pointer not moved, plays the tile.
    void dragRightAfterTurningOver() {
        startAndPick(kFitsAtOnce);
        const int slot = slotWhere(window(), true);
        QVERIFY(slot > 0);
        const Tile before = hand(window())[slot];
        const int onTable = window().game().position().tilesOnTable;
        const QPointF point = slotCentre(slot);
        mouse(window(), QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton);
        mouse(window(), QEvent::MouseButtonPress, point, Qt::RightButton, Qt::RightButton);
        mouse(window(), QEvent::MouseButtonRelease, point, Qt::RightButton, Qt::NoButton);
        QCOMPARE(hand(window())[slot], before.reversed());
        QVERIFY(!window().floatingTile()->isVisible());

        mouse(window(), QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(window().dragActive());
        const QPointF onGreen = point + QPointF(layout::kOpeningLeft - layout::humanSlotLeft(slot),
                                                layout::kOpeningTop + 1200 - layout::kHumanHandTop);
        mouse(window(), QEvent::MouseMove, onGreen, Qt::NoButton, Qt::LeftButton);
        mouse(window(), QEvent::MouseButtonRelease, onGreen, Qt::LeftButton, Qt::NoButton);
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        const auto& s = window().game().state();
        bool laid = false;
        for (int i = 1; i <= s.table.tilesOnTable; ++i)
            laid |= s.tableTiles[i].canonical() == before.canonical();
        QVERIFY(laid || s.table.tilesOnTable < onTable);
    }

    // A refused tile: once the notice fades the turn prompt is back, and stays.
    void promptAfterRefusal_data() {
        QTest::addColumn<uint>("seed");
        QTest::newRow("a tile that fits nowhere") << uint(kMisfitAtOnce);
        QTest::newRow("not the opening tile") << uint(kOpensWithSix);
    }
    void promptAfterRefusal() {
        QFETCH(uint, seed);
        startAndPick(seed);
        const QString prompt = window().messageText();
        QVERIFY(prompt == QStringLiteral("Sua vez") || prompt.startsWith("Você deve jogar o "));
        const int misfit = slotWhere(window(), false);
        QVERIFY(misfit > 0);
        frame(misfit);
        key(window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        QVERIFY(window().messageText() != QString());
        // The notice fades after 1.2 s; the prompt shows from then on.
        QTest::qWait(2000);
        QCOMPARE(window().messageText(), prompt);
        QVERIFY(window().messageVisible());
        QTest::qWait(2500);
        QCOMPARE(window().messageText(), prompt);
    }

    // The last tile laid is marked while the option is on, and only it.
    void lastTileMark_data() {
        QTest::addColumn<bool>("wanted");
        QTest::newRow("default") << true;
        QTest::newRow("turned off") << false;
    }
    void lastTileMark() {
        QFETCH(bool, wanted);
        if (!wanted) m_store->writeSetting(SettingsKey::Main, "MarcarUltimaPeca", "False");
        startAndPick(kFitsAtOnce);
        for (int turn = 0; turn < 3 && window().game().phase() == Phase::HumanToPlay; ++turn) {
            const TileItem* newest = newestTableTile(window());
            const LastTileMark& mark = window().lastTileMark();
            QCOMPARE(mark.isVisible(), wanted && newest != nullptr);
            if (newest != nullptr) QCOMPARE(mark.area(), newest->sceneBoundingRect());
            playFirstFitting();
        }
    }

    // "Passar automaticamente" passes for him once the prompt has shown; off,
    // the pass waits for his click.
    void automaticPass_data() {
        QTest::addColumn<bool>("wanted");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void automaticPass() {
        QFETCH(bool, wanted);
        playUntilThePassCommand(wanted);
        const Position& s = window().game().position();
        const int endA = s.endA;
        // Not at once: the prompt shows for a moment first.
        QTest::qWait(AutoPass::kDelayMs / 2);
        QVERIFY(window().passCommandVisible());
        QCOMPARE(window().messageText(), QStringLiteral("Clique em 'Passar a vez'"));
        QTest::qWait(AutoPass::kDelayMs);
        if (wanted) {
            QTRY_VERIFY_WITH_TIMEOUT(s.lacks[kHuman].contains(endA), kWaitMs);
        } else {
            QVERIFY(window().passCommandVisible());
            QVERIFY(!s.lacks[kHuman].contains(endA));
        }
    }

    // The automatic pass on its own: it comes once, after its moment, only
    // while wanted and offered, and waits while the player could not pass.
    void automaticPassTiming_data() {
        QTest::addColumn<bool>("wanted");
        QTest::addColumn<bool>("withdrawn");  // the command goes before the moment
        QTest::addColumn<bool>("unwanted");   // the option is turned off meanwhile
        QTest::addColumn<int>("refusals");    // moments the player could not pass
        QTest::addColumn<int>("passes");
        QTest::newRow("offered") << true << false << false << 0 << 1;
        QTest::newRow("not wanted") << false << false << false << 0 << 0;
        QTest::newRow("turn ended otherwise") << true << true << false << 0 << 0;
        QTest::newRow("option turned off") << true << false << true << 0 << 0;
        QTest::newRow("busy at first") << true << false << false << 1 << 1;
    }
    void automaticPassTiming() {
        QFETCH(bool, wanted);
        QFETCH(bool, withdrawn);
        QFETCH(bool, unwanted);
        QFETCH(int, refusals);
        QFETCH(int, passes);
        QObject owner;
        int asked = 0;
        int passed = 0;
        AutoPass autoPass(
            &owner, [&] { return ++asked > refusals; }, [&] { ++passed; });
        autoPass.setWanted(wanted);
        autoPass.passOffered(true);
        QTest::qWait(AutoPass::kDelayMs / 2);
        QCOMPARE(passed, 0);
        if (withdrawn) autoPass.passOffered(false);
        if (unwanted) autoPass.setWanted(false);
        QTest::qWait(AutoPass::kDelayMs * (refusals + 1) + AutoPass::kDelayMs / 2);
        QCOMPARE(passed, passes);
        // Once made, nothing more until it is offered again.
        autoPass.passOffered(false);
        QTest::qWait(AutoPass::kDelayMs + 200);
        QCOMPARE(passed, passes);
    }

private:
    void playUntilThePassCommand(bool wanted) {
        if (wanted) m_store->writeSetting(SettingsKey::Main, "PassarAutomaticamente", "True");
        startAndPick(kPassAtOnce);
        QVERIFY(window().passCommandVisible());
        QCOMPARE(window().autoPass().pending(), wanted);
    }

private slots:

    // "Duplas": partners share a chip colour and the chips tell each pair's
    // points; "Individual" shows none.
    void pairChips_data() {
        QTest::addColumn<int>("tipoJogo");
        QTest::newRow("Individual") << 1;
        QTest::newRow("Duplas") << 2;
    }
    void pairChips() {
        QFETCH(int, tipoJogo);
        m_store->writeSetting(SettingsKey::Rules, "TipoJogo", std::to_string(tipoJogo));
        startAndPick(kFitsAtOnce);
        const PairMarks& chips = window().pairMarks();
        QCOMPARE(chips.shown(), tipoJogo == 2);
        if (tipoJogo != 2) return;
        QCOMPARE(PairMarks::pairColour(0), PairMarks::pairColour(2));
        QCOMPARE(PairMarks::pairColour(1), PairMarks::pairColour(3));
        QVERIFY(PairMarks::pairColour(0) != PairMarks::pairColour(1));
        // The widest a pair's points get: the pip count's highest limit.
        window().showScores({250, 0, 250, 0});
        const QString texts[4] = {"Dupla: 250 pts", "Dupla: 0 pts", "Dupla: 250 pts",
                                  "Dupla: 0 pts"};
        const QRectF board(0, 0, layout::kClientWidth, layout::kClientHeight);
        // The table with its wooden frame.
        const QRectF tableFrame(1110, 2055, 9825, 5835);
        for (int seat = 0; seat < 4; ++seat) {
            QCOMPARE(chips.chipText(seat), texts[seat]);
            const QRectF chip = chips.chipArea(seat);
            QVERIFY(board.contains(chip));
            QVERIFY(!chip.intersects(tableFrame));
            // Near its own name, clear of every tile of the hands.
            const QRectF name = nameArea(seat);
            QVERIFY2(QLineF(chip.center(), name.center()).length() < 1200, qPrintable(texts[seat]));
            for (int slot = 1; slot <= 7; ++slot) {
                for (int s = 0; s < 4; ++s) QVERIFY(!chip.intersects(handArea(s, slot)));
            }
        }
    }

    // At 800 x 600 the frame around a hand tile lies wholly inside the
    // window, in either tile style.
    void focusFrameInsideTheWindow_data() {
        QTest::addColumn<QString>("pedrax");
        QTest::newRow("Marfim") << "0";
        QTest::newRow("Coloridas") << "1";
    }
    void focusFrameInsideTheWindow() {
        QFETCH(QString, pedrax);
        m_store->writeSetting(SettingsKey::Main, "Pedrax", pedrax.toStdString());
        startAndPick(kFitsAtOnce);
        QCOMPARE(window().size(), QSize(800, 600));
        for (int slot = 1; slot <= 7; ++slot) {
            frame(slot);
            QCOMPARE(window().keyboard().target(), KeyboardInput::Target::Hand);
            const QRectF drawn = window().keyboard().frame().sceneBoundingRect();
            QVERIFY2(window().view()->sceneRect().contains(drawn),
                     qPrintable(QString::number(slot)));
            // Still around the tile: it only gives up what the edge would cut.
            QVERIFY(drawn.contains(window().humanTile(slot)->sceneBoundingRect().adjusted(
                0, 0, 0, -layout::kTwipsPerPixel * 3)));
        }
    }

    // Long names of the side seats keep between the window's edge and the
    // table's frame, at the board's size and on a small screen.
    void sideNamesKeepClearOfTheFrame_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("800 x 600") << QSize(800, 600);
        QTest::newRow("640 x 480") << QSize(640, 480);
    }
    void sideNamesKeepClearOfTheFrame() {
        QFETCH(QSize, size);
        m_store->writeSetting(SettingsKey::Main, "cpu1", "Bartolomeu");
        m_store->writeSetting(SettingsKey::Main, "cpu3", "Maximilian");
        startAndPick(kFitsAtOnce);
        window().resize(size);
        QTRY_COMPARE(window().size(), size);
        QCOMPARE(window().nameText(1), QStringLiteral("Bartolomeu"));
        // Shown smaller than its size the board rounds glyphs up: the names keep
        // a tenth of their room to spare.
        const QRectF left = nameArea(1);
        const QRectF right = nameArea(3);
        QVERIFY(left.right() <= 150 + (1110 - 150) * 0.9 + 1);
        QVERIFY(right.right() <= 11070 + (11955 - 11070) * 0.9 + 1);
        // The short names keep their face.
        QCOMPARE(window().nameText(2), QStringLiteral("Lirena"));
    }

    // Every command of the menu line, as drawn and as clicked, lies inside the
    // window and clear of every hand tile, with the top hand full, at the
    // board's size, scaled up and on a small screen.
    void menuLineClearOfTheHands_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("800 x 600") << QSize(800, 600);
        QTest::newRow("1600 x 1200") << QSize(1600, 1200);
        QTest::newRow("640 x 480") << QSize(640, 480);
    }
    void menuLineClearOfTheHands() {
        QFETCH(QSize, size);
        startAndPick(kFitsAtOnce);
        window().resize(size);
        QTRY_COMPARE(window().size(), size);
        for (int seat = 1; seat < 4; ++seat) {
            for (int slot = 1; slot <= 7; ++slot) window().board().showComputerTile(seat, slot);
        }
        QList<QRectF> tiles;
        for (const QGraphicsItem* item : window().view()->scene()->items()) {
            if (item->isVisible() && item->zValue() >= 10 &&
                dynamic_cast<const PictureItem*>(item) != nullptr)
                tiles << item->sceneBoundingRect();
        }
        QVERIFY(tiles.size() >= 21);
        // What each command shows: its click area and its caption's ink with
        // the shadow beneath it.
        struct Shown {
            QString what;
            QRectF twips;
        };
        std::vector<Shown> shown;
        int captions = 0;
        for (const QGraphicsItem* item : window().view()->scene()->items()) {
            const auto* text = dynamic_cast<const TextItem*>(item);
            if (text == nullptr || !text->isVisible() || text->zValue() > 2) continue;
            for (const art::MenuEntry& entry : art::kMenuEntries) {
                const QString caption = art::menuCaption(entry);
                if (text->text() != caption && text->text() != caption + QStringLiteral(" |"))
                    continue;
                const QRectF ink = QFontMetricsF(text->font()).boundingRect(text->text());
                shown.push_back(
                    {text->text(), QRectF(text->scenePos() + ink.topLeft() * 15, ink.size() * 15)});
                ++captions;
            }
        }
        QCOMPARE(captions, 2 * static_cast<int>(std::size(art::kMenuEntries)));
        for (const art::MenuPlace& place : art::menuLine())
            shown.push_back({place.caption + QStringLiteral(" (área)"), place.area});
        shown.push_back({QStringLiteral("Dica (área)"), MainWindow::hintCommandArea()});
        const QRect viewport = window().view()->viewport()->rect();
        for (const Shown& command : shown) {
            const QRect onScreen = window().view()->mapFromScene(command.twips).boundingRect();
            QVERIFY2(viewport.contains(onScreen), qPrintable(command.what));
            for (const QRectF& tile : tiles)
                QVERIFY2(!tile.intersects(command.twips), qPrintable(command.what));
        }
    }

    // The mark of the seat to play is never covered: for the human's name as
    // for the computers'.
    void turnMarkUncovered_data() {
        QTest::addColumn<int>("seat");
        for (int seat = 0; seat < 4; ++seat)
            QTest::newRow(qPrintable(QString::number(seat))) << seat;
    }
    void turnMarkUncovered() {
        QFETCH(int, seat);
        startAndPick(kFitsAtOnce);
        window().markTurn(seat);
        const TurnMarkItem& mark = window().turnMark();
        QVERIFY(mark.isVisible());
        const QRectF area = mark.sceneBoundingRect();
        for (const QGraphicsItem* item : window().view()->scene()->items(area)) {
            if (!item->isVisible() || item->zValue() <= mark.zValue()) continue;
            // Labels may be drawn over its glow; no tile and no frame may.
            if (dynamic_cast<const PictureItem*>(item) == nullptr &&
                dynamic_cast<const FocusFrame*>(item) == nullptr) {
                continue;
            }
            QFAIL(qPrintable(QStringLiteral("covered at z %1").arg(item->zValue())));
        }
    }

private:
    void startAndPick(std::uint32_t seed) {
        TableProgram::Options options;
        options.seed = seed;
        m_table = std::make_unique<TableProgram>(*m_store, options);
        whenModal<NewGameWindow>(&window(), [](NewGameWindow* w) {
            w->nameBox()->setText(QStringLiteral("Ana"));
            QTest::mouseClick(w->playCommand(), Qt::LeftButton);
        });
        answerBoxes(&window());
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        while (window().game().phase() == Phase::HumanPicking) {
            key(window(), Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        }
    }

    void frame(int slot) {
        key(window(), Qt::Key_Home);
        for (int i = 1; i < slot; ++i) key(window(), Qt::Key_Right);
    }

    void playFirstFitting() {
        const int slot = slotWhere(window(), true);
        if (slot == 0) {
            key(window(), Qt::Key_P);
        } else {
            frame(slot);
            key(window(), Qt::Key_Return);
            if (window().keyboard().markedEnd()) key(window(), Qt::Key_Return);
        }
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
    }

    QRectF nameArea(int seat) {
        // The name labels are the scene's text items showing the seat's name.
        for (QGraphicsItem* item : window().view()->scene()->items()) {
            auto* text = dynamic_cast<TextItem*>(item);
            if (text != nullptr && text->zValue() == 2 && text->text() == window().nameText(seat))
                return text->sceneBoundingRect();
        }
        return {};
    }

    QRectF handArea(int seat, int slot) {
        if (seat == 0) {
            const TileItem* tile = window().humanTile(slot);
            return tile->isVisible() ? tile->sceneBoundingRect() : QRectF();
        }
        return QRectF(layout::handSlotLeft(seat, slot), layout::handSlotTop(seat, slot),
                      seat == 2 ? 480 : 870, seat == 2 ? 870 : 465);
    }

    MainWindow& window() { return m_table->window(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<TableProgram> m_table;
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TableAidsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "table_aids_test.moc"
