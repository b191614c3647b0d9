// "Idioma" chosen in "Opções" puts the language in force at once: the open
// table says everything in the new words, and is Portuguese again, byte for
// byte, when Portuguese is chosen back.

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "settings/settings_store.h"
#include "tests/ui/window_test_support.h"
#include "ui/art/menu_line.h"
#include "ui/dialogs/game_message_box.h"
#include "ui/dialogs/preferences_window.h"
#include "ui/items.h"
#include "ui/language/language_switch.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/table_view.h"

using namespace lajota;
using namespace lajota::testing;

namespace {

constexpr int kWaitMs = 60000;

bool waitingForHuman(const MainWindow& window) {
    const Phase phase = window.game().phase();
    return !tableBusy(window) && (phase == Phase::HumanPicking || phase == Phase::HumanToPlay);
}

// Every text the table's scene shows, painted captions aside.
QStringList sceneTexts(MainWindow& window) {
    QStringList texts;
    for (QGraphicsItem* item : window.view()->scene()->items()) {
        if (const auto* text = dynamic_cast<const TextItem*>(item); text && text->isVisible())
            texts << text->text();
    }
    return texts;
}

// A menu caption, shown with the bar that follows it but on the last.
bool showsCaption(const QStringList& texts, const QString& caption) {
    return texts.contains(caption) || texts.contains(caption + QStringLiteral(" |"));
}

QStringList accessibleNames(MainWindow& window) {
    QStringList names;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&window);
    for (int i = 0; table != nullptr && i < table->childCount(); ++i)
        if (QAccessibleInterface* child = table->child(i)) names << child->text(QAccessible::Name);
    return names;
}

QString menuCaption(art::MenuCommand command) {
    for (const art::MenuEntry& entry : art::kMenuEntries)
        if (entry.command == command) return art::menuCaption(entry);
    return {};
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        writeFastSettings(m_dir->path());
        m_store = std::make_unique<SettingsStore>(locationsIn(m_dir->path()));
        m_language = std::make_unique<LanguageSwitch>();
        m_language->apply(Language::Portuguese);
    }
    void cleanup() {
        m_table.reset();
        m_language.reset();
        m_store.reset();
        m_dir.reset();
    }

    void idiomaRetranslatesTheOpenTable() {
        start();
        const QStringList portuguese = sceneTexts(window());
        QVERIFY(showsCaption(portuguese, QStringLiteral("Novo Jogo")));
        QVERIFY(showsCaption(portuguese, QStringLiteral("Estatísticas")));
        // The seeded deal has the human open with the 6:6.
        const QString prompt = QStringLiteral("Você deve jogar o 6:6");
        QCOMPARE(window().messageText(), prompt);
        QVERIFY(accessibleNames(window()).contains(QStringLiteral("Opções")));

        chooseInOptions(Language::English);
        QCOMPARE(m_language->code(), QStringLiteral("en"));
        QCOMPARE(m_store->readSetting(SettingsKey::Main, "Idioma", ""), std::string("2"));
        // The texts now are the translations the program carries, and differ
        // from the Portuguese ones.
        const QString newGame = menuCaption(art::MenuCommand::NewGame);
        const QString statistics = menuCaption(art::MenuCommand::Statistics);
        QVERIFY(newGame != QStringLiteral("Novo Jogo"));
        QTRY_VERIFY_WITH_TIMEOUT(showsCaption(sceneTexts(window()), newGame), kWaitMs);
        const QStringList english = sceneTexts(window());
        QVERIFY(showsCaption(english, statistics));
        QVERIFY(!showsCaption(english, QStringLiteral("Novo Jogo")));
        QVERIFY(!english.contains(QStringLiteral("Dica")));
        QCOMPARE(window().messageText(),
                 QCoreApplication::translate("Notices", "Você deve jogar o %1:%2")
                     .arg(QStringLiteral("6"), QStringLiteral("6")));
        QVERIFY(window().messageText() != prompt);
        QVERIFY(accessibleNames(window()).contains(menuCaption(art::MenuCommand::Options)));
        // The menu line is laid out for its new captions: each starts where
        // the one before it ends, or a new row under the first.
        const std::vector<art::MenuPlace> line = art::menuLine();
        for (std::size_t i = 1; i < line.size(); ++i) {
            if (line[i].area.top() == line[i - 1].area.top()) {
                QCOMPARE(line[i].area.left(), line[i - 1].area.right());
            } else {
                QCOMPARE(line[i].area.left(), line.front().area.left());
            }
        }

        chooseInOptions(Language::Portuguese);
        QTRY_COMPARE_WITH_TIMEOUT(sceneTexts(window()), portuguese, kWaitMs);
        QCOMPARE(window().messageText(), prompt);
    }

private:
    void start() {
        TableProgram::Options options;
        options.seed = 7;
        m_table = std::make_unique<TableProgram>(*m_store, options);
        window().setLanguageHandler(
            [this](int idioma) { m_language->apply(languageOfSetting(idioma)); });
        whenModal<NewGameWindow>(&window(), [](NewGameWindow* w) {
            w->nameBox()->setText(QStringLiteral("Ana"));
            QTest::mouseClick(w->playCommand(), Qt::LeftButton);
        });
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        while (window().game().phase() == Phase::HumanPicking) {
            QTest::keyClick(window().windowHandle(), Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(waitingForHuman(window()), kWaitMs);
        }
    }

    // Opens "Opções" with F3, picks the language and confirms.
    void chooseInOptions(Language language) {
        bool chosen = false;
        whenModal<dialogs::PreferencesWindow>(
            &window(), [&chosen, language](dialogs::PreferencesWindow* w) {
                auto* box = w->findChild<QComboBox*>(QStringLiteral("ComboIdioma"));
                QVERIFY(box != nullptr);
                box->setCurrentIndex(box->findData(settingOfLanguage(language)));
                QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Command1")),
                                  Qt::LeftButton);
                chosen = true;
            });
        QTest::keyClick(window().windowHandle(), Qt::Key_F3);
        QTRY_VERIFY_WITH_TIMEOUT(chosen, kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == nullptr, kWaitMs);
    }

    MainWindow& window() { return m_table->window(); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<LanguageSwitch> m_language;
    std::unique_ptr<TableProgram> m_table;
};

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
