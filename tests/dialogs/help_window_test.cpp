#include "ui/dialogs/help_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include "tests/dialogs/suites.h"
#include "ui/dialogs/help_pages.h"
#include "ui/language/language_switch.h"

namespace lajota::dialogs {
namespace {

QString helpPagePath() {
    return QStringLiteral(LAJOTA_HELP_PAGE);
}

// The file of a language's page, beside the Portuguese one.
QString helpPagePath(const QString& languageCode) {
    return QFileInfo(helpPagePath()).dir().filePath(helpPageName(languageCode));
}

QString portuguesePageText() {
    HelpWindow window{QString()};
    return window.browser()->toPlainText();
}

HelpWindow::LanguageSource speaking(const QString& languageCode) {
    return [languageCode] { return languageCode; };
}

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The window always opens a page: the file when it can be read, else the
    // copy built into the program.
    void opensTheFileOrTheBuiltInCopy_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("fromFile");
        QTest::newRow("the page beside the program") << helpPagePath() << true;
        QTest::newRow("no page found") << QString() << false;
        QTest::newRow("a page that is gone") << QStringLiteral("/nonexistent/ajuda.html") << false;
    }
    void opensTheFileOrTheBuiltInCopy() {
        QFETCH(QString, path);
        QFETCH(bool, fromFile);
        HelpWindow window(path);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.source().isLocalFile(), fromFile);
        if (!fromFile) QCOMPARE(window.source(), HelpWindow::builtInPage());
        QCOMPARE(window.browser()->documentTitle(), QStringLiteral("Lajota — Ajuda"));
        QVERIFY(window.browser()->toPlainText().contains(QStringLiteral("Usando o teclado")));
        QVERIFY(!window.browser()->openExternalLinks());
    }

    // The page tells what the game has: the levels, the table's options, the
    // saved match, the statistics and the window's size; the drop rule as the
    // game keeps it, and the names of the going-out kinds as the boxes say them.
    void thePageIsUpToDate_data() {
        QTest::addColumn<QString>("phrase");
        for (const char* phrase :
             {"Fácil", "Normal", "Difícil", "Tocar som", "Destacar peças que servem", "Jogo rápido",
              "Continuar a partida", "Zerar estatísticas", "tamanho da janela",
              "menos abaixo da mesa", "a batida dupla é a batida Lá e Lô",
              "a batida dupla 'e' carroção é a batida Cruzada", "Enter ou Esc fecham a janela"}) {
            QTest::newRow(phrase) << QString::fromUtf8(phrase);
        }
    }
    void thePageIsUpToDate() {
        QFETCH(QString, phrase);
        // The built-in copy, as the window shows it, is checked: it is the file.
        HelpWindow window{QString()};
        const QString shown = window.browser()->toPlainText().simplified();
        QVERIFY2(shown.contains(phrase), qPrintable(phrase));
        // A fitting tile dropped off the green but not below it is played.
        QVERIFY(!shown.contains(QStringLiteral("foi solta fora da área verde, ela volta")));
    }

    // Each language the game speaks has its own page, from the file beside the
    // Portuguese one or from the built-in copy; any other language gets the
    // Portuguese page.
    void everyLanguageHasItsPage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("Portuguese") << "pt"
                                    << "ajuda.html"
                                    << "Lajota — Ajuda";
        QTest::newRow("English") << "en"
                                 << "help.en.html"
                                 << "Lajota — Help";
        QTest::newRow("Spanish") << "es"
                                 << "ayuda.es.html"
                                 << "Lajota — Ayuda";
        QTest::newRow("German, which the game lacks") << "de"
                                                      << "ajuda.html"
                                                      << "Lajota — Ajuda";
        QTest::newRow("no language told") << ""
                                          << "ajuda.html"
                                          << "Lajota — Ajuda";
    }
    void everyLanguageHasItsPage() {
        QFETCH(QString, code);
        QFETCH(QString, page);
        QFETCH(QString, title);
        const QString portuguese = portuguesePageText();

        HelpWindow builtIn(QString(), nullptr, speaking(code));
        QCOMPARE(builtIn.source(), QUrl(QStringLiteral("qrc:/lajota/help/") + page));
        QCOMPARE(builtIn.browser()->documentTitle(), title);
        QCOMPARE(builtIn.browser()->toPlainText() == portuguese, page == "ajuda.html");

        HelpWindow fromFile(helpPagePath(), nullptr, speaking(code));
        QVERIFY(fromFile.source().isLocalFile());
        QCOMPARE(fromFile.source().fileName(), page);
        QCOMPARE(fromFile.browser()->toPlainText(), builtIn.browser()->toPlainText());
    }

    // A change of language while the window is open shows the new language's page.
    void followsTheLanguageInForce() {
        QString code = QStringLiteral("pt");
        HelpWindow window(helpPagePath(), nullptr, [&code] { return code; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (const char* next : {"es", "en", "fr", "es", "pt"}) {
            code = QString::fromLatin1(next);
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(&window, &change);
            QCOMPARE(window.source().fileName(), helpPageName(code));
        }
    }

    // The English and Spanish pages name the kinds of going out in their own
    // language and keep a glossary of the Brazilian names.
    void eachPageHasAGlossary_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("glossary");
        QTest::newRow("English") << "en"
                                 << "Glossary";
        QTest::newRow("Spanish") << "es"
                                 << "Glosario";
    }
    void eachPageHasAGlossary() {
        QFETCH(QString, code);
        QFETCH(QString, glossary);
        HelpWindow window(QString(), nullptr, speaking(code));
        const QString shown = window.browser()->toPlainText();
        const qsizetype from = shown.lastIndexOf(glossary);
        QVERIFY(from > 0);
        for (const char* brazilian : {"batida simples", "carroção", "lá e lô", "cruzada"}) {
            QVERIFY2(shown.indexOf(QString::fromUtf8(brazilian), from) > from, brazilian);
        }
        if (code == "es") QVERIFY(shown.indexOf(QStringLiteral("Capicúa"), from) > from);
    }

    // Each page quotes the game's texts as the game shows them in its language:
    // the notices, the names of the going-out kinds, the rule summary and the
    // commands. A translation changed without its page fails here.
    void eachPageQuotesTheGameInItsLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::newRow("Portuguese") << Language::Portuguese;
        QTest::newRow("English") << Language::English;
        QTest::newRow("Spanish") << Language::Spanish;
    }
    void eachPageQuotesTheGameInItsLanguage() {
        QFETCH(Language, language);
        // The window opens in Portuguese; the switch's translators reach it at once.
        LanguageSwitch languages;
        languages.apply(Language::Portuguese);
        HelpWindow window(QString(), nullptr, [&languages] { return languages.code(); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        languages.apply(language);
        QCoreApplication::processEvents();
        QCOMPARE(window.source(), builtInHelpPage(languages.code()));
        const QString shown = window.browser()->toPlainText().simplified();
        const auto quoted = [&shown](const char* context, const char* source) {
            const QString text = QCoreApplication::translate(context, source).simplified();
            QVERIFY2(shown.contains(text),
                     qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(context), text)));
        };
        for (const char* kind :
             {"Batida Simples", "Batida Carroção", "Batida Lá e Lô", "Batida Cruzada"}) {
            quoted("Notices", kind);
        }
        for (const char* notice :
             {"Escolha as suas peças", "Jogada inválida", "Você só pode fechar o jogo no natural",
              "Clique em 'Passar a vez'",
              "Clique na pedra que quer jogar e arraste para a área verde, e então solte"}) {
            quoted("Notices", notice);
        }
        for (const char* rule :
             {"Batida simples vale 1 ponto, batida dupla ou carroção vale 2 pontos, batida "
              "dupla 'e' carroção vale 4 pontos.",
              "Sempre iniciará quem possuir o 6:6", "Permitir fechar o jogo somente no natural"}) {
            quoted("RuleSummary", rule);
        }
        for (const char* command : {"Novo Jogo", "Opções", "Ajuda", "Estatísticas", "Placar"}) {
            quoted("MenuLine", command);
        }
        for (const char* option : {"Tocar som", "Destacar peças que servem", "Jogo rápido",
                                   "Marfim", "Coloridas", "Fácil", "Difícil", "Idioma"}) {
            quoted("PreferencesWindow", option);
        }
        quoted("NewGameWindow", "Continuar a partida");
        quoted("NewGameWindow", "Modificar regras");
        quoted("StatisticsWindow", "Zerar estatísticas");
        quoted("GameMessageBox", "Placar da partida");
        quoted("HelpWindow", "Fechar");
    }

    // Every link of every page leads to a part of that page itself.
    void everyLinkLeadsToAPartOfThePage_data() {
        QTest::addColumn<QString>("code");
        for (const char* code : {"pt", "en", "es"}) QTest::newRow(code) << code;
    }
    void everyLinkLeadsToAPartOfThePage() {
        QFETCH(QString, code);
        QFile page(helpPagePath(code));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
        int links = 0;
        for (const QRegularExpressionMatch& match : link.globalMatch(html)) {
            const QString target = match.captured(1);
            QVERIFY2(target.startsWith(QLatin1Char('#')), qPrintable(target));
            QVERIFY2(html.contains(QStringLiteral("id=\"%1\"").arg(target.mid(1))),
                     qPrintable(target));
            ++links;
        }
        QVERIFY(links > 5);

        // In the window, the last part's link scrolls down to it.
        HelpWindow window(helpPagePath(), nullptr, speaking(code));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.browser()->verticalScrollBar()->value(), 0);
        window.browser()->setSource(QUrl(QStringLiteral("#menu")));
        QVERIFY(window.browser()->verticalScrollBar()->value() > 0);
    }

    // Asked again, a window shows the same help window, not a second one.
    void oneHelpWindowPerParent() {
        QWidget table;
        HelpWindow* first = HelpWindow::showFor(&table, helpPagePath());
        QVERIFY(first->isVisible());
        first->close();
        HelpWindow* again = HelpWindow::showFor(&table, helpPagePath());
        QCOMPARE(again, first);
        QVERIFY(again->isVisible());
        QCOMPARE(table.findChildren<HelpWindow*>().size(), 1);
    }
};

}  // namespace
}  // namespace lajota::dialogs

int runHelpWindowTests(int argc, char** argv) {
    lajota::dialogs::HelpWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "help_window_test.moc"
