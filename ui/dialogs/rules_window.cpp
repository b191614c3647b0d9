#include "ui/dialogs/rules_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "settings/settings_table.h"
#include "ui/dialogs/centre_on_screen.h"
#include "ui/dialogs/clickable_label.h"
#include "ui/dialogs/table_theme.h"
#include "ui/dialogs/twips.h"
#include "ui/dialogs/wrapping_radio_button.h"

namespace lajota::dialogs {

namespace {

// The rule 1 limit box shows the current limit unless it is above rule 1's
// highest, the rule 2 box unless it is below rule 2's lowest; otherwise each
// box shows its rule's default limit.
const IntegerRange kRule1Limits = pontosLimitRange(1);
const IntegerRange kRule2Limits = pontosLimitRange(2);
const int kRule1Lowest = kRule1Limits.minimum;
const int kRule1Highest = kRule1Limits.maximum;
const int kRule2Lowest = kRule2Limits.minimum;
const int kRule2Highest = kRule2Limits.maximum;
const int kRule1Shown = defaultPontosLimit(1);
const int kRule2Shown = defaultPontosLimit(2);
// The captions before the limit arrows reach up to the "<" button, so that the
// whole caption fits in the font used.
constexpr int kCaptionWidth = 2835 - 375;

template <typename T>
T* place(T* widget, const char* name, const QRect& geometry) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(geometry);
    return widget;
}

QGroupBox* frame(const QString& title, const char* name, const QRect& geometry, QWidget* parent) {
    return place(new QGroupBox(title, parent), name, geometry);
}

QRadioButton* option(const QString& text, const char* name, const QRect& geometry,
                     QWidget* parent) {
    return place(new QRadioButton(text, parent), name, geometry);
}

QLabel* label(const QString& text, const char* name, const QRect& geometry, QWidget* parent) {
    auto* result = place(new QLabel(text, parent), name, geometry);
    result->setTextFormat(Qt::PlainText);
    return result;
}

QPushButton* button(const QString& text, const char* name, const QRect& geometry, QWidget* parent) {
    return place(new QPushButton(text, parent), name, geometry);
}

QLineEdit* limitBox(const char* name, const QRect& geometry, QWidget* parent) {
    auto* box = place(new QLineEdit(parent), name, geometry);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

}  // namespace

RulesWindow::RulesWindow(const SettingsValues& current, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_current(current),
      m_gameType(new QButtonGroup(this)),
      m_rule(new QButtonGroup(this)),
      m_start(new QButtonGroup(this)),
      m_direction(new QButtonGroup(this)),
      m_closeOnlyNatural(nullptr),
      m_limitRule1(nullptr),
      m_limitRule2(nullptr),
      m_focusSink(nullptr) {
    setWindowTitle(QCoreApplication::translate("RulesWindow", "Definição das Regras"));
    setModal(true);
    setFixedSize(twipsSize(9645, 3450));
    applyTableTheme(this);

    // Game type.
    auto* frame1 = frame(QCoreApplication::translate("RulesWindow", "Tipo de jogo"), "Frame1",
                         twipsRect(60, 30, 4800, 600), this);
    m_gameType->addButton(option(QCoreApplication::translate("RulesWindow", "Individual"),
                                 "Option1_1", twipsRect(105, 255, 1125, 195), frame1),
                          1);
    m_gameType->addButton(option(QCoreApplication::translate("RulesWindow", "Duplas"), "Option1_2",
                                 twipsRect(1485, 270, 1020, 195), frame1),
                          2);

    // Direction of play: index 0 clockwise, index 1 anticlockwise.
    auto* frame4 = frame(QCoreApplication::translate("RulesWindow", "Sentido do jogo:"), "Frame4",
                         twipsRect(4920, 30, 4665, 600), this);
    m_direction->addButton(option(QCoreApplication::translate("RulesWindow", "Sentido horário"),
                                  "Option4_0", twipsRect(135, 240, 1545, 240), frame4),
                           0);
    m_direction->addButton(option(QCoreApplication::translate("RulesWindow", "Anti-horário"),
                                  "Option4_1", twipsRect(1965, 255, 1350, 255), frame4),
                           1);

    // Scoring rule, with the points limit of each rule.
    auto* frame2 = frame(QCoreApplication::translate("RulesWindow", "Escolha a regra desejada:"),
                         "Frame2", twipsRect(60, 660, 4800, 2745), this);
    auto* rule1 = option(QString(), "Option2_1", twipsRect(150, 300, 225, 240), frame2);
    m_rule->addButton(rule1, 1);
    const QString rule1Texts[] = {
        QCoreApplication::translate("RulesWindow", "Batida simples vale 1 ponto"),
        QCoreApplication::translate("RulesWindow", "Batida dupla ou carroção vale 2 pontos"),
        QCoreApplication::translate("RulesWindow", "Batida dupla \"e\" carroção vale 4 pontos"),
    };
    const char* rule1Names[] = {"Label1_0", "Label1_1", "Label1_2"};
    const int rule1Tops[] = {285, 495, 705};
    for (int i = 0; i < 3; ++i) {
        auto* text = place(new ClickableLabel(rule1Texts[i], frame2), rule1Names[i],
                           twipsRect(375, rule1Tops[i], 3840, 225));
        connect(text, &ClickableLabel::clicked, rule1, [rule1] { rule1->setChecked(true); });
    }
    auto* label4 =
        label(QCoreApplication::translate("RulesWindow", "Ganha o jogo quem primeiro fizer"),
              "Label4", twipsRect(375, 1005, kCaptionWidth, 195), frame2);
    auto* lower1 =
        button(QStringLiteral("<"), "Command3_0", twipsRect(2835, 975, 180, 285), frame2);
    m_limitRule1 = limitBox("Text2", twipsRect(2985, 975, 435, 285), frame2);
    auto* raise1 =
        button(QStringLiteral(">"), "Command3_1", twipsRect(3390, 975, 180, 285), frame2);
    auto* label5 = label(QCoreApplication::translate("RulesWindow", "pontos"), "Label5",
                         twipsRect(3675, 1005, 480, 195), frame2);
    m_rule1Group = {label4, lower1, m_limitRule1, raise1, label5};

    auto* rule2 = option(QString(), "Option2_2", twipsRect(150, 1635, 210, 210), frame2);
    m_rule->addButton(rule2, 2);
    auto* label2 = place(
        new ClickableLabel(QCoreApplication::translate("RulesWindow",
                                                       "Cada pinta nas peças que restaram dos "
                                                       "adversários valerá um ponto para a "
                                                       "dupla ou jogador que bateu"),
                           frame2),
        "Label2", twipsRect(375, 1620, 4275, 495));
    label2->setWordWrap(true);
    label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(label2, &ClickableLabel::clicked, rule2, [rule2] { rule2->setChecked(true); });
    auto* label3 =
        label(QCoreApplication::translate("RulesWindow", "Ganha o jogo quem primeiro fizer"),
              "Label3", twipsRect(375, 2115, kCaptionWidth, 195), frame2);
    auto* lower2 =
        button(QStringLiteral("<"), "Command4_0", twipsRect(2835, 2085, 180, 285), frame2);
    m_limitRule2 = limitBox("Text3", twipsRect(2985, 2085, 435, 285), frame2);
    auto* raise2 =
        button(QStringLiteral(">"), "Command4_1", twipsRect(3390, 2085, 180, 285), frame2);
    auto* label6 = label(QCoreApplication::translate("RulesWindow", "pontos"), "Label6",
                         twipsRect(3675, 2115, 480, 195), frame2);
    m_rule2Group = {label3, lower2, m_limitRule2, raise2, label6};

    // Who opens the hands.
    auto* frame3 = frame(QCoreApplication::translate("RulesWindow", "Inicio:"), "Frame3",
                         twipsRect(4920, 660, 4665, 1740), this);
    m_start->addButton(
        place(new WrappingRadioButton(
                  QCoreApplication::translate("RulesWindow",
                                              "Na primeira rodada iniciará quem possuir o 6:6, "
                                              "depois iniciará quem for o vencedor da rodada "
                                              "anterior"),
                  frame3),
              "Option3_1", twipsRect(120, 270, 4365, 375)),
        1);
    m_start->addButton(
        place(new WrappingRadioButton(
                  QCoreApplication::translate("RulesWindow", "Sempre iniciará quem possuir o 6:6"),
                  frame3),
              "Option3_2", twipsRect(120, 750, 4335, 375)),
        2);
    m_start->addButton(
        place(new WrappingRadioButton(
                  QCoreApplication::translate("RulesWindow",
                                              "Na primeira rodada iniciará quem possuir o 6:6, "
                                              "depois será feito um rodízio"),
                  frame3),
              "Option3_3", twipsRect(120, 1200, 4320, 375)),
        3);

    m_closeOnlyNatural = place(
        new QCheckBox(
            QCoreApplication::translate("RulesWindow", "Permitir fechar o jogo somente no natural"),
            this),
        "Check1", twipsRect(4935, 2460, 4455, 420));

    auto* cancel = button(QCoreApplication::translate("RulesWindow", "&Cancelar"), "Command2",
                          twipsRect(6915, 2940, 1170, 330), this);
    auto* ok = button(QCoreApplication::translate("RulesWindow", "&OK"), "Command1",
                      twipsRect(8160, 2940, 1170, 330), this);
    ok->setDefault(true);

    // Takes the keyboard focus after each arrow click; it sits outside the client area.
    m_focusSink = place(new QWidget(this), "Picture1", QRect(-40, -40, 20, 20));
    m_focusSink->setFocusPolicy(Qt::ClickFocus);

    connect(lower1, &QPushButton::clicked, this,
            [this] { stepLimit(m_limitRule1, -kRule1Limits.step, kRule1Lowest, kRule1Highest); });
    connect(raise1, &QPushButton::clicked, this,
            [this] { stepLimit(m_limitRule1, kRule1Limits.step, kRule1Lowest, kRule1Highest); });
    connect(lower2, &QPushButton::clicked, this,
            [this] { stepLimit(m_limitRule2, -kRule2Limits.step, kRule2Lowest, kRule2Highest); });
    connect(raise2, &QPushButton::clicked, this,
            [this] { stepLimit(m_limitRule2, kRule2Limits.step, kRule2Lowest, kRule2Highest); });
    connect(m_rule, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) showRule(id);
    });
    connect(ok, &QPushButton::clicked, this, &RulesWindow::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Show the current values.
    if (auto* type = m_gameType->button(m_current.TipoJogo)) type->setChecked(true);
    if (auto* rule = m_rule->button(m_current.TipoRegra)) rule->setChecked(true);
    showRule(m_current.TipoRegra);
    if (auto* start = m_start->button(m_current.TipoInicio)) start->setChecked(true);
    m_direction->button(m_current.SentidoHorario ? 0 : 1)->setChecked(true);
    m_closeOnlyNatural->setChecked(m_current.FecharSoNoNatural);

    centreOnScreen(this);
}

void RulesWindow::showRule(int rule) {
    for (QWidget* widget : m_rule1Group) widget->setVisible(rule == 1);
    for (QWidget* widget : m_rule2Group) widget->setVisible(rule == 2);
    const int limit = m_current.PontosLimit;
    m_limitRule1->setText(QString::number(limit <= kRule1Highest ? limit : kRule1Shown));
    m_limitRule2->setText(QString::number(limit >= kRule2Lowest ? limit : kRule2Shown));
}

void RulesWindow::stepLimit(QLineEdit* box, int step, int lowest, int highest) {
    const int value = box->text().toInt();
    const bool canMove = step > 0 ? value < highest : value > lowest;
    if (canMove) box->setText(QString::number(value + step));
    m_focusSink->setFocus(Qt::OtherFocusReason);
}

void RulesWindow::confirm() {
    SettingsValues chosen = m_current;
    chosen.TipoJogo = m_gameType->checkedId() == 1 ? 1 : 2;
    chosen.TipoRegra = m_rule->checkedId() == 1 ? 1 : 2;
    const int start = m_start->checkedId();
    chosen.TipoInicio = start == 1 ? 1 : start == 2 ? 2 : 3;
    chosen.SentidoHorario = m_direction->checkedId() == 0;
    chosen.FecharSoNoNatural = m_closeOnlyNatural->isChecked();
    chosen.PontosLimit = (chosen.TipoRegra == 1 ? m_limitRule1 : m_limitRule2)->text().toInt();
    m_chosen = std::move(chosen);
    accept();
}

void RulesWindow::done(int result) {
    if (result != QDialog::Accepted) m_chosen.reset();
    QDialog::done(result);
}

}  // namespace lajota::dialogs
