// The whole table through QAccessible, as a screen reader reads it: the
// commands by name and their press, the open ends, the tiles on the table,
// each computer's tiles and whose turn it is, with nothing unnamed.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

#include "settings/settings_store.h"
#include "tests/ui/window_test_support.h"
#include "ui/dialogs/game_message_box.h"
#include "ui/dialogs/match_score_sheet.h"
#include "ui/dialogs/new_game_window.h"
#include "ui/dialogs/preferences_window.h"
#include "ui/keyboard_input.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/table_accessibility.h"
#include "ui/tile_names.h"

using namespace lajota;
using namespace lajota::testing;

namespace {

constexpr int kWaitMs = 60000;
constexpr std::uint32_t kSeed = 3;  // his first turn has a tile that fits

std::vector<std::pair<QAccessible::Event, QString>>& told() {
    static std::vector<std::pair<QAccessible::Event, QString>> events;
    return events;
}
void recordEvent(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    told().emplace_back(event->type(), iface != nullptr ? iface->text(QAccessible::Name) : "");
}
bool wasTold(const QString& prefix) {
    for (const auto& [type, name] : told()) {
        if (type == QAccessible::NameChanged && name.startsWith(prefix)) return true;
    }
    return false;
}

bool waitingForHuman(const MainWindow& window) {
    const Phase phase = window.game().phase();
    return !tableBusy(window) && (phase == Phase::HumanPicking || phase == Phase::HumanToPlay);
}

QAccessibleInterface* childNamed(QAccessibleInterface* parent, const QString& name) {
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (child != nullptr && child->text(QAccessible::Name) == name) return child;
    }
    return nullptr;
}

QString pieces(int count) {
    if (count == 0) return QStringLiteral("nenhuma pedra");
    return count == 1 ? QStringLiteral("1 pedra") : QStringLiteral("%1 pedras").arg(count);
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        writeFastSettings(m_dir->path());
        m_store = std::make_unique<SettingsStore>(locationsIn(m_dir->path()));
        TableAccessibility::setEventListener(recordEvent);
        told().clear();
    }
    void cleanup() {
        m_table.reset();
        TableAccessibility::setEventListener(nullptr);
        m_store.reset();
        m_dir.reset();
    }

    // Every command is a button with its name, its key and a press action.
    void commandsByName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        const std::pair<const char*, const char*> commands[] = {
            {"Novo Jogo", "F2"}, {"Opções", "F3"}, {"Ajuda", "F1"},   {"Estatísticas", "F4"},
            {"Placar", "F5"},    {"Dica", "H"},    {"Minimizar", ""}, {"Trocar o modo da tela", ""},
            {"Fechar", ""}};
        for (const auto& [name, key] : commands)
            QTest::newRow(name) << QString::fromUtf8(name) << QString::fromLatin1(key);
    }
    void commandsByName() {
        QFETCH(QString, name);
        QFETCH(QString, key);
        start();
        QAccessibleInterface* command = childNamed(table(), name);
        QVERIFY(command != nullptr);
        QCOMPARE(command->role(), QAccessible::Button);
        QCOMPARE(command->text(QAccessible::Description), key);
        QVERIFY(command->actionInterface() != nullptr);
        QCOMPARE(command->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        QVERIFY(!command->rect().isEmpty());
    }

    // A command pressed through its action opens the window a click opens.
    void pressOpensTheCommand_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("window");
        QTest::newRow("Opções") << QStringLiteral("Opções")
                                << dialogs::PreferencesWindow::staticMetaObject.className();
        QTest::newRow("Placar") << QStringLiteral("Placar")
                                << dialogs::MatchScoreSheet::staticMetaObject.className();
    }
    void pressOpensTheCommand() {
        QFETCH(QString, name);
        QFETCH(QString, window);
        start();
        QString opened;
        whenModal<QDialog>(&this->window(), [&opened](QDialog* w) {
            opened = QString::fromLatin1(w->metaObject()->className());
            w->reject();
        });
        childNamed(table(), name)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE_WITH_TIMEOUT(opened, window, kWaitMs);
    }

    // "Dica" pressed during his turn gives the hint a click gives.
    void pressGivesTheHint() {
        start();
        QCOMPARE(window().game().phase(), Phase::HumanToPlay);
        childNamed(table(), QStringLiteral("Dica"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        QTRY_VERIFY_WITH_TIMEOUT(window().messageText().startsWith(QStringLiteral("Dica: ")),
                                 kWaitMs);
    }

    // The ends, the table tile by tile, the computers' hands and the turn read
    // as the game stands, through a hand played to its end or four turns.
    void tableAsItStands() {
        start();
        for (int turn = 0; turn < 4 && window().game().phase() == Phase::HumanToPlay; ++turn) {
            const Position& s = window().game().position();
            const auto& tiles = window().game().state().tableTiles;
            QVERIFY(s.tilesOnTable > 0);
            QVERIFY(childNamed(
                        table(),
                        QStringLiteral("Pontas: %1 e %2").arg(pipName(s.endA), pipName(s.endB))) !=
                    nullptr);
            QAccessibleInterface* list =
                childNamed(table(), QStringLiteral("Mesa: ") + pieces(s.tilesOnTable));
            QVERIFY(list != nullptr);
            QCOMPARE(list->role(), QAccessible::List);
            QCOMPARE(list->childCount(), s.tilesOnTable);
            QStringList laid;
            for (int i = 1; i <= s.tilesOnTable; ++i) {
                QAccessibleInterface* item = list->child(i - 1);
                QCOMPARE(item->parent(), list);
                QCOMPARE(list->indexOfChild(item), i - 1);
                // The table's own drawing of the tile, in laying order.
                laid << item->text(QAccessible::Name);
                QVERIFY(item->text(QAccessible::Name) == spokenTile(tiles[i]) ||
                        item->text(QAccessible::Name) == spokenTile(tiles[i].reversed()));
            }
            QCOMPARE(list->text(QAccessible::Description), laid.join(", "));
            for (int seat = 1; seat < 4; ++seat) {
                const QString hand = window().nameText(seat) + ": " + pieces(s.handSize[seat]);
                QVERIFY2(childNamed(table(), hand) != nullptr, qPrintable(hand));
            }
            QVERIFY(childNamed(table(), QStringLiteral("Vez de Ana")) != nullptr);
            told().clear();
            playOn();
            if (window().game().phase() == Phase::HumanToPlay) {
                QVERIFY(wasTold(QStringLiteral("Mesa: ")));
                QVERIFY(wasTold(QStringLiteral("Vez de ")));
            }
        }
    }

    // While the computers play no child is unnamed or hidden, and the turn
    // names the seat that plays.
    void nothingUnnamedWhileComputersPlay() {
        start();
        QStringList problems;
        QStringList turns;
        QTimer watcher;
        watcher.setInterval(1);
        connect(&watcher, &QTimer::timeout, this, [&] {
            QAccessibleInterface* t = table();
            for (int i = 0; i < t->childCount(); ++i) {
                QAccessibleInterface* child = t->child(i);
                const QString name = child->text(QAccessible::Name);
                // The message line stays listed while it is empty, as "Mensagem".
                const bool hidden = child->state().invisible && name != QStringLiteral("Mensagem");
                if (name.isEmpty() || hidden) problems << name;
                if (name.startsWith("Vez de ") && !turns.contains(name)) turns << name;
            }
        });
        watcher.start();
        playOn();
        playOn();
        watcher.stop();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(' ')));
        QVERIFY(turns.size() >= 2);
    }

