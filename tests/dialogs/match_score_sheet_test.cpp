#include "ui/dialogs/match_score_sheet.h"

#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include "tests/dialogs/suites.h"

Q_DECLARE_METATYPE(lajota::dialogs::HandResult)

namespace lajota::dialogs {
namespace {

QStringList shownRow(const QTableWidget* table, int row) {
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column)
        texts << table->item(row, column)->text();
    return texts;
}

class MatchScoreSheetTest : public QObject {
    Q_OBJECT

private slots:
    // Each kind of hand reads in the end-of-hand box's words, with who won it
    // and its points; a name stays as typed.
    void eachHandReadsAsItEnded_data() {
        QTest::addColumn<HandResult>("hand");
        QTest::addColumn<QStringList>("row");
        QTest::newRow("simple") << HandResult{"Oraldo", HandEnd::Simples, 1}
                                << QStringList{"1", "Oraldo", "Batida Simples", "1 pts"};
        QTest::newRow("double") << HandResult{"Ceniro", HandEnd::Carrocao, 2}
                                << QStringList{"1", "Ceniro", "Batida Carroção", "2 pts"};
        QTest::newRow("both ends") << HandResult{"Lirena", HandEnd::LaELo, 2}
                                   << QStringList{"1", "Lirena", "Batida Lá e Lô", "2 pts"};
        QTest::newRow("crossed") << HandResult{"<b>Zé</b>", HandEnd::Cruzada, 4}
                                 << QStringList{"1", "<b>Zé</b>", "Batida Cruzada", "4 pts"};
        QTest::newRow("count won by a pair")
            << HandResult{"Ana e Lirena", HandEnd::ClosedWon, 37}
            << QStringList{"1", "Ana e Lirena", "Jogo fechado", "37 pts"};
        QTest::newRow("count tied") << HandResult{"", HandEnd::ClosedTied, 0}
                                    << QStringList{"1", "—", "Jogo fechado: empate", "0 pts"};
    }
    void eachHandReadsAsItEnded() {
        QFETCH(HandResult, hand);
        QFETCH(QStringList, row);
        MatchScoreSheet sheet({hand});
        QCOMPARE(sheet.table()->rowCount(), 1);
        QCOMPARE(shownRow(sheet.table(), 0), row);
        QCOMPARE(sheet.windowTitle(), QStringLiteral("Placar da partida"));
        for (const QLabel* label : sheet.findChildren<QLabel*>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // The hands come in the order played, numbered; a long match scrolls, the
    // last hand in view, and the window stays its size.
    void handsComeInOrderAndALongMatchScrolls_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("one hand") << 1;
        QTest::newRow("a few") << 5;
        QTest::newRow("a long match") << 40;
    }
    void handsComeInOrderAndALongMatchScrolls() {
        QFETCH(int, count);
        HandResults hands;
        for (int i = 0; i < count; ++i)
            hands.push_back({"Seat " + std::to_string(i % 4), HandEnd::Simples, i});
        MatchScoreSheet sheet(hands);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        QCOMPARE(sheet.table()->rowCount(), count);
        for (int row = 0; row < count; ++row) {
            QCOMPARE(sheet.table()->item(row, 0)->text(), QString::number(row + 1));
            QCOMPARE(sheet.table()->item(row, 3)->text(), QStringLiteral("%1 pts").arg(row));
        }
        // Every column shows its whole text.
        for (int row = 0; row < count; ++row) {
            for (int column = 0; column < 4; ++column) {
                const QString text = sheet.table()->item(row, column)->text();
                QVERIFY2(QFontMetrics(sheet.table()->font()).horizontalAdvance(text) <
                             sheet.table()->columnWidth(column),
                         qPrintable(text));
            }
        }
        QVERIFY(sheet.height() < 600);
        const QRect lastRow = sheet.table()->visualItemRect(sheet.table()->item(count - 1, 0));
        QVERIFY(sheet.table()->viewport()->rect().contains(lastRow));
        QCOMPARE(sheet.table()->verticalScrollBar()->maximum() > 0, count > 12);
    }

    // A hand's outcome becomes its line: the seat that went out, the seat or
    // in pairs the pair that won the count, nobody on a tie.
    void aHandsOutcomeNamesWhoWonIt_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("seat");  // -1: none
        QTest::addColumn<bool>("pairs");
        QTest::addColumn<QString>("winner");
        QTest::newRow("went out, each for himself")
            << int(HandEnd::Cruzada) << 2 << false << "Lirena";
        QTest::newRow("went out in pairs") << int(HandEnd::LaELo) << 3 << true << "Ceniro";
        QTest::newRow("count won, each for himself")
            << int(HandEnd::ClosedWon) << 1 << false << "Oraldo";
        QTest::newRow("count won in pairs")
            << int(HandEnd::ClosedWon) << 1 << true << "Oraldo e Ceniro";
        QTest::newRow("count tied") << int(HandEnd::ClosedTied) << -1 << true << "";
    }
    void aHandsOutcomeNamesWhoWonIt() {
        QFETCH(int, kind);
        QFETCH(int, seat);
        QFETCH(bool, pairs);
        QFETCH(QString, winner);
        HandOutcome outcome;
        outcome.kind = HandEnd(kind);
        if (seat >= 0) outcome.seat = seat;
        outcome.points = 7;
        const SeatNames names{"Ana", "Oraldo", "Lirena", "Ceniro"};
        const HandResult result = handResultOf(outcome, names, pairs);
        QCOMPARE(QString::fromStdString(result.winner), winner);
        QCOMPARE(int(result.end), kind);
        QCOMPARE(result.points, 7);
    }

