// Every window opened in English shows no Portuguese: no text with a
// Portuguese letter, and none that is a Portuguese source whose English reads
// otherwise. It catches a text left out of the translation as well as one
// shown before the translators are in force.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <functional>
#include <memory>

#include "settings/settings_store.h"
#include "store/game_database.h"
#include "texts/match_texts.h"
#include "ui/dialogs/confirmation_box.h"
#include "ui/dialogs/end_of_match_window.h"
#include "ui/dialogs/game_message_box.h"
#include "ui/dialogs/match_score_sheet.h"
#include "ui/dialogs/new_game_window.h"
#include "ui/dialogs/preferences_window.h"
#include "ui/dialogs/rules_window.h"
#include "ui/dialogs/splash_window.h"
#include "ui/dialogs/statistics_window.h"
#include "ui/language/language_switch.h"

using namespace lajota;
using namespace lajota::dialogs;

namespace {

// The Portuguese sources whose English differs from them.
QSet<QString> portugueseOnlySources() {
    QFile file(QStringLiteral(LAJOTA_TRANSLATIONS_DIR "/lajota_en.ts"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QSet<QString> sources;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"source") source = xml.readElementText();
        if (xml.name() == u"translation" && xml.readElementText() != source) sources << source;
    }
    return sources;
}

// What a window and its children show or tell.
QStringList textsOf(QWidget* window) {
    QStringList texts{window->windowTitle()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets << window;
    for (QWidget* widget : widgets) {
        texts << widget->toolTip() << widget->accessibleName();
        if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
        if (auto* group = qobject_cast<QGroupBox*>(widget)) texts << group->title();
        if (auto* box = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        if (auto* table = qobject_cast<QTableWidget*>(widget)) {
            for (int c = 0; c < table->columnCount(); ++c)
                if (table->horizontalHeaderItem(c)) texts << table->horizontalHeaderItem(c)->text();
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (table->item(r, c)) texts << table->item(r, c)->text();
        }
    }
    texts.removeAll(QString());
    return texts;
}

}  // namespace

class EnglishWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        m_portuguese = portugueseOnlySources();
        QVERIFY(m_portuguese.size() > 100);
        m_language.apply(Language::English);
        QVERIFY(m_dir.isValid());
        m_store = std::make_unique<SettingsStore>(
            SettingsLocations::iniFiles(m_dir.filePath("machine.ini"), m_dir.filePath("user.ini"),
                                        m_dir.filePath("application.ini")));
    }

    void everyWindowSpeaksEnglish_data() {
        QTest::addColumn<int>("window");
        for (int window = 0; window < kWindows; ++window) QTest::newRow(kNames[window]) << window;
    }
    void everyWindowSpeaksEnglish() {
        QFETCH(int, window);
        const std::unique_ptr<QWidget> shown = open(window);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        const QStringList texts = textsOf(shown.get());
        QVERIFY(!texts.isEmpty());
        const QString portugueseLetters = QStringLiteral("ãõçáéíóúâêôàÃÕÇÁÉÍÓÚÂÊÔ");
        // The languages offered in "Idioma" are named in their own words.
        const QStringList ownNames = {QStringLiteral("Português"), QStringLiteral("Español")};
        for (const QString& text : texts) {
            if (ownNames.contains(text)) continue;
            for (const QChar letter : text)
                QVERIFY2(!portugueseLetters.contains(letter), qPrintable(text));
            QVERIFY2(!m_portuguese.contains(text), qPrintable(text));
        }
    }

private:
    static constexpr int kWindows = 12;
    static constexpr const char* kNames[kWindows] = {"Opções",
                                                     "Regras",
                                                     "Novo jogo",
                                                     "Novo jogo com partida gravada",
                                                     "Estatísticas",
                                                     "Placar da partida",
                                                     "Placar vazio",
                                                     "Caixa com placar",
                                                     "Confirmação",
                                                     "Fim de jogo",
                                                     "Placar com a revisão das mãos",
                                                     "Fim de jogo com a revisão da mão"};

    std::unique_ptr<QWidget> open(int window) {
        SettingsValues values;
        values.names = {"Ana", "Oraldo", "Lirena", "Ceniro"};
        const HandResults hands = {{"Ana", HandEnd::Simples, 1},   {"Oraldo", HandEnd::Carrocao, 2},
                                   {"Lirena", HandEnd::LaELo, 2},  {"Ceniro", HandEnd::Cruzada, 4},
                                   {"Ana", HandEnd::ClosedWon, 1}, {"", HandEnd::ClosedTied, 0}};
        switch (window) {
            case 0:
                return std::make_unique<PreferencesWindow>(values, values.names);
            case 1:
                return std::make_unique<RulesWindow>(values);
            case 2:
                m_store->loadRules(m_settings);
                return std::make_unique<NewGameWindow>(
                    m_settings, QString::fromStdString(m_store->readStoredName()), true, nullptr);
            case 3: {
                SavedMatchSummary saved{
                    {"Ana", "Oraldo", "Lirena", "Ceniro"}, {1, 2, 3, 0}, values};
                m_store->loadRules(m_settings);
                return std::make_unique<NewGameWindow>(
                    m_settings, QString::fromStdString(m_store->readStoredName()), true, nullptr,
                    saved);
            }
            case 4:
                if (!m_database) m_database = std::make_unique<store::GameDatabase>(m_dir.path());
                return std::make_unique<StatisticsWindow>(*m_database, QStringLiteral("Ana"));
            case 5:
                return std::make_unique<MatchScoreSheet>(hands);
            case 6:
                return std::make_unique<MatchScoreSheet>(HandResults{});
            case 7:
                return std::make_unique<GameMessageBox>(QStringLiteral("Ana"), nullptr, hands);
            case 8:
                return std::make_unique<ConfirmationBox>(QStringLiteral("Ana?"));
            case 10: {
                ReviewOffer review{std::vector<bool>(hands.size(), true), [](int, QWidget*) {}};
                return std::make_unique<MatchScoreSheet>(hands, nullptr, std::move(review));
            }
            default: {
                MatchResult result;
                result.names = {"Ana", "Oraldo", "Lirena", "Ceniro"};
                result.points = 4;
                result.ranking = {{"Ana", 4}, {"Oraldo", 2}, {"Lirena", 1}, {"Ceniro", 0}};
                if (window == 11)
                    return std::make_unique<EndOfMatchWindow>(endOfMatchText(result), nullptr,
                                                              [](QWidget*) {});
                return std::make_unique<EndOfMatchWindow>(endOfMatchText(result));
            }
        }
    }

    LanguageSwitch m_language;
    QSet<QString> m_portuguese;
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<store::GameDatabase> m_database;
    SettingsValues m_settings;
};

QTEST_MAIN(EnglishWindowsTest)
#include "english_windows_test.moc"
