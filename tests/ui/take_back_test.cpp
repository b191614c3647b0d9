// Ctrl+Z at the table: with "Permitir desfazer" on it takes back the human's
// last move and the computers' replies, and the table shows the state it came
// back to; with the option off it does nothing.

#include "ui/take_back.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "settings/settings_store.h"
#include "tests/ui/window_test_support.h"
#include "ui/dialogs/game_message_box.h"
#include "ui/dialogs/new_game_window.h"
#include "ui/hint_advisor.h"
#include "ui/items.h"
#include "ui/keyboard_input.h"
#include "ui/last_tile_mark.h"
#include "ui/main_window.h"
#include "ui/program.h"

using namespace lajota;
using namespace lajota::testing;

namespace {

constexpr int kWaitMs = 60000;
// A seed whose first hand, picked by Enter in reading order, gives the human a
// tile that fits in his first turn.
constexpr std::uint32_t kFitsAtOnce = 3;

void answerBoxes(QObject* context) {
    auto* timer = new QTimer(context);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, context, [] {
        if (auto* box = qobject_cast<dialogs::GameMessageBox*>(QApplication::activeModalWidget()))
            QTest::mouseClick(box->okCommand(), Qt::LeftButton);
    });
    timer->start();
}

void key(MainWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window.windowHandle(), key, modifiers);
    letTableSettle(window);
}

bool waitingForHuman(const MainWindow& window) {
    const Phase phase = window.game().phase();
    return !tableBusy(window) && (phase == Phase::HumanPicking || phase == Phase::HumanToPlay);
}

int fittingSlot(const MainWindow& window) {
    const Position& s = window.game().position();
    for (const Move& move : legalMoves(s, window.game().rules(), kHuman)) return move.slot;
    return 0;
}

}  // namespace

class TakeBackTest : public QObject {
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

    // After his move and the replies, Ctrl+Z with the option on brings back
    // the table as it stood before his move, hint gone; off, nothing changes.
    // Pressed while the table still answers, it waits for his turn.
    void ctrlZ_data() {
        QTest::addColumn<bool>("wanted");
        QTest::addColumn<bool>("duringReplies");
        QTest::newRow("on") << true << false;
        QTest::newRow("on, pressed while the table answers") << true << true;
        QTest::newRow("off") << false << false;
    }
    void ctrlZ() {
        QFETCH(bool, wanted);
        QFETCH(bool, duringReplies);
        if (wanted) m_store->writeSetting(SettingsKey::Main, "PermitirDesfazer", "True");
        startAndPick(kFitsAtOnce);
        QCOMPARE(window().game().takeBackAllowed(), wanted);

        const GameState before = window().game().state();
        // Pressed once, while a computer seat is to answer his tile.
        QTimer press;
        press.setInterval(5);
        connect(&press, &QTimer::timeout, this, [&] {
            if (!tableBusy(window()) ||
                window().game().position().tilesOnTable <= before.table.tilesOnTable) {
                return;
            }
            press.stop();
            key(window(), Qt::Key_Z, Qt::ControlModifier);
        });
        if (duringReplies) press.start();
        playFirstFitting();
        QVERIFY(window().game().phase() == Phase::HumanToPlay);
        if (!duringReplies) {
            // A hint on show goes with the take-back.
            key(window(), Qt::Key_H);
            QTRY_VERIFY_WITH_TIMEOUT(window().hintAdvisor().shownHint().has_value(), kWaitMs);
            key(window(), Qt::Key_Z, Qt::ControlModifier);
        }
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        const GameState& now = window().game().state();
        if (!wanted) {
            QVERIFY(now.table.tilesOnTable > before.table.tilesOnTable);
            QVERIFY(window().messageText() != QStringLiteral("Jogada desfeita"));
            QVERIFY(window().hintAdvisor().shownHint().has_value());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(now == before, kWaitMs);
        QCOMPARE(window().messageText(), QStringLiteral("Jogada desfeita"));
        QVERIFY(!window().hintAdvisor().shownHint().has_value());
        // The table shows the state it came back to.
        QCOMPARE(window().tableTilesShown(), now.table.tilesOnTable);
        for (int slot = 1; slot <= kTilesPerHand; ++slot) {
            const TileItem* tile = window().humanTile(slot);
            const bool held = !now.table.hands[kHuman][slot].empty();
            QCOMPARE(tile != nullptr && tile->isVisible(), held);
        }
        // Nothing earlier in the hand to take back: the line says so.
        key(window(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(window().game().state() == before);
        QCOMPARE(window().messageText(), QStringLiteral("Nada a desfazer"));
        // The same move again plays on.
        playFirstFitting();
        QVERIFY(window().game().state().table.tilesOnTable > before.table.tilesOnTable);
    }

private:
    MainWindow& window() { return m_table->window(); }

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

    void playFirstFitting() {
        const int slot = fittingSlot(window());
        QVERIFY(slot > 0);
        key(window(), Qt::Key_Home);
        for (int i = 1; i < slot; ++i) key(window(), Qt::Key_Right);
        key(window(), Qt::Key_Return);
        if (window().keyboard().markedEnd()) key(window(), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<TableProgram> m_table;
};

QTEST_MAIN(TakeBackTest)
#include "take_back_test.moc"
