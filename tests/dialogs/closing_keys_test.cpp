#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "engine/settings_values.h"
#include "store/game_database.h"
#include "tests/dialogs/suites.h"
#include "ui/dialogs/confirmation_box.h"
#include "ui/dialogs/end_of_match_window.h"
#include "ui/dialogs/game_message_box.h"
#include "ui/dialogs/help_window.h"
#include "ui/dialogs/match_score_sheet.h"
#include "ui/dialogs/preferences_window.h"
#include "ui/dialogs/rules_window.h"
#include "ui/dialogs/statistics_window.h"

namespace lajota::dialogs {
namespace {

using MakeBox = std::function<std::unique_ptr<QDialog>()>;

const std::array<std::string, 4> kNames{"Ana", "Oraldo", "Lirena", "Ceniro"};

// Every box of the game, made afresh for each key.
MakeBox box(const QString& name) {
    if (name == "end of match") {
        return [] {
            EndOfMatchText match;
            match.line = "O vencedor foi Ana com 4 pts";
            match.ranking = {{"Ana", 4}, {"Oraldo", 1}, {"Lirena", 0}, {"Ceniro", 0}};
            return std::make_unique<EndOfMatchWindow>(match);
        };
    }
    if (name == "message") {
        return [] { return std::make_unique<GameMessageBox>(QStringLiteral("Jogo fechado")); };
    }
    if (name == "question") {
        return [] { return std::make_unique<ConfirmationBox>(QStringLiteral("Zerar?")); };
    }
    if (name == "statistics") {
        // No database: the window with its notice alone. The database outlives
        // the window, which is made and destroyed within one test row.
        return [] {
            static store::GameDatabase none{QString()};
            return std::make_unique<StatisticsWindow>(none, QStringLiteral("Ana"));
        };
    }
    if (name == "help") {
        return [] { return std::make_unique<HelpWindow>(QString()); };
    }
    if (name == "score sheet") {
        return [] {
            return std::make_unique<MatchScoreSheet>(HandResults{{"Ana", HandEnd::Cruzada, 4}});
        };
    }
    if (name == "rules") {
        return [] { return std::make_unique<RulesWindow>(SettingsValues{}); };
    }
    return [] { return std::make_unique<PreferencesWindow>(SettingsValues{}, kNames); };
}

class ClosingKeysTest : public QObject {
    Q_OBJECT

private slots:
    // Every box answers Enter, the keypad's Enter and Escape: the boxes that only
    // tell close accepted; a question keeps its safe "Não"; the windows that
    // edit settings take Enter for "&OK" and Escape for "&Cancelar".
    void everyBoxAnswersTheClosingKeys_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        const int accepted = QDialog::Accepted;
        const int rejected = QDialog::Rejected;
        struct Row {
            const char* name;
            int enter;
            int escape;
        };
        for (const Row& row :
             {Row{"end of match", accepted, accepted}, Row{"message", accepted, accepted},
              Row{"statistics", accepted, accepted}, Row{"help", accepted, accepted},
              Row{"score sheet", accepted, accepted}, Row{"question", rejected, rejected},
              Row{"rules", accepted, rejected}, Row{"preferences", accepted, rejected}}) {
            const QString name = QString::fromLatin1(row.name);
            QTest::addRow("%s, Return", row.name) << name << int(Qt::Key_Return) << row.enter;
            QTest::addRow("%s, keypad Enter", row.name) << name << int(Qt::Key_Enter) << row.enter;
            QTest::addRow("%s, Escape", row.name) << name << int(Qt::Key_Escape) << row.escape;
        }
    }

    void everyBoxAnswersTheClosingKeys() {
        QFETCH(QString, name);
        QFETCH(int, key);
        QFETCH(int, result);
        const std::unique_ptr<QDialog> window = box(name)();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        const Qt::KeyboardModifiers modifiers =
            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        QWidget* focused = window->focusWidget() != nullptr ? window->focusWidget() : window.get();
        QTest::keyClick(focused, Qt::Key(key), modifiers);
        QVERIFY2(!window->isVisible(), "the box is still open");
        QCOMPARE(window->result(), result);
    }
};

}  // namespace
}  // namespace lajota::dialogs

int runClosingKeysTests(int argc, char** argv) {
    lajota::dialogs::ClosingKeysTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "closing_keys_test.moc"
