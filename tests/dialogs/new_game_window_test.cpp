#include "ui/dialogs/new_game_window.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <memory>

#include "tests/dialogs/suites.h"
#include "ui/dialogs/clickable_label.h"
#include "ui/dialogs/text_forms.h"

namespace lajota {
namespace {

// A match of four in pairs, anticlockwise, to 6 points, with rotation and
// closing allowed anywhere: every rule differs from the defaults.
SavedMatchSummary pairsMatch() {
    SavedMatchSummary saved;
    saved.names = {QStringLiteral("<b>Zé</b>"), QStringLiteral("Oraldo"), QStringLiteral("Lirena"),
                   QStringLiteral("Ceniro")};
    saved.scores = {3, 1, 3, 1};
    saved.rules.TipoJogo = 2;
    saved.rules.SentidoHorario = false;
    saved.rules.TipoRegra = 2;
    saved.rules.PontosLimit = 6;
    saved.rules.TipoInicio = 3;
    saved.rules.FecharSoNoNatural = false;
    return saved;
}

const QString kStoredName = QStringLiteral("Antes");

class NewGameWindowTest : public QObject {
    Q_OBJECT

private slots:
    void withoutASavedMatchTheWindowIsAsAlways() {
        SettingsValues settings;
        NewGameWindow window(settings, kStoredName, true, nullptr);
        QCOMPARE(window.resumeCommand(), nullptr);
        QCOMPARE(window.savedMatchText(), QString());
        QCOMPARE(window.nameBox()->text(), kStoredName);
        QCOMPARE(window.size(), QSize(479, 298));
        QCOMPARE(window.playCommand()->geometry().top(), 269);
    }

