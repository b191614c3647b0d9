#include "ui/dialogs/preferences_window.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <optional>

#include "tests/dialogs/expect_settings.h"
#include "tests/dialogs/suites.h"
#include "ui/art/pictures.h"

namespace lajota::dialogs {
namespace {

using testing::expectSettings;

const std::array<std::string, 4> kShownNames{"Ana", "Oraldo", "Lirena", "Ceniro"};

// Values whose rules all differ from the defaults, to see that the window
// hands them back as they were.
SettingsValues currentValues() {
    SettingsValues values;
    values.TipoJogo = 2;
    values.TipoRegra = 2;
    values.TipoInicio = 3;
    values.PontosLimit = 150;
    values.SentidoHorario = false;
    values.FecharSoNoNatural = false;
    return values;
}

// `current` as "&OK" should hand it back with nothing edited: the names as
// shown on the table, everything else as it was.
SettingsValues untouchedChoice(const SettingsValues& current) {
    SettingsValues expected = current;
    expected.names = kShownNames;
    return expected;
}

template <typename T = QWidget>
T* control(QWidget& window, const QString& name) {
    auto* found = window.findChild<T*>(name);
    if (found == nullptr) qFatal("no control %s", qPrintable(name));
    return found;
}

void click(QWidget& window, const QString& name) {
    QTest::mouseClick(control(window, name), Qt::LeftButton);
}

QLineEdit* nameBox(QWidget& window, int seat) {
    return control<QLineEdit>(window, QStringLiteral("Text1_%1").arg(seat));
}

void showAndWait(QWidget& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

class PreferencesWindowTest : public QObject {
    Q_OBJECT

private slots:
    void scrollBarRunsOppositeToTheSpeed_data() {
        QTest::addColumn<int>("veloc");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("velocAfter");

        QTest::newRow("15 in the middle, to the far right")
            << 15 << int(QAbstractSlider::SliderToMaximum) << 15 << 5;
        QTest::newRow("15, one arrow left")
            << 15 << int(QAbstractSlider::SliderSingleStepSub) << 15 << 20;
        QTest::newRow("10, one arrow right")
            << 10 << int(QAbstractSlider::SliderSingleStepAdd) << 20 << 5;
        QTest::newRow("25 at the left end stays")
            << 25 << int(QAbstractSlider::SliderSingleStepSub) << 5 << 25;
        QTest::newRow("5 at the right end stays")
            << 5 << int(QAbstractSlider::SliderPageStepAdd) << 25 << 5;
        QTest::newRow("20, to the far left")
            << 20 << int(QAbstractSlider::SliderToMinimum) << 10 << 25;
    }

    void scrollBarRunsOppositeToTheSpeed() {
        QFETCH(int, veloc);
        QFETCH(int, action);
        QFETCH(int, position);
        QFETCH(int, velocAfter);

        SettingsValues values = currentValues();
        values.Veloc = veloc;
        PreferencesWindow window(values, kShownNames);
        auto* bar = control<QScrollBar>(window, "HScroll1");
        QCOMPARE(bar->value(), position);

        bar->triggerAction(static_cast<QAbstractSlider::SliderAction>(action));
        QVERIFY(!window.chosen().has_value());
        click(window, "Command1");
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QCOMPARE(values.Veloc, veloc);
        const std::optional<SettingsValues> chosen = window.chosen();
        QVERIFY(chosen.has_value());
        SettingsValues expected = untouchedChoice(values);
        expected.Veloc = velocAfter;
        expectSettings(*chosen, expected);
    }

    void okChoosesTheTypedNamesAndSound() {
        SettingsValues values = currentValues();  // stored names "", Oraldo, Lirena, Ceniro
        values.TocarSom = true;
        const SettingsValues before = values;
        PreferencesWindow window(values, kShownNames);
        showAndWait(window);

        // The boxes start from the names on the table.
        for (int seat = 0; seat < 4; ++seat)
            QCOMPARE(nameBox(window, seat)->text().toStdString(), kShownNames[seat]);

        // The human's name holds 12 characters, the others 10.
        nameBox(window, 0)->clear();
        QTest::keyClicks(nameBox(window, 0), QStringLiteral("Bartolomeu Dias"));
        nameBox(window, 2)->clear();
        nameBox(window, 3)->end(false);
        QTest::keyClicks(nameBox(window, 3), QStringLiteral(" Junior"));
        click(window, "Check1");
        click(window, "CheckDestacar");
        click(window, "OptionNivel_3");
        click(window, "CheckRapido");
        click(window, "CheckUltima");
        click(window, "CheckPassar");
        click(window, "CheckDesfazer");
        QVERIFY(!window.chosen().has_value());

        click(window, "Command1");
        const std::optional<SettingsValues> chosen = window.chosen();
        QVERIFY(chosen.has_value());
        // The names as typed, the sound as switched; the speed, the style and the
        // rules as they were.
        SettingsValues expected = before;
        expected.names = {"Bartolomeu D", "Oraldo", "", "Ceniro Jun"};
        expected.TocarSom = false;
        expected.DestacarPecas = true;
        expected.NivelComputador = 3;
        expected.JogoRapido = true;
        expected.MarcarUltimaPeca = false;
        expected.PassarAutomaticamente = true;
        expected.PermitirDesfazer = true;
        expectSettings(*chosen, expected);
        // Names alone do not change the tiles.
        QVERIFY(!window.styleChanged());
        // The values given stay as they were.
        expectSettings(values, before);
    }

    void styleChangeIsReportedOnlyWhenItChanged_data() {
        QTest::addColumn<int>("pedrax");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("pedraxAfter");
        QTest::addColumn<bool>("changed");

        QTest::newRow("ivory kept") << 0 << QStringList{} << 0 << false;
        QTest::newRow("ivory clicked again") << 0 << QStringList{"Option1_0"} << 0 << false;
        QTest::newRow("ivory to colourful") << 0 << QStringList{"Option1_1"} << 1 << true;
        QTest::newRow("colourful to ivory") << 1 << QStringList{"Option1_0"} << 0 << true;
        QTest::newRow("there and back") << 1 << QStringList{"Option1_0", "Option1_1"} << 1 << false;
    }

    void styleChangeIsReportedOnlyWhenItChanged() {
        QFETCH(int, pedrax);
        QFETCH(QStringList, clicks);
        QFETCH(int, pedraxAfter);
        QFETCH(bool, changed);

        SettingsValues values = currentValues();
        values.Pedrax = pedrax;
        PreferencesWindow window(values, kShownNames);
        showAndWait(window);
        auto* sample = control<QLabel>(window, "Image2");
        const auto expectSample = [&](int shown) {
            QCOMPARE(sample->pixmap().toImage(),
                     art::styleSample(shown, window.devicePixelRatioF()).toImage());
        };

        QVERIFY(
            control<QRadioButton>(window, QStringLiteral("Option1_%1").arg(pedrax))->isChecked());
        expectSample(pedrax);
        for (const QString& option : clicks) {
            click(window, option);
            expectSample(option.back().digitValue());
            QCOMPARE(window.focusWidget(), control(window, "Picture1"));
        }

        QVERIFY(!window.styleChanged());
        click(window, "Command1");
        QCOMPARE(window.styleChanged(), changed);
        const std::optional<SettingsValues> chosen = window.chosen();
        QVERIFY(chosen.has_value());
        SettingsValues expected = untouchedChoice(values);
        expected.Pedrax = pedraxAfter;
        expectSettings(*chosen, expected);
        QCOMPARE(values.Pedrax, pedrax);
    }

    // Every caption shows its whole text inside its own area and its frame; the
    // two speed captions stay under the scroll bar.
    // The frames added for the table and the computer players go below the
    // window's three frames of old, which keep their places; "&OK" and
    // "&Cancelar" stand at the bottom, below every frame.
    void addedFramesGoBelowTheFirstControlsAndTheButtonsAtTheBottom() {
        PreferencesWindow window(currentValues(), kShownNames);
        showAndWait(window);
        QCOMPARE(control(window, "Frame3")->geometry(), QRect(6, 6, 281, 87));
        QCOMPARE(control(window, "Frame2")->geometry(), QRect(5, 97, 281, 121));
        const QRect speed = control(window, "Frame1")->geometry();
        QCOMPARE(speed, QRect(6, 224, 280, 69));
        const QRect table = control(window, "FrameMesa")->geometry();
        const QRect level = control(window, "FrameComputador")->geometry();
        QVERIFY(table.top() > speed.bottom());
        QVERIFY(level.top() > table.bottom());
        for (int level = 1; level <= 3; ++level) {
            QVERIFY(control(window, QStringLiteral("OptionNivel_%1").arg(level))->isVisible());
        }
        const QRect ok = control(window, "Command1")->geometry();
        const QRect cancel = control(window, "Command2")->geometry();
        for (const QRect& button : {ok, cancel}) {
            QVERIFY(button.top() > level.bottom());
            QVERIFY(window.rect().contains(button));
        }
        QVERIFY(cancel.right() < ok.left());
        QCOMPARE(ok.top(), cancel.top());
        QVERIFY(window.height() - ok.bottom() < 15);
    }

    // "Tocar som" is one of the table's options, drawn as the others: in their
    // frame, in their column, one row each, as wide as its caption.
    void everyCheckBoxIsDrawnAlike() {
        PreferencesWindow window(currentValues(), kShownNames);
        showAndWait(window);
        QWidget* frame = control(window, "FrameMesa");
        const QStringList names = {"Check1",      "CheckDestacar", "CheckRapido",
                                   "CheckUltima", "CheckPassar",   "CheckDesfazer"};
        QList<QRect> rows;
        for (const QString& name : names) {
            auto* box = control<QCheckBox>(window, name);
            QCOMPARE(box->parentWidget(), frame);
            QVERIFY(frame->rect().contains(box->geometry()));
            QCOMPARE(box->width(), box->sizeHint().width());
            rows << box->geometry();
        }
        for (qsizetype i = 1; i < rows.size(); ++i) {
            QCOMPARE(rows[i].left(), rows[0].left());
            QCOMPARE(rows[i].height(), rows[0].height());
            QCOMPARE(rows[i].top() - rows[i - 1].top(), rows[1].top() - rows[0].top());
            QVERIFY(rows[i].top() > rows[i - 1].bottom());
        }
    }

    void captionsShowTheirWholeText_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("underTheBar");

        QTest::newRow("slow end") << "Label2"
                                  << "Mais lento" << true;
        QTest::newRow("fast end") << "Label3"
                                  << "Mais rápido" << true;
        QTest::newRow("own name") << "Label1_0"
                                  << "Seu nome:" << false;
        QTest::newRow("first computer") << "Label1_1"
                                        << "CPU 1:" << false;
        QTest::newRow("third computer") << "Label1_3"
                                        << "CPU 3:" << false;
    }

    void captionsShowTheirWholeText() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, underTheBar);

