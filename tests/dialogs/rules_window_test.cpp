#include "ui/dialogs/rules_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <optional>

#include "tests/dialogs/expect_settings.h"
#include "tests/dialogs/suites.h"

namespace lajota::dialogs {
namespace {

using testing::expectSettings;

template <typename T = QWidget>
T* control(QWidget& window, const char* name) {
    auto* found = window.findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr) qFatal("no control %s", name);
    return found;
}

void click(QWidget& window, const char* name) {
    QTest::mouseClick(control(window, name), Qt::LeftButton);
}

QString text(QWidget& window, const char* name) {
    return control<QLineEdit>(window, name)->text();
}

bool checked(QWidget& window, const char* name) {
    return control<QAbstractButton>(window, name)->isChecked();
}

// The rule groups: their captions, limit box and arrows.
constexpr const char* kRule1Group[] = {"Label4", "Command3_0", "Text2", "Command3_1", "Label5"};
constexpr const char* kRule2Group[] = {"Label3", "Command4_0", "Text3", "Command4_1", "Label6"};

void expectGroupShown(QWidget& window, int rule) {
    for (const char* name : kRule1Group)
        QVERIFY2(control(window, name)->isVisible() == (rule == 1), name);
    for (const char* name : kRule2Group)
        QVERIFY2(control(window, name)->isVisible() == (rule == 2), name);
}

struct RuleSettings {
    int TipoJogo, TipoRegra, TipoInicio, PontosLimit;
    bool SentidoHorario, FecharSoNoNatural;
};

// `values` with the rules replaced by `rules`.
SettingsValues withRules(SettingsValues values, const RuleSettings& rules) {
    values.TipoJogo = rules.TipoJogo;
    values.TipoRegra = rules.TipoRegra;
    values.TipoInicio = rules.TipoInicio;
    values.PontosLimit = rules.PontosLimit;
    values.SentidoHorario = rules.SentidoHorario;
    values.FecharSoNoNatural = rules.FecharSoNoNatural;
    return values;
}

// Values whose preferences all differ from the defaults, to see that the window
// hands them back as they were.
SettingsValues currentValues() {
    SettingsValues values;
    values.Veloc = 8;
    values.Pedrax = 1;
    values.TocarSom = false;
    values.names = {"Ana", "Bia", "Caio", "Duda"};
    return values;
}

void showAndWait(QWidget& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

class RulesWindowTest : public QObject {
    Q_OBJECT

private slots:
    void limitArrowsKeepTheirBounds_data() {
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("shownBefore");
        QTest::addColumn<QString>("shownAfter");

        QTest::newRow("rule 1 raise stops at 10") << 1 << 9 << "Command3_1" << 2 << "9"
                                                  << "10";
        QTest::newRow("rule 1 raise at 10") << 1 << 10 << "Command3_1" << 1 << "10"
                                            << "10";
        QTest::newRow("rule 1 lower stops at 4") << 1 << 6 << "Command3_0" << 3 << "6"
                                                 << "4";
        QTest::newRow("rule 1 lower at 4") << 1 << 4 << "Command3_0" << 1 << "4"
                                           << "4";
        QTest::newRow("rule 1 with a rule 2 limit starts at 4")
            << 1 << 100 << "Command3_1" << 1 << "4"
            << "5";
        QTest::newRow("rule 2 raise stops at 250") << 2 << 200 << "Command4_1" << 2 << "200"
                                                   << "250";
        QTest::newRow("rule 2 raise at 250") << 2 << 250 << "Command4_1" << 1 << "250"
                                             << "250";
        QTest::newRow("rule 2 lower stops at 50") << 2 << 150 << "Command4_0" << 3 << "150"
                                                  << "50";
        QTest::newRow("rule 2 with a rule 1 limit starts at 100")
            << 2 << 7 << "Command4_0" << 1 << "100"
            << "50";
    }

    void limitArrowsKeepTheirBounds() {
        QFETCH(int, rule);
        QFETCH(int, limit);
        QFETCH(QString, arrow);
        QFETCH(int, clicks);
        QFETCH(QString, shownBefore);
        QFETCH(QString, shownAfter);

        SettingsValues values = currentValues();
        values.TipoRegra = rule;
        values.PontosLimit = limit;
        RulesWindow window(values);
        showAndWait(window);
        expectGroupShown(window, rule);
        const char* box = rule == 1 ? "Text2" : "Text3";
        QCOMPARE(text(window, box), shownBefore);

        auto* ok = control(window, "Command1");
        for (int i = 0; i < clicks; ++i) {
            ok->setFocus();
            click(window, arrow.toLatin1().constData());
            QCOMPARE(window.focusWidget(), control(window, "Picture1"));
        }
        QCOMPARE(text(window, box), shownAfter);
        // Nothing is chosen before "&OK".
        QVERIFY(!window.chosen().has_value());

        click(window, "Command1");
        QCOMPARE(window.result(), int(QDialog::Accepted));
        SettingsValues expected = values;
        expected.PontosLimit = shownAfter.toInt();
        const std::optional<SettingsValues> chosen = window.chosen();
        QVERIFY(chosen.has_value());
        expectSettings(*chosen, expected);
        QCOMPARE(values.PontosLimit, limit);
    }

    void switchingRulesRefillsTheLimitsFromTheCurrentLimit() {
        SettingsValues values = currentValues();
        values.TipoRegra = 1;
        values.PontosLimit = 7;
        RulesWindow window(values);
        showAndWait(window);

        QCOMPARE(text(window, "Text2"), QString("7"));
        click(window, "Command3_1");
        click(window, "Command3_1");
        QCOMPARE(text(window, "Text2"), QString("9"));

        click(window, "Option2_2");
        expectGroupShown(window, 2);
        QCOMPARE(text(window, "Text3"), QString("100"));
        click(window, "Command4_1");
        QCOMPARE(text(window, "Text3"), QString("150"));

        // The rule 1 captions select rule 1, the rule 2 caption rule 2.
        for (const char* caption : {"Label1_0", "Label1_1", "Label1_2"}) {
            click(window, "Option2_2");
            click(window, caption);
            QVERIFY2(checked(window, "Option2_1"), caption);
            expectGroupShown(window, 1);
            QCOMPARE(text(window, "Text2"), QString("7"));
        }
        click(window, "Label2");
        QVERIFY(checked(window, "Option2_2"));
        QCOMPARE(text(window, "Text3"), QString("100"));

        click(window, "Command1");
        const std::optional<SettingsValues> chosen = window.chosen();
        QVERIFY(chosen.has_value());
        expectSettings(*chosen, withRules(values, {1, 2, 1, 100, true, true}));
    }

    void optionsShowTheValuesAndOkKeepsThem_data() {
        QTest::addColumn<int>("TipoJogo");
        QTest::addColumn<int>("TipoRegra");
        QTest::addColumn<int>("TipoInicio");
        QTest::addColumn<int>("PontosLimit");
        QTest::addColumn<bool>("SentidoHorario");
        QTest::addColumn<bool>("FecharSoNoNatural");

        QTest::newRow("defaults") << 1 << 1 << 1 << 4 << true << true;
        QTest::newRow("anticlockwise") << 1 << 1 << 1 << 4 << false << true;
        QTest::newRow("pairs, pips, rotation, any close") << 2 << 2 << 3 << 250 << false << false;
        QTest::newRow("6:6 always opens") << 1 << 2 << 2 << 50 << true << false;
        QTest::newRow("pairs, rule 1 top limit") << 2 << 1 << 1 << 10 << true << false;
    }

    void optionsShowTheValuesAndOkKeepsThem() {
        QFETCH(int, TipoJogo);
        QFETCH(int, TipoRegra);
        QFETCH(int, TipoInicio);
        QFETCH(int, PontosLimit);
        QFETCH(bool, SentidoHorario);
        QFETCH(bool, FecharSoNoNatural);
        const RuleSettings rules{TipoJogo,    TipoRegra,      TipoInicio,
                                 PontosLimit, SentidoHorario, FecharSoNoNatural};

        SettingsValues values = currentValues();
        values.TipoJogo = TipoJogo;
        values.TipoRegra = TipoRegra;
        values.TipoInicio = TipoInicio;
        values.PontosLimit = PontosLimit;
        values.SentidoHorario = SentidoHorario;
        values.FecharSoNoNatural = FecharSoNoNatural;
        RulesWindow window(values);
        showAndWait(window);

        // The option index is the value it stands for.
        for (int i = 1; i <= 2; ++i) {
            QCOMPARE(checked(window, qPrintable(QString("Option1_%1").arg(i))), i == TipoJogo);
            QCOMPARE(checked(window, qPrintable(QString("Option2_%1").arg(i))), i == TipoRegra);
        }
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(checked(window, qPrintable(QString("Option3_%1").arg(i))), i == TipoInicio);
        QCOMPARE(checked(window, "Option4_0"), SentidoHorario);
        QCOMPARE(checked(window, "Option4_1"), !SentidoHorario);
        QCOMPARE(checked(window, "Check1"), FecharSoNoNatural);
        expectGroupShown(window, TipoRegra);

        click(window, "Command1");
        // Exactly the values given.
        const std::optional<SettingsValues> chosen = window.chosen();
        QVERIFY(chosen.has_value());
        expectSettings(*chosen, withRules(currentValues(), rules));
    }

    void okChoosesEveryChange() {
        SettingsValues values = currentValues();
        RulesWindow window(values);
        showAndWait(window);

        click(window, "Option1_2");
        click(window, "Option2_2");
        click(window, "Command4_1");
        click(window, "Option3_3");
        click(window, "Option4_1");
        click(window, "Check1");
        click(window, "Command1");

        // The rules as chosen, the preferences and names as they were.
        const std::optional<SettingsValues> chosen = window.chosen();
        QVERIFY(chosen.has_value());
        expectSettings(*chosen, withRules(values, {2, 2, 3, 150, false, false}));
        expectSettings(values, currentValues());
    }

    // Every way of closing the window but "&OK" chooses nothing, also when the
    // window was confirmed earlier and opened again.
    void cancelChoosesNothing_data() {
        QTest::addColumn<QString>("closing");
        QTest::addColumn<bool>("confirmedBefore");
        QTest::newRow("&Cancelar") << "cancel" << false;
        QTest::newRow("Escape") << "escape" << false;
        QTest::newRow("close box") << "close" << false;
        QTest::newRow("Escape after an earlier &OK") << "escape" << true;
    }

    void cancelChoosesNothing() {
        QFETCH(QString, closing);
        QFETCH(bool, confirmedBefore);
        SettingsValues values = currentValues();
        values.PontosLimit = 6;
        const SettingsValues before = values;
        RulesWindow window(values);
        showAndWait(window);
        if (confirmedBefore) {
            click(window, "Command3_1");
            click(window, "Command1");
            QVERIFY(window.chosen().has_value());
            showAndWait(window);
        }

        click(window, "Option1_2");
        click(window, "Command3_1");
        click(window, "Option3_2");
        click(window, "Option4_1");
        click(window, "Check1");
        click(window, "Option2_2");
        if (closing == "cancel")
            click(window, "Command2");
        else if (closing == "escape")
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            QVERIFY(window.close());

        QCOMPARE(window.result(), int(QDialog::Rejected));
        QVERIFY(!window.isVisible());
        QVERIFY(!window.chosen().has_value());
        expectSettings(values, before);
    }
};

}  // namespace
}  // namespace lajota::dialogs

int runRulesWindowTests(int argc, char** argv) {
    lajota::dialogs::RulesWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "rules_window_test.moc"
