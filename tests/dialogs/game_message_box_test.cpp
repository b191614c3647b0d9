#include "ui/dialogs/game_message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "tests/dialogs/suites.h"
#include "ui/dialogs/match_score_sheet.h"

namespace lajota::dialogs {
namespace {

template <typename T = QWidget>
T* control(QWidget& window, const QString& name) {
    auto* found = window.findChild<T*>(name);
    if (found == nullptr) qFatal("no control %s", qPrintable(name));
    return found;
}

// Where a label's text is drawn, in the label's coordinates.
QRect shownText(const QLabel* label) {
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return QFontMetrics(label->font()).boundingRect(label->contentsRect(), flags, label->text());
}

int linesOf(const QLabel* label) {
    return shownText(label).height() / QFontMetrics(label->font()).lineSpacing();
}

void showAndWait(QWidget& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

const QString kPairWon = QStringLiteral(
    "A dupla 'ABCDEFGHIJKL e MNOPQRSTUVWX' ganhou esta mão na contagem de pontos\r\n\r\n"
    "A dupla ganhará 12 pontos");

class GameMessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    // The text shows exactly as given, as plain text, each line break of any
    // form starting a line, and nothing of it cut off.
    void showsTheTextWithItsLineBreaks_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("lines");

        QTest::newRow("lone CRs") << "Lirena bateu.\r\rVai ganhar 1 pts"
                                  << "Lirena bateu.\n\nVai ganhar 1 pts" << 3;
        QTest::newRow("CR LF pairs")
            << "Ana pegou 5 buchas\r\n\r\nSerá feita uma nova distribuição"
            << "Ana pegou 5 buchas\n\nSerá feita uma nova distribuição" << 3;
        QTest::newRow("LF") << "Houve empate\nna contegem"
                            << "Houve empate\nna contegem" << 2;
        QTest::newRow("mixed") << "a\r\nb\rc\nd"
                               << "a\nb\nc\nd" << 4;
        QTest::newRow("one line") << "Você só pode fechar o jogo no natural"
                                  << "Você só pode fechar o jogo no natural" << 1;
        QTest::newRow("markup stays literal")
            << "<b>Ana</b> bateu.\r\r<i>Carroção</i>   |   vai ganhar 2 pts"
            << "<b>Ana</b> bateu.\n\n<i>Carroção</i>   |   vai ganhar 2 pts" << 3;
        // Too wide for one line: the first line wraps, so there are more lines.
        QTest::newRow("a long line wraps")
            << kPairWon
            << "A dupla 'ABCDEFGHIJKL e MNOPQRSTUVWX' ganhou esta mão na contagem de pontos\n\n"
               "A dupla ganhará 12 pontos"
            << 4;
    }

    void showsTheTextWithItsLineBreaks() {
        QFETCH(QString, given);
        QFETCH(QString, shown);
        QFETCH(int, lines);

        GameMessageBox box(given);
        showAndWait(box);
        QCOMPARE(box.windowTitle(), QStringLiteral("Lajota"));
        QVERIFY(box.isModal());
        QCOMPARE(box.text(), shown);
        auto* text = control<QLabel>(box, "messageText");
        QCOMPARE(text->text(), shown);
        QCOMPARE(text->textFormat(), Qt::PlainText);
        QVERIFY(text->contentsRect().contains(shownText(text)));
        QVERIFY(box.rect().contains(text->geometry()));
        QCOMPARE(linesOf(text), lines);
    }

    // "OK", or its shadow, closes the box with a click; the hand shows over them.
    void clickOnOkCloses_data() {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<bool>("closes");
        QTest::newRow("OK") << "okCommand" << true;
        QTest::newRow("its shadow") << "okShadow" << true;
        QTest::newRow("the text") << "messageText" << false;
    }

    void clickOnOkCloses() {
        QFETCH(QString, clicked);
        QFETCH(bool, closes);

        GameMessageBox box(QStringLiteral("Lirena bateu.\r\rVai ganhar 1 pts"));
        showAndWait(box);
        auto* ok = qobject_cast<QLabel*>(box.okCommand());
        QVERIFY(ok != nullptr);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(control(box, "okShadow")->cursor().shape(), Qt::BitmapCursor);
        // One command: the box holds the text, "OK" and its shadow, nothing more.
        QCOMPARE(box.findChildren<QWidget*>().size(), 3);

        QTest::mouseClick(control(box, clicked), Qt::LeftButton);
        QCOMPARE(box.isVisible(), !closes);
        if (closes) QCOMPARE(box.result(), int(QDialog::Accepted));
    }