        const SettingsValues values;
        PreferencesWindow window(values, kShownNames);
        showAndWait(window);
        auto* caption = control<QLabel>(window, name);
        QCOMPARE(caption->text(), text);

        const QRect area = caption->contentsRect();
        const QRect shown =
            QFontMetrics(caption->font()).boundingRect(area, int(caption->alignment()), text);
        QVERIFY2(area.contains(shown), qPrintable(QStringLiteral("text %1 wide in an area %2 wide")
                                                      .arg(shown.width())
                                                      .arg(area.width())));
        QVERIFY(caption->parentWidget()->rect().contains(caption->geometry()));
        if (underTheBar) {
            const QRect bar = control(window, "HScroll1")->geometry();
            QVERIFY(caption->geometry().left() >= bar.left());
            QVERIFY(caption->geometry().right() <= bar.right());
        }
    }

    // Every way of closing the window but "&OK" chooses nothing, also when the
    // window was confirmed earlier and opened again.
    void cancelChoosesNothing_data() {
        QTest::addColumn<QString>("closing");
        QTest::addColumn<bool>("confirmedBefore");

        QTest::newRow("&Cancelar") << "cancel" << false;
        QTest::newRow("Escape") << "escape" << false;
        QTest::newRow("close box") << "close" << false;
        QTest::newRow("&Cancelar after an earlier &OK") << "cancel" << true;
    }

