// The new-game window through the table's dialogs: what each way out of it
// writes to the settings store, in order, and what it gives the table.

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "settings/settings_store.h"
#include "tests/ui/window_test_support.h"
#include "ui/animation_skip.h"
#include "ui/dialogs/clickable_label.h"
#include "ui/dialogs/rules_window.h"
#include "ui/dialogs/text_forms.h"
#include "ui/table_dialogs.h"
#include "ui/window_closing.h"

namespace lajota {
namespace {

using testing::whenModal;

// Records every value the writers save, in order.
class RecordingStore : public SettingsStore {
public:
    using SettingsStore::SettingsStore;
    std::vector<std::string> writes;

protected:
    bool saveValue(SettingsKey key, std::string_view name, std::string_view text) override {
        writes.push_back(std::string(key == SettingsKey::Rules ? "Opc/" : "") + std::string(name) +
                         '=' + std::string(text));
        return SettingsStore::saveValue(key, name, text);
    }
};

SavedMatchSummary aSavedMatch() {
    SavedMatchSummary saved;
    saved.names = {QStringLiteral("Ana"), QStringLiteral("Oraldo"), QStringLiteral("Lirena"),
                   QStringLiteral("Ceniro")};
    saved.scores = {1, 2, 1, 2};
    return saved;
}

class NewGameWritesTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_store = std::make_unique<RecordingStore>(locations());
        m_store->writeSetting(SettingsKey::Main, "jog", "Antes");
        m_store->writeSetting(SettingsKey::Main, "cpu1", "Bia");
        m_store->writeSetting(SettingsKey::Rules, "TipoJogo", "2");
        m_store->writes.clear();
        m_parent = std::make_unique<QWidget>();
        m_dialogs = std::make_unique<TableDialogs>(*m_parent, *m_store, m_preferences, m_closing,
                                                   m_skip, [] {});
    }

    void cleanup() {
        m_dialogs.reset();
        m_parent.reset();
        m_store.reset();
        m_dir.reset();
    }

    // "Jogar" stores the name typed and the rules shown, in the window's
    // order, and the table gets them with the computers' stored names.
    void playingStoresTheNameAndTheRules() {
        whenModal<NewGameWindow>(m_parent.get(), [](NewGameWindow* window) {
            QCOMPARE(window->nameBox()->text(), QStringLiteral("Antes"));
            window->nameBox()->setText(QStringLiteral("Ana"));
            QTest::mouseClick(window->playCommand(), Qt::LeftButton);
        });
        SettingsValues settings;
        QCOMPARE(m_dialogs->newGame(settings, false, nullptr), NewGameWindow::Outcome::Play);
        QCOMPARE(settings.names[0], std::string("Ana"));
        QCOMPARE(settings.names[1], std::string("Bia"));
        QCOMPARE(settings.TipoJogo, 2);

        SettingsValues expected;
        expected.names[0] = "Ana";
        expected.TipoJogo = 2;
        RecordingStore reference(locations());
        reference.saveNewGame(expected);
        QCOMPARE(m_store->writes, reference.writes);
        QCOMPARE(m_store->writes.front(), std::string("jog=Ana"));
    }

    // Cancelling, or keeping the saved match, writes nothing, whatever was typed.
    void theOtherWaysOutWriteNothing_data() {
        QTest::addColumn<bool>("saved");
        QTest::newRow("&Cancelar") << false;
        QTest::newRow("Continuar a partida") << true;
    }
    void theOtherWaysOutWriteNothing() {
        QFETCH(bool, saved);
        whenModal<NewGameWindow>(m_parent.get(), [saved](NewGameWindow* window) {
            window->nameBox()->setText(QStringLiteral("Outro"));
            QTest::mouseClick(saved ? window->resumeCommand() : window->thirdCommand(),
                              Qt::LeftButton);
        });
        const SavedMatchSummary match = aSavedMatch();
        SettingsValues settings;
        QCOMPARE(m_dialogs->newGame(settings, false, saved ? &match : nullptr),
                 saved ? NewGameWindow::Outcome::Resume : NewGameWindow::Outcome::Cancel);
        QCOMPARE(m_store->writes, std::vector<std::string>{});
        QCOMPARE(settings.names[0], SettingsValues{}.names[0]);
        QCOMPARE(m_store->readStoredName(), std::string("Antes"));
    }

    // "&OK" in the rules window stores the rules at once, before any way out
    // of the new-game window; the summary shows them.
    void modifiedRulesAreStoredAtOnce() {
        QString summaryAfter;
        std::vector<std::string> writesBeforeCancel;
        whenModal<NewGameWindow>(m_parent.get(), [&](NewGameWindow* window) {
            whenModal<dialogs::RulesWindow>(window, [](dialogs::RulesWindow* rules) {
                QTest::mouseClick(rules->findChild<QWidget*>(QStringLiteral("Option4_1")),
                                  Qt::LeftButton);
                QTest::mouseClick(rules->findChild<QWidget*>(QStringLiteral("Command1")),
                                  Qt::LeftButton);
            });
            QTest::mouseClick(window->modifyRulesCommand(), Qt::LeftButton);
            summaryAfter = window->summaryText();
            writesBeforeCancel = m_store->writes;
            QTest::mouseClick(window->thirdCommand(), Qt::LeftButton);
        });
        SettingsValues settings;
        QCOMPARE(m_dialogs->newGame(settings, false, nullptr), NewGameWindow::Outcome::Cancel);

        SettingsValues expected;
        expected.TipoJogo = 2;
        expected.SentidoHorario = false;
        RecordingStore reference(locations());
        reference.saveRules(expected);
        QCOMPARE(writesBeforeCancel, reference.writes);
        QCOMPARE(m_store->writes, reference.writes);
        QVERIFY(!settings.SentidoHorario);
        QVERIFY2(summaryAfter.contains(directionText(false)), qPrintable(summaryAfter));
    }

private:
    SettingsLocations locations() const {
        const QString dir = m_dir->path();
        return SettingsLocations::iniFiles(dir + "/machine.ini", dir + "/user.ini",
                                           dir + "/application.ini");
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<RecordingStore> m_store;
    SettingsValues m_preferences;
    WindowClosing m_closing;
    AnimationSkip m_skip;
    std::unique_ptr<QWidget> m_parent;
    std::unique_ptr<TableDialogs> m_dialogs;
};

}  // namespace
}  // namespace lajota

QTEST_MAIN(lajota::NewGameWritesTest)
#include "new_game_writes_test.moc"