    void beforeTheFirstHandEndsItSaysSo() {
        MatchScoreSheet sheet({});
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        QVERIFY(!sheet.table()->isVisible());
        auto* notice = sheet.findChild<QLabel*>(QStringLiteral("emptyNotice"));
        QVERIFY(notice != nullptr);
        QVERIFY(notice->isVisible());
        QTest::mouseClick(sheet.okCommand(), Qt::LeftButton);
        QVERIFY(!sheet.isVisible());
        QCOMPARE(sheet.result(), int(QDialog::Accepted));
    }

    // Offered a review, the sheet selects the last hand that has one, greys
    // "Rever a mão" for a hand without, and opens the selected hand's review
    // by the command or a double click; without the offer there is no command.
    void theReviewOpensForTheSelectedHandThatHasOne() {
        const HandResults hands{{"Ana", HandEnd::Simples, 1},
                                {"Zé", HandEnd::Cruzada, 4},
                                {"Lirena", HandEnd::ClosedWon, 12}};
        std::vector<int> opened;
        ReviewOffer offer{{true, true, false},
                          [&opened](int hand, QWidget*) { opened.push_back(hand); }};
        MatchScoreSheet sheet(hands, nullptr, offer);
        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        QWidget* review = sheet.reviewCommand();
        QVERIFY(review != nullptr);
        QCOMPARE(sheet.table()->currentRow(), 1);
        QTest::mouseClick(review, Qt::LeftButton);
        sheet.table()->selectRow(2);
        QVERIFY(!review->isEnabled());
        QTest::mouseClick(review, Qt::LeftButton);
        sheet.table()->selectRow(0);
        QVERIFY(review->isEnabled());
        QTest::mouseClick(review, Qt::LeftButton);
        const QRect row0 = sheet.table()->visualItemRect(sheet.table()->item(0, 1));
        QTest::mouseClick(sheet.table()->viewport(), Qt::LeftButton, {}, row0.center());
        QTest::mouseDClick(sheet.table()->viewport(), Qt::LeftButton, {}, row0.center());
        QCOMPARE(opened, (std::vector<int>{1, 0, 0}));
        QVERIFY(sheet.isVisible());

        MatchScoreSheet plain(hands);
        QVERIFY(plain.reviewCommand() == nullptr);
    }
};

}  // namespace
}  // namespace lajota::dialogs

int runMatchScoreSheetTests(int argc, char** argv) {
    lajota::dialogs::MatchScoreSheetTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "match_score_sheet_test.moc"
