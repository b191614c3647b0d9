#include "ui/dialogs/end_of_match_window.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <utility>
#include <vector>

#include "tests/dialogs/suites.h"
#include "ui/art/pictures.h"

Q_DECLARE_METATYPE(lajota::EndOfMatchText)

namespace lajota::dialogs {
namespace {

using Ranking = std::vector<std::pair<std::string, int>>;

QLabel* label(QWidget& window, const QString& name) {
    auto* found = window.findChild<QLabel*>(name);
    if (found == nullptr) qFatal("no label %s", qPrintable(name));
    return found;
}

// Where a label's text is drawn, in the window's coordinates.
QRect shownText(const QLabel* label) {
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return QFontMetrics(label->font())
        .boundingRect(label->contentsRect(), flags, label->text())
        .translated(label->pos());
}

EndOfMatchText result(int winner, const std::string& line, Ranking ranking) {
    EndOfMatchText match;
    match.winner = winner;
    match.line = line;
    match.ranking = std::move(ranking);
    return match;
}

class EndOfMatchWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheWinnerLineAndTheRanking_data() {
        QTest::addColumn<EndOfMatchText>("match");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("points");

        // Equal scores come in seat order, as the game ranks them.
        QTest::newRow("individual, two seats level")
            << result(2, "O vencedor foi Lirena com 10 pts",
                      {{"Lirena", 10}, {"Ana", 6}, {"Ceniro", 6}, {"Oraldo", 0}})
            << QStringList{"Lirena", "Ana", "Ceniro", "Oraldo"}
            << QStringList{"10 pts", "6 pts", "6 pts", "0 pts"};
        QTest::newRow("pairs, the winning pair first")
            << result(1, "Vitória de Oraldo e Ceniro com 150 pts",
                      {{"Oraldo", 150}, {"Ceniro", 150}, {"Ana", 100}, {"Lirena", 100}})
            << QStringList{"Oraldo", "Ceniro", "Ana", "Lirena"}
            << QStringList{"150 pts", "150 pts", "100 pts", "100 pts"};
        QTest::newRow("names stay plain text")
            << result(0, "O vencedor foi <b>Ana</b> com 4 pts",
                      {{"<b>Ana</b>", 4}, {"&Oraldo", 3}, {"", 1}, {"Ceniro", 1}})
            << QStringList{"<b>Ana</b>", "&Oraldo", "", "Ceniro"}
            << QStringList{"4 pts", "3 pts", "1 pts", "1 pts"};
    }

    void showsTheWinnerLineAndTheRanking() {
        QFETCH(EndOfMatchText, match);
        QFETCH(QStringList, names);
        QFETCH(QStringList, points);

        EndOfMatchWindow window(match);
        QCOMPARE(window.size(), QSize(384, 256));
        auto* line = label(window, "Label2");
        QCOMPARE(line->text().toStdString(), match.line);
        QCOMPARE(line->textFormat(), Qt::PlainText);
        for (int row = 0; row < 4; ++row) {
            auto* name = label(window, QStringLiteral("Label1_%1").arg(row));
            auto* score = label(window, QStringLiteral("Label4_%1").arg(row));
            auto* shadow = label(window, QStringLiteral("Label3_%1").arg(row));
            QCOMPARE(name->text(), names[row]);
            QCOMPARE(name->textFormat(), Qt::PlainText);
            QCOMPARE(score->text(), points[row]);
            QCOMPARE(shadow->text(), points[row]);
            // The shadow sits one pixel right and two below its points.
            QCOMPARE(shadow->pos(), score->pos() + QPoint(1, 2));
            // Rows go down the window.
            if (row > 0) {
                QVERIFY(name->y() > label(window, QStringLiteral("Label1_%1").arg(row - 1))->y());
            }
        }
    }

    // Long names: the winner line stays inside the panel, as clear of its right
    // edge as of its left and above the ranking; the ranking shows every name
    // whole and clear of its points, all rows in one font, short of the trophy.
    void longNamesStayInsideThePanel_data() {
        QTest::addColumn<EndOfMatchText>("match");
        QTest::addColumn<bool>("lineAtFullSize");
        QTest::addColumn<bool>("rankingAtFullSize");

        QTest::newRow("pairs, two 12-character names")
            << result(
                   1, "Vitória de ABCDEFGHIJKL e MNOPQRSTUVWX com 111 pts",
                   {{"ABCDEFGHIJKL", 111}, {"MNOPQRSTUVWX", 111}, {"Oraldo", 20}, {"Ceniro", 20}})
            << false << true;
        QTest::newRow("pairs, short names")
            << result(1, "Vitória de Oraldo e Ceniro com 111 pts",
                      {{"Oraldo", 111}, {"Ceniro", 111}, {"Ana", 20}, {"Lirena", 20}})
            << false << true;
        QTest::newRow("individual, 12-character name")
            << result(0, "O vencedor foi ABCDEFGHIJKL com 100 pts",
                      {{"ABCDEFGHIJKL", 100}, {"Oraldo", 80}, {"Lirena", 8}, {"Ceniro", 0}})
            << false << true;
        QTest::newRow("individual, short name")
            << result(2, "O vencedor foi Lirena com 10 pts",
                      {{"Lirena", 10}, {"Ana", 6}, {"Ceniro", 6}, {"Oraldo", 0}})
            << true << true;
        QTest::newRow("pairs, the widest letters")
            << result(3, "Vitória de WWWWWWWWWWWW e MMMMMMMMMMMM com 250 pts",
                      {{"WWWWWWWWWWWW", 250}, {"MMMMMMMMMMMM", 250}, {"Ana", 200}, {"Ceniro", 200}})
            << false << false;
    }