    // Given the match's hands, the end-of-hand box offers its score sheet
    // beside "OK": a click shows the sheet over the box, which stays open, and
    // Enter still closes the box. Without the hands nothing more is offered.
    void offersTheScoreSheetWhenGivenTheHands() {
        const QString text = QStringLiteral("Lirena bateu.\r\rVai ganhar 1 pts");
        QCOMPARE(GameMessageBox(text).scoreSheetCommand(), nullptr);

        GameMessageBox box(
            text, nullptr,
            HandResults{{"Lirena", HandEnd::Simples, 1}, {"", HandEnd::ClosedTied, 0}});
        showAndWait(box);
        auto* sheetCommand = qobject_cast<QLabel*>(box.scoreSheetCommand());
        QVERIFY(sheetCommand != nullptr);
        QCOMPARE(sheetCommand->text(), QStringLiteral("Placar da partida"));
        const QRect ok = box.okCommand()->geometry();
        QVERIFY(sheetCommand->geometry().right() < ok.left());
        QCOMPARE(sheetCommand->geometry().center().y(), ok.center().y());
        QVERIFY(box.rect().contains(sheetCommand->geometry()));

        int rowsShown = -1;
        QTimer::singleShot(0, &box, [&rowsShown] {
            auto* sheet = qobject_cast<MatchScoreSheet*>(QApplication::activeModalWidget());
            if (sheet == nullptr) return;
            rowsShown = sheet->table()->rowCount();
            sheet->accept();
        });
        QTest::mouseClick(sheetCommand, Qt::LeftButton);
        QCOMPARE(rowsShown, 2);
        QVERIFY(box.isVisible());
        QTest::keyClick(&box, Qt::Key_Return);
        QVERIFY(!box.isVisible());
        QCOMPARE(box.result(), int(QDialog::Accepted));
    }

    // Enter and Escape close the box as "OK" does; other keys do nothing.
    void closingKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << false;
        QTest::newRow("a letter") << int(Qt::Key_O) << false;
    }

    void closingKeys() {
        QFETCH(int, key);
        QFETCH(bool, closes);

        GameMessageBox box(QStringLiteral("Houve empate na contegem de pontos"));
        box.open();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        // Through the window, as the window system delivers a key.
        QTest::keyClick(box.windowHandle(), Qt::Key(key));
        QCOMPARE(box.isVisible(), !closes);
        if (closes) QCOMPARE(box.result(), int(QDialog::Accepted));
    }

    // The box stands centred over its parent's window, whatever its size, and
    // on the screen without a parent.
    void standsCentredOverItsParent_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("withParent");
        QTest::newRow("short text") << "Houve empate na contegem de pontos" << true;
        QTest::newRow("long text") << kPairWon << true;
        QTest::newRow("no parent") << "É necessário resolução minima de 800 x 600" << false;
    }

    void standsCentredOverItsParent() {
        QFETCH(QString, text);
        QFETCH(bool, withParent);

        // A borderless window, as the table is.
        QWidget table(nullptr, Qt::Window | Qt::FramelessWindowHint);
        table.setFixedSize(800, 600);
        table.move(37, 21);
        showAndWait(table);
        QWidget* inside = new QWidget(&table);  // the box looks past a child to its window
        GameMessageBox box(text, withParent ? inside : nullptr);
        showAndWait(box);

        const QRect over =
            withParent ? table.geometry() : QGuiApplication::primaryScreen()->geometry();
        const QPoint offCentre = box.geometry().center() - over.center();
        QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
                 qPrintable(QStringLiteral("%1 px off across, %2 px down")
                                .arg(offCentre.x())
                                .arg(offCentre.y())));
        if (withParent) QVERIFY(table.geometry().contains(box.geometry()));
    }
};

}  // namespace
}  // namespace lajota::dialogs

int runGameMessageBoxTests(int argc, char** argv) {
    lajota::dialogs::GameMessageBoxTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "game_message_box_test.moc"
