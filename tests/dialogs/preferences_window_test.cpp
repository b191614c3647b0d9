#include "ui/dialogs/preferences_window.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "settings/settings_table.h"
#include "tests/dialogs/suites.h"
#include "tests/dialogs/temporary_store.h"
#include "ui/art/pictures.h"

namespace lajota::dialogs {
namespace {

using testing::TemporaryStore;

const std::array<std::string, 4> kShownNames{"Ana", "Oraldo", "Lirena", "Ceniro"};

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

        TemporaryStore temporary;
        SettingsValues values;
        values.Veloc = veloc;
        PreferencesWindow window(values, kShownNames, temporary.store);
        auto* bar = control<QScrollBar>(window, "HScroll1");
        QCOMPARE(bar->value(), position);

        bar->triggerAction(static_cast<QAbstractSlider::SliderAction>(action));
        QCOMPARE(values.Veloc, veloc);
        click(window, "Command1");
        QCOMPARE(values.Veloc, velocAfter);
        QCOMPARE(temporary.stored(SettingsKey::Main, "Veloc"), std::to_string(velocAfter));
    }

    void okWritesNamesAndSoundAndReportsEveryName() {
        TemporaryStore temporary;
        SettingsValues values;  // stored names "", Oraldo, Lirena, Ceniro
        values.TocarSom = true;
        PreferencesWindow window(values, kShownNames, temporary.store);
        showAndWait(window);
        QSignalSpy names(&window, &PreferencesWindow::nameChanged);
        QSignalSpy style(&window, &PreferencesWindow::tileStyleChanged);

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
        QCOMPARE(names.count(), 0);
        QCOMPARE(values.names[0], std::string(""));

        click(window, "Command1");
        const std::array<std::string, 4> expected{"Bartolomeu D", "Oraldo", "", "Ceniro Jun"};
        QCOMPARE(values.names, expected);
        QCOMPARE(names.count(), 4);
        for (int seat = 0; seat < 4; ++seat) {
            QCOMPARE(names.at(seat).at(0).toInt(), seat);
            QCOMPARE(names.at(seat).at(1).toString().toStdString(), expected[seat]);
        }
        QCOMPARE(values.TocarSom, false);
        // Names alone do not change the tiles.
        QCOMPARE(style.count(), 0);
        QVERIFY(!window.styleChanged());

        QCOMPARE(temporary.stored(SettingsKey::Main, "jog"), expected[0]);
        QCOMPARE(temporary.stored(SettingsKey::Main, "cpu1"), expected[1]);
        QCOMPARE(temporary.stored(SettingsKey::Main, "cpu3"), expected[3]);
        QCOMPARE(temporary.stored(SettingsKey::Main, "TocarSom"), std::string("False"));
        QCOMPARE(temporary.stored(SettingsKey::Main, "Veloc"), std::string("15"));
        // The rules are not the preferences window's to save.
        QCOMPARE(temporary.stored(SettingsKey::Rules, "PontosLimit"), TemporaryStore::kAbsent);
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

        TemporaryStore temporary;
        SettingsValues values;
        values.Pedrax = pedrax;
        PreferencesWindow window(values, kShownNames, temporary.store);
        showAndWait(window);
        QSignalSpy style(&window, &PreferencesWindow::tileStyleChanged);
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

        click(window, "Command1");
        QCOMPARE(values.Pedrax, pedraxAfter);
        QCOMPARE(window.styleChanged(), changed);
        QCOMPARE(style.count(), changed ? 1 : 0);
        if (changed) QCOMPARE(style.at(0).at(0).toInt(), values.DeslocPintas());
        QCOMPARE(temporary.stored(SettingsKey::Main, "Pedrax"), std::to_string(pedraxAfter));
    }

    // Every caption shows its whole text inside its own area and its frame; the
    // two speed captions stay under the scroll bar.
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

        TemporaryStore temporary;
        SettingsValues values;
        PreferencesWindow window(values, kShownNames, temporary.store);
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

    void cancelLeavesMemoryAndStoreUntouched() {
        TemporaryStore temporary;
        SettingsValues values;
        PreferencesWindow window(values, kShownNames, temporary.store);
        showAndWait(window);
        QSignalSpy names(&window, &PreferencesWindow::nameChanged);
        QSignalSpy style(&window, &PreferencesWindow::tileStyleChanged);

        nameBox(window, 0)->setText(QStringLiteral("Outro"));
        nameBox(window, 1)->clear();
        click(window, "Option1_1");
        control<QScrollBar>(window, "HScroll1")->triggerAction(QAbstractSlider::SliderToMaximum);
        click(window, "Check1");
        click(window, "Command2");

        QCOMPARE(window.result(), int(QDialog::Rejected));
        const SettingsValues untouched;
        QCOMPARE(values.names, untouched.names);
        QCOMPARE(values.Pedrax, untouched.Pedrax);
        QCOMPARE(values.Veloc, untouched.Veloc);
        QCOMPARE(values.TocarSom, untouched.TocarSom);
        QCOMPARE(names.count(), 0);
        QCOMPARE(style.count(), 0);
        QVERIFY(!window.styleChanged());
        for (SettingId id : kPreferencesWrites) {
            const auto name = settingDef(id).name;
            QVERIFY2(temporary.stored(SettingsKey::Main, name) == TemporaryStore::kAbsent,
                     std::string(name).c_str());
        }
    }
};

}  // namespace
}  // namespace lajota::dialogs

int runPreferencesWindowTests(int argc, char** argv) {
    lajota::dialogs::PreferencesWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "preferences_window_test.moc"