    void longNamesStayInsideThePanel() {
        QFETCH(EndOfMatchText, match);
        QFETCH(bool, lineAtFullSize);
        QFETCH(bool, rankingAtFullSize);

        EndOfMatchWindow window(match);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect panel = art::endOfMatchPanel().toAlignedRect();
        const QRectF trophy = art::endOfMatchTrophy();

        auto* line = label(window, "Label2");
        const QRect lineText = shownText(line);
        QVERIFY2(panel.contains(lineText),
                 qPrintable(
                     QStringLiteral("line at %1..%2").arg(lineText.left()).arg(lineText.right())));
        QVERIFY(panel.right() - lineText.right() >= lineText.left() - panel.left());
        QVERIFY(lineText.bottom() < shownText(label(window, "Label1_0")).top());
        if (lineAtFullSize) QCOMPARE(line->font().pointSizeF(), 14.25);

        const QFont rankingFont = label(window, "Label1_0")->font();
        if (rankingAtFullSize) QCOMPARE(rankingFont.pointSizeF(), 12.0);
        for (int row = 0; row < 4; ++row) {
            auto* name = label(window, QStringLiteral("Label1_%1").arg(row));
            auto* score = label(window, QStringLiteral("Label4_%1").arg(row));
            auto* shadow = label(window, QStringLiteral("Label3_%1").arg(row));
            QCOMPARE(name->font(), rankingFont);
            QCOMPARE(score->font(), rankingFont);
            QCOMPARE(shadow->font(), rankingFont);
            const QRect nameText = shownText(name);
            const QRect scoreText = shownText(score);
            QVERIFY(name->geometry().contains(nameText));
            QVERIFY(nameText.right() < scoreText.left());
            QVERIFY(panel.contains(nameText));
            QVERIFY(panel.contains(shownText(shadow)));
            QVERIFY(shownText(shadow).right() < trophy.left());
        }
    }

    // The window shows its background where no label covers it: the title
    // strip's corner, the felt panel's edge, the trophy's plinth.
    void paintsItsBackground() {
        EndOfMatchWindow window(result(0, "O vencedor foi Ana com 4 pts", {{"Ana", 4}}));
        const QImage shown = window.grab().toImage();
        const QImage background = art::endOfMatchBackground(window.devicePixelRatioF()).toImage();
        const qreal dpr = background.devicePixelRatio();
        for (const QPoint at : {QPoint(5, 5), QPoint(14, 60), QPoint(300, 190)}) {
            const QPoint pixel(qRound(at.x() * dpr), qRound(at.y() * dpr));
            QCOMPARE(background.pixelColor(pixel).alpha(), 255);
            QCOMPARE(shown.pixelColor(pixel).rgb(), background.pixelColor(pixel).rgb());
        }
    }

    void clickOnOkOrItsShadowCloses_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("OK") << "Lbcaption_2";
        QTest::newRow("shadow") << "Lbcaption_3";
    }

    void clickOnOkOrItsShadowCloses() {
        QFETCH(QString, caption);
        EndOfMatchWindow window(result(0, "O vencedor foi Ana com 4 pts", {{"Ana", 4}}));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* ok = label(window, caption);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->cursor().shape(), Qt::BitmapCursor);

        // A click elsewhere does not close it.
        QTest::mouseClick(label(window, "Label1_0"), Qt::LeftButton);
        QVERIFY(window.isVisible());
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }

    void dragOnTheTopStripMovesTheWindow_data() {
        QTest::addColumn<int>("pressY");
        QTest::addColumn<bool>("moves");
        QTest::newRow("top strip") << 10 << true;
        QTest::newRow("bottom of the strip") << EndOfMatchWindow::dragStripHeight() - 1 << true;
        QTest::newRow("below the strip") << EndOfMatchWindow::dragStripHeight() + 1 << false;
    }

    void dragOnTheTopStripMovesTheWindow() {
        QFETCH(int, pressY);
        QFETCH(bool, moves);
        EndOfMatchWindow window(result(0, "O vencedor foi Ana com 4 pts", {{"Ana", 4}}));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint start = window.pos();
        const QPoint press(300, pressY);
        const QPoint delta(-40, 25);

        QTest::mousePress(&window, Qt::LeftButton, {}, press);
        QTest::mouseMove(&window, press + delta);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, press + delta);
        QCOMPARE(window.pos(), moves ? start + delta : start);
        QVERIFY(window.isVisible());
    }
};

}  // namespace
}  // namespace lajota::dialogs

int runEndOfMatchWindowTests(int argc, char** argv) {
    lajota::dialogs::EndOfMatchWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "end_of_match_window_test.moc"