private:
    void start() {
        TableProgram::Options options;
        options.seed = kSeed;
        m_table = std::make_unique<TableProgram>(*m_store, options);
        whenModal<NewGameWindow>(&window(), [](NewGameWindow* w) {
            w->nameBox()->setText(QStringLiteral("Ana"));
            QTest::mouseClick(w->playCommand(), Qt::LeftButton);
        });
        auto* boxes = new QTimer(&window());
        boxes->setInterval(10);
        connect(boxes, &QTimer::timeout, &window(), [] {
            if (auto* box =
                    qobject_cast<dialogs::GameMessageBox*>(QApplication::activeModalWidget()))
                QTest::mouseClick(box->okCommand(), Qt::LeftButton);
        });
        boxes->start();
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        while (window().game().phase() == Phase::HumanPicking) {
            QTest::keyClick(window().windowHandle(), Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        }
    }

    // The leftmost tile that fits, at end A when both do; a pass when none.
    void playOn() {
        const Position& s = window().game().position();
        int slot = 0;
        for (int i = 1; i <= 7 && slot == 0; ++i) {
            const Tile& tile = s.hands[kHuman][i];
            if (!tile.empty() && (s.chainEmpty() || tile.fits(s.endA) || tile.fits(s.endB)))
                slot = i;
        }
        if (slot == 0) {
            QTest::keyClick(window().windowHandle(), Qt::Key_P);
        } else {
            QTest::keyClick(window().windowHandle(), Qt::Key_Home);
            for (int i = 1; i < slot; ++i) QTest::keyClick(window().windowHandle(), Qt::Key_Right);
            QTest::keyClick(window().windowHandle(), Qt::Key_Return);
            if (window().keyboard().markedEnd())
                QTest::keyClick(window().windowHandle(), Qt::Key_Return);
        }
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
    }

    QAccessibleInterface* table() { return QAccessible::queryAccessibleInterface(&window()); }
    MainWindow& window() { return m_table->window(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<TableProgram> m_table;
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "accessibility_test.moc"