    void theSavedMatchShowsItsNamesScoresAndRules() {
        SettingsValues settings;
        NewGameWindow window(settings, kStoredName, true, nullptr, pairsMatch());
        const QString text = window.savedMatchText();
        for (const QString& part :
             {QStringLiteral("<b>Zé</b>: 3 pts"), QStringLiteral("Oraldo: 1 pts"),
              QStringLiteral("Lirena: 3 pts"), QStringLiteral("Ceniro: 1 pts"), gameTypeText(2),
              directionText(false), scoringRuleText(2), limitText(6), startRuleText(3),
              closingRuleText(false)}) {
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" in ") + text));
        }
        // The names stay plain text, whatever they look like.
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        // The summary of the rules in force is the stored one, not the saved match's.
        QVERIFY(!window.summaryText().contains(gameTypeText(2)));
        QVERIFY(window.resumeCommand() != nullptr);
        QCOMPARE(window.resumeCommand()->text(), QStringLiteral("Continuar a partida"));
    }

    // The saved match stands above the rest, which keeps its layout below it.
    void theWindowGrowsAndKeepsItsCommandsInLine() {
        SettingsValues plainSettings;
        NewGameWindow plain(plainSettings, kStoredName, true, nullptr);
        SettingsValues settings;
        NewGameWindow window(settings, kStoredName, true, nullptr, pairsMatch());
        const int grown = window.height() - plain.height();
        QVERIFY(grown > 0);
        QCOMPARE(window.width(), plain.width());
        for (auto command : {&NewGameWindow::playCommand, &NewGameWindow::modifyRulesCommand,
                             &NewGameWindow::thirdCommand}) {
            QCOMPARE((window.*command)()->geometry(),
                     (plain.*command)()->geometry().translated(0, grown));
        }
        QCOMPARE(window.nameBox()->geometry(), plain.nameBox()->geometry().translated(0, grown));
        const QRect resume = window.resumeCommand()->geometry();
        QVERIFY(resume.bottom() < window.nameBox()->geometry().top());
        QVERIFY(window.rect().contains(resume));
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            QVERIFY2(window.rect().contains(label->geometry()), qPrintable(label->text()));
        }
    }

    // The score line keeps each seat's name with its score: on one line where
    // the four fit, otherwise two seats to a line, never "pts" alone.
    void theScoreLineNeverPartsASeatFromItsScore_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<int>("lines");
        QTest::newRow("short names")
            << QStringList{"Zé", "Oraldo", "Lirena", "Ceniro"} << QList<int>{3, 1, 3, 1} << 1;
        QTest::newRow("long names and scores")
            << QStringList{"Maria Helena", "Oraldo Cruz", "Lirena Sá", "Ceniro Melo"}
            << QList<int>{250, 200, 250, 200} << 2;
    }
    void theScoreLineNeverPartsASeatFromItsScore() {
        QFETCH(QStringList, names);
        QFETCH(QList<int>, scores);
        QFETCH(int, lines);
        SavedMatchSummary saved = pairsMatch();
        for (std::size_t seat = 0; seat < 4; ++seat) {
            saved.names[seat] = names[qsizetype(seat)];
            saved.scores[seat] = scores[qsizetype(seat)];
        }
        SettingsValues settings;
        NewGameWindow window(settings, kStoredName, true, nullptr, saved);
        const QLabel* label = window.savedNamesLabel();
        QVERIFY(!label->wordWrap());
        const QStringList shown = label->text().split(QLatin1Char('\n'));
        QCOMPARE(shown.size(), lines);
        const QFontMetrics metrics(label->font());
        for (const QString& line : shown) {
            QVERIFY2(metrics.horizontalAdvance(line) <= label->width(), qPrintable(line));
        }
        QVERIFY(label->height() >= lines * metrics.height());
        for (std::size_t seat = 0; seat < 4; ++seat) {
            const QString entry = saved.names[seat] + QStringLiteral(": ") +
                                  QString::number(saved.scores[seat]) + QStringLiteral(" pts");
            QVERIFY2(std::any_of(shown.begin(), shown.end(),
                                 [&entry](const QString& line) { return line.contains(entry); }),
                     qPrintable(entry));
        }
        QVERIFY(label->geometry().bottom() < window.savedRulesLabel()->geometry().top());
    }

    // The saved match's rules are one summary: a single paragraph that says
    // each rule once.
    void theSavedRulesAreOneParagraph() {
        SettingsValues settings;
        NewGameWindow window(settings, kStoredName, true, nullptr, pairsMatch());
        const QString rules = window.savedRulesLabel()->text();
        QVERIFY2(!rules.contains(QLatin1Char('\n')), qPrintable(rules));
        for (const QString& part : {scoringRuleText(2), limitText(6), startRuleText(3)}) {
            QCOMPARE(rules.count(part), 1);
        }
        QCOMPARE(rules, ruleSummaryParagraph(pairsMatch().rules));
        QVERIFY(window.savedRulesLabel()->wordWrap());
    }

    // "Continuar a partida" is a command on a plate, as "Jogar" is, not bold
    // text on the felt.
    void continuingIsACommandOnAPlate() {
        SettingsValues settings;
        NewGameWindow window(settings, kStoredName, true, nullptr, pairsMatch());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage shown = window.grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        const auto pixel = [&shown, ratio](QPoint at) {
            return QColor(shown.pixel(QPoint(qRound(at.x() * ratio), qRound(at.y() * ratio))));
        };
        // Just inside the plate's left end, beside the caption.
        const auto onPlate = [](const QWidget* command) {
            return QPoint(command->geometry().left() + 1, command->geometry().center().y());
        };
        const QColor play = pixel(onPlate(window.playCommand()));
        const QColor resume = pixel(onPlate(window.resumeCommand()));
        const QColor felt = pixel(window.resumeCommand()->geometry().topLeft() - QPoint(40, 0));
        const auto near = [](const QColor& a, const QColor& b) {
            return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) +
                       qAbs(a.blue() - b.blue()) <
                   60;
        };
        QVERIFY2(near(resume, play), qPrintable(resume.name() + " " + play.name()));
        QVERIFY2(!near(felt, play), qPrintable(felt.name()));
        QCOMPARE(window.resumeCommand()->font(), window.playCommand()->font());
    }

    void continuingResumesAndChangesNoSetting() {
        SettingsValues settings;
        NewGameWindow window(settings, kStoredName, true, nullptr, pairsMatch());
        window.nameBox()->setText(QStringLiteral("Outro"));
        QTest::mouseClick(window.resumeCommand(), Qt::LeftButton);
        QCOMPARE(window.outcome(), NewGameWindow::Outcome::Resume);
        QCOMPARE(window.result(), int(QDialog::Accepted));
        // No name to store: the caller writes nothing.
        QVERIFY(!window.choice().name.has_value());
    }

    // Enter keeps a saved match on offer; without one it plays, as always.
    void enterResumesASavedMatchAndOtherwisePlays_data() {
        QTest::addColumn<bool>("saved");
        QTest::newRow("a saved match on offer") << true;
        QTest::newRow("no saved match") << false;
    }
    void enterResumesASavedMatchAndOtherwisePlays() {
        QFETCH(bool, saved);
        SettingsValues settings;
        const auto window =
            saved ? std::make_unique<NewGameWindow>(settings, kStoredName, true, nullptr,
                                                    pairsMatch())
                  : std::make_unique<NewGameWindow>(settings, kStoredName, true, nullptr);
        QTest::keyClick(window->nameBox(), Qt::Key_Return);
        QCOMPARE(window->outcome(),
                 saved ? NewGameWindow::Outcome::Resume : NewGameWindow::Outcome::Play);
        QCOMPARE(window->result(), int(QDialog::Accepted));
    }

    void playingStartsANewMatchAsAlways() {
        SettingsValues settings;
        NewGameWindow window(settings, kStoredName, true, nullptr, pairsMatch());
        window.nameBox()->setText(QStringLiteral("Outro"));
        QTest::mouseClick(window.playCommand(), Qt::LeftButton);
        QCOMPARE(window.outcome(), NewGameWindow::Outcome::Play);
        QCOMPARE(window.choice().name, std::optional<std::string>("Outro"));
    }
};

}  // namespace
}  // namespace lajota

int runNewGameWindowTests(int argc, char** argv) {
    lajota::NewGameWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "new_game_window_test.moc"
