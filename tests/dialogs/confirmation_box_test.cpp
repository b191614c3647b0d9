#include "ui/dialogs/confirmation_box.h"

#include <QLabel>
#include <QScreen>
#include <QTest>

#include "tests/dialogs/suites.h"

namespace lajota::dialogs {
namespace {

template <typename T = QWidget>
T* control(QWidget& window, const QString& name) {
    auto* found = window.findChild<T*>(name);
    if (found == nullptr) qFatal("no control %s", qPrintable(name));
    return found;
}

const QString kQuestion = QStringLiteral("Zerar as estatísticas de Ana?");

class ConfirmationBoxTest : public QObject {
    Q_OBJECT

private slots:
    // The question shows as given, as plain text, each line break of any form
    // starting a line, inside the box.
    void showsTheQuestion_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shown");

        QTest::newRow("one line") << kQuestion << kQuestion;
        QTest::newRow("CR LF pairs") << "Zerar?\r\n\r\nNão pode ser desfeito"
                                     << "Zerar?\n\nNão pode ser desfeito";
        QTest::newRow("lone CR and LF") << "a\rb\nc"
                                        << "a\nb\nc";
        QTest::newRow("markup stays literal") << "Zerar <b>Ana</b> &amp; cia?"
                                              << "Zerar <b>Ana</b> &amp; cia?";
    }

    void showsTheQuestion() {
        QFETCH(QString, given);
        QFETCH(QString, shown);

        ConfirmationBox box(given);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.windowTitle(), QStringLiteral("Lajota"));
        QVERIFY(box.isModal());
        QCOMPARE(box.question(), shown);
        auto* text = control<QLabel>(box, "questionText");
        QCOMPARE(text->text(), shown);
        QCOMPARE(text->textFormat(), Qt::PlainText);
        QVERIFY(box.rect().contains(text->geometry()));
        // The two commands, side by side under the question, inside the box.
        auto* yes = qobject_cast<QLabel*>(box.yesCommand());
        auto* no = qobject_cast<QLabel*>(box.noCommand());
        QVERIFY(yes != nullptr && no != nullptr);
        QCOMPARE(yes->text(), QStringLiteral("Sim"));
        QCOMPARE(no->text(), QStringLiteral("Não"));
        QVERIFY(yes->geometry().right() < no->geometry().left());
        QVERIFY(yes->y() > text->geometry().bottom());
        QVERIFY(box.rect().contains(no->geometry()));
    }

    // "Sim" or its shadow accepts; "Não" or its shadow rejects; the hand shows
    // over all four; the question itself does nothing.
    void clicks_data() {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("result");

        QTest::newRow("Sim") << "yesCommand" << true << int(QDialog::Accepted);
        QTest::newRow("its shadow") << "yesShadow" << true << int(QDialog::Accepted);
        QTest::newRow("Não") << "noCommand" << true << int(QDialog::Rejected);
        QTest::newRow("its shadow too") << "noShadow" << true << int(QDialog::Rejected);
        QTest::newRow("the question") << "questionText" << false << int(QDialog::Rejected);
    }

    void clicks() {
        QFETCH(QString, clicked);
        QFETCH(bool, closes);
        QFETCH(int, result);

        ConfirmationBox box(kQuestion);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        for (const char* command : {"yesCommand", "yesShadow", "noCommand", "noShadow"})
            QCOMPARE(control(box, command)->cursor().shape(), Qt::BitmapCursor);
        QTest::mouseClick(control(box, clicked), Qt::LeftButton);
        QCOMPARE(box.isVisible(), !closes);
        if (closes) QCOMPARE(box.result(), result);
    }

    // S answers "Sim"; N, Escape and Enter answer "Não"; other keys do nothing.
    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("result");

        QTest::newRow("S") << int(Qt::Key_S) << true << int(QDialog::Accepted);
        QTest::newRow("N") << int(Qt::Key_N) << true << int(QDialog::Rejected);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << true << int(QDialog::Rejected);
        QTest::newRow("Return") << int(Qt::Key_Return) << true << int(QDialog::Rejected);
        QTest::newRow("Enter") << int(Qt::Key_Enter) << true << int(QDialog::Rejected);
        QTest::newRow("Space") << int(Qt::Key_Space) << false << 0;
        QTest::newRow("another letter") << int(Qt::Key_Y) << false << 0;
    }

    void keys() {
        QFETCH(int, key);
        QFETCH(bool, closes);
        QFETCH(int, result);

        ConfirmationBox box(kQuestion);
        box.open();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QTest::keyClick(box.windowHandle(), Qt::Key(key));
        QCOMPARE(box.isVisible(), !closes);
        if (closes) QCOMPARE(box.result(), result);
    }

    // The box stands centred over its parent's window, and on the screen
    // without a parent.
    void standsCentredOverItsParent_data() {
        QTest::addColumn<bool>("withParent");
        QTest::newRow("over the parent's window") << true;
        QTest::newRow("no parent") << false;
    }

    void standsCentredOverItsParent() {
        QFETCH(bool, withParent);

        QWidget table(nullptr, Qt::Window | Qt::FramelessWindowHint);
        table.setFixedSize(800, 600);
        table.move(41, 17);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        auto* inside = new QWidget(&table);
        ConfirmationBox box(kQuestion, withParent ? inside : nullptr);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QRect over =
            withParent ? table.geometry() : QGuiApplication::primaryScreen()->geometry();
        const QPoint offCentre = box.geometry().center() - over.center();
        QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
                 qPrintable(QStringLiteral("%1 px off across, %2 px down")
                                .arg(offCentre.x())
                                .arg(offCentre.y())));
    }
};

}  // namespace
}  // namespace lajota::dialogs

int runConfirmationBoxTests(int argc, char** argv) {
    lajota::dialogs::ConfirmationBoxTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "confirmation_box_test.moc"