    void cancelChoosesNothing() {
        QFETCH(QString, closing);
        QFETCH(bool, confirmedBefore);

        const SettingsValues values = currentValues();
        const SettingsValues before = values;
        PreferencesWindow window(values, kShownNames);
        showAndWait(window);
        if (confirmedBefore) {
            click(window, "Option1_1");
            click(window, "Command1");
            QVERIFY(window.chosen().has_value());
            QVERIFY(window.styleChanged());
            showAndWait(window);
        }

        nameBox(window, 0)->setText(QStringLiteral("Outro"));
        nameBox(window, 1)->clear();
        click(window, "Option1_1");
        control<QScrollBar>(window, "HScroll1")->triggerAction(QAbstractSlider::SliderToMaximum);
        click(window, "Check1");
        click(window, "CheckDestacar");
        click(window, "OptionNivel_1");
        click(window, "CheckRapido");
        if (closing == "cancel")
            click(window, "Command2");
        else if (closing == "escape")
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            QVERIFY(window.close());

        QCOMPARE(window.result(), int(QDialog::Rejected));
        QVERIFY(!window.isVisible());
        QVERIFY(!window.chosen().has_value());
        QVERIFY(!window.styleChanged());
        expectSettings(values, before);
    }
};

}  // namespace
}  // namespace lajota::dialogs

int runPreferencesWindowTests(int argc, char** argv) {
    lajota::dialogs::PreferencesWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "preferences_window_test.moc"
