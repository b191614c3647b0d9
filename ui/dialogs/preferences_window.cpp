#include "ui/dialogs/preferences_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "settings/settings_table.h"
#include "ui/art/pictures.h"
#include "ui/dialogs/centre_on_screen.h"
#include "ui/dialogs/table_theme.h"
#include "ui/dialogs/twips.h"
#include "ui/dialogs/wooden_scroll_bar.h"

namespace lajota::dialogs {

namespace {

// Below the three frames of old, all in twips: the table's options, one row
// per check box, then the computer players' level, then the two buttons at the
// bottom, right-aligned.
constexpr int kTableOptionsTop = 4455;
constexpr int kOptionRowTop = 270;  // the first row inside the frame
constexpr int kOptionRowStep = 270;
constexpr int kOptionRowHeight = 240;
constexpr int kFrameBottomMargin = 150;
constexpr int kFrameGap = 60;
constexpr int kLevelHeight = 600;
constexpr int kLanguageHeight = 690;
constexpr int kButtonsGap = 90;  // above the buttons, and below them to the window's edge
constexpr QSize kCancelSize{1155, 345};
constexpr QSize kOkSize{1035, 345};
constexpr int kButtonsRight = 4290;
constexpr int kBetweenButtons = 60;

// The speed scroll bar covers Veloc's range: the slowest (the most animation
// steps) at the left end, the fastest at the right.
const int kSpeedLowest = settingDef(SettingId::Veloc).range.minimum;
const int kSpeedHighest = settingDef(SettingId::Veloc).range.maximum;
// One click of the arrows moves the speed by a quarter of its range.
const int kSpeedStep = (kSpeedHighest - kSpeedLowest) / 4;

template <typename T>
T* place(T* widget, const QString& name, const QRect& geometry) {
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

QLabel* label(const QString& text, const QString& name, const QRect& geometry, QWidget* parent) {
    auto* result = place(new QLabel(text, parent), name, geometry);
    result->setTextFormat(Qt::PlainText);
    return result;
}

// Widens a caption whose face needs more room than its place gives, keeping
// the edge it is aligned to where it is.
void fitToText(QLabel* caption) {
    caption->ensurePolished();
    const int needed = caption->sizeHint().width();
    if (needed <= caption->width()) return;
    QRect area = caption->geometry();
    if (caption->alignment() & Qt::AlignRight)
        area.setLeft(area.right() + 1 - needed);
    else
        area.setWidth(needed);
    caption->setGeometry(area);
}

}  // namespace

PreferencesWindow::PreferencesWindow(const SettingsValues& current,
                                     const std::array<std::string, 4>& shownNames, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_current(current),
      m_style(new QButtonGroup(this)),
      m_level(new QButtonGroup(this)),
      m_sample(nullptr),
      m_speed(nullptr),
      m_sound(nullptr),
      m_focusSink(nullptr) {
    setWindowTitle(QCoreApplication::translate("PreferencesWindow", "Opções"));
    setModal(true);
    applyTableTheme(this);

    // Tile style with its sample.
    auto* frame3 =
        place(new QGroupBox(QCoreApplication::translate("PreferencesWindow", "Peças: "), this),
              QStringLiteral("Frame3"), twipsRect(90, 90, 4215, 1305));
    m_style->addButton(
        place(new QRadioButton(QCoreApplication::translate("PreferencesWindow", "Marfim"), frame3),
              QStringLiteral("Option1_0"), twipsRect(195, 240, 990, 240)),
        0);
    m_style->addButton(
        place(
            new QRadioButton(QCoreApplication::translate("PreferencesWindow", "Coloridas"), frame3),
            QStringLiteral("Option1_1"), twipsRect(210, 585, 1020, 210)),
        1);
    m_sample = label(QString(), QStringLiteral("Image2"), twipsRect(1410, 195, 2490, 990), frame3);

    // Names of the four seats.
    auto* frame2 =
        place(new QGroupBox(
                  QCoreApplication::translate("PreferencesWindow", "Nomes dos jogadores "), this),
              QStringLiteral("Frame2"), twipsRect(75, 1455, 4215, 1815));
    const QString captions[] = {QCoreApplication::translate("PreferencesWindow", "Seu nome:"),
                                QCoreApplication::translate("PreferencesWindow", "CPU 1:"),
                                QCoreApplication::translate("PreferencesWindow", "CPU 2:"),
                                QCoreApplication::translate("PreferencesWindow", "CPU 3:")};
    const int captionTops[] = {315, 690, 1050, 1425};
    const int boxTops[] = {285, 645, 1005, 1365};
    for (int seat = 0; seat < 4; ++seat) {
        label(captions[seat], QStringLiteral("Label1_%1").arg(seat),
              twipsRect(130, captionTops[seat], 945, 195), frame2);
        auto* box = place(new QLineEdit(frame2), QStringLiteral("Text1_%1").arg(seat),
                          twipsRect(1095, boxTops[seat], 2835, 315));
        box->setMaxLength(seat == 0 ? 12 : 10);
        box->setText(QString::fromStdString(shownNames[static_cast<std::size_t>(seat)]));
        m_names[static_cast<std::size_t>(seat)] = box;
    }

    // Animation speed.
    auto* frame1 =
        place(new QGroupBox(
                  QCoreApplication::translate("PreferencesWindow", "Velocidade da Animação"), this),
              QStringLiteral("Frame1"), twipsRect(90, 3360, 4200, 1035));
    m_speed = place(new WoodenScrollBar(frame1), QStringLiteral("HScroll1"),
                    twipsRect(135, 330, 3825, 270));
    m_speed->setRange(kSpeedLowest, kSpeedHighest);
    m_speed->setSingleStep(kSpeedStep);
    m_speed->setPageStep(kSpeedStep);
    auto* slowest = label(QCoreApplication::translate("PreferencesWindow", "Mais lento"),
                          QStringLiteral("Label2"), twipsRect(150, 675, 810, 195), frame1);
    auto* fastest = label(QCoreApplication::translate("PreferencesWindow", "Mais rápido"),
                          QStringLiteral("Label3"), twipsRect(3120, 675, 810, 195), frame1);
    fastest->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The captions under the ends of the bar grow away from those ends.
    fitToText(slowest);
    fitToText(fastest);

    // The table's own options, a row each; the frame grows with its rows.
    auto* tableOptions =
        place(new QGroupBox(QCoreApplication::translate("PreferencesWindow", "Mesa"), this),
              QStringLiteral("FrameMesa"), twipsRect(90, kTableOptionsTop, 4200, 0));
    int optionRows = 0;
    const auto addTableOption = [&](const QString& text, const QString& name) {
        auto* box = place(
            new QCheckBox(text, tableOptions), name,
            twipsRect(135, kOptionRowTop + optionRows * kOptionRowStep, 3900, kOptionRowHeight));
        ++optionRows;
        // Each box is as wide as its caption, so a click beside the text does nothing.
        box->resize(box->sizeHint().width(), box->height());
        return box;
    };
    m_sound = addTableOption(QCoreApplication::translate("PreferencesWindow", "Tocar som"),
                             QStringLiteral("Check1"));
    m_highlight = addTableOption(
        QCoreApplication::translate("PreferencesWindow", "Destacar peças que servem"),
        QStringLiteral("CheckDestacar"));
    m_fastPace = addTableOption(QCoreApplication::translate("PreferencesWindow", "Jogo rápido"),
                                QStringLiteral("CheckRapido"));
    m_markLast =
        addTableOption(QCoreApplication::translate("PreferencesWindow", "Marcar a última peça"),
                       QStringLiteral("CheckUltima"));
    m_autoPass =
        addTableOption(QCoreApplication::translate("PreferencesWindow", "Passar automaticamente"),
                       QStringLiteral("CheckPassar"));
    m_allowTakeBack =
        addTableOption(QCoreApplication::translate("PreferencesWindow", "Permitir desfazer"),
                       QStringLiteral("CheckDesfazer"));
    const int tableOptionsHeight =
        kOptionRowTop + (optionRows - 1) * kOptionRowStep + kOptionRowHeight + kFrameBottomMargin;
    tableOptions->setGeometry(twipsRect(90, kTableOptionsTop, 4200, tableOptionsHeight));

    // The level of the three computer players.
    const int levelTop = kTableOptionsTop + tableOptionsHeight + kFrameGap;
    auto* levelFrame =
        place(new QGroupBox(QCoreApplication::translate("PreferencesWindow", "Computador"), this),
              QStringLiteral("FrameComputador"), twipsRect(90, levelTop, 4200, kLevelHeight));
    const QString levelNames[] = {QCoreApplication::translate("PreferencesWindow", "Fácil"),
                                  QCoreApplication::translate("PreferencesWindow", "Normal"),
                                  QCoreApplication::translate("PreferencesWindow", "Difícil")};
    for (int level = 1; level <= 3; ++level) {
        m_level->addButton(place(new QRadioButton(levelNames[level - 1], levelFrame),
                                 QStringLiteral("OptionNivel_%1").arg(level),
                                 twipsRect(195 + (level - 1) * 1350, 270, 1200, 240)),
                           level);
    }

    // The language, each named in its own words but the system's choice.
    const int languageTop = levelTop + kLevelHeight + kFrameGap;
    auto* languageFrame =
        place(new QGroupBox(QCoreApplication::translate("PreferencesWindow", "Idioma"), this),
              QStringLiteral("FrameIdioma"), twipsRect(90, languageTop, 4200, kLanguageHeight));
    m_language = place(new QComboBox(languageFrame), QStringLiteral("ComboIdioma"),
                       twipsRect(195, 255, 2400, 315));
    m_language->addItem(QCoreApplication::translate("PreferencesWindow", "Automático"), 0);
    m_language->addItem(QStringLiteral("Português"), 1);
    m_language->addItem(QStringLiteral("English"), 2);
    m_language->addItem(QStringLiteral("Español"), 3);

    // "&Cancelar" and "&OK" at the bottom, below every frame.
    const int buttonsTop = languageTop + kLanguageHeight + kButtonsGap;
    const int okLeft = kButtonsRight - kOkSize.width();
    const int cancelLeft = okLeft - kBetweenButtons - kCancelSize.width();
    auto* cancel =
        place(new QPushButton(QCoreApplication::translate("PreferencesWindow", "&Cancelar"), this),
              QStringLiteral("Command2"),
              twipsRect(cancelLeft, buttonsTop, kCancelSize.width(), kCancelSize.height()));
    auto* ok = place(new QPushButton(QCoreApplication::translate("PreferencesWindow", "&OK"), this),
                     QStringLiteral("Command1"),
                     twipsRect(okLeft, buttonsTop, kOkSize.width(), kOkSize.height()));
    ok->setDefault(true);
    setFixedSize(twipsSize(4380, buttonsTop + kOkSize.height() + kButtonsGap));

    // Takes the keyboard focus after a style is chosen; it sits outside the client area.
    m_focusSink = place(new QWidget(this), QStringLiteral("Picture1"), QRect(-40, -40, 20, 20));
    m_focusSink->setFocusPolicy(Qt::ClickFocus);

    // Show the current values.
    m_speed->setValue(scrollPosition(m_current.Veloc));
    m_style->button(m_current.pipHalfOffset() == 0 ? 0 : 1)->setChecked(true);
    showSample();
    m_sound->setChecked(m_current.TocarSom);
    m_highlight->setChecked(m_current.DestacarPecas);
    m_fastPace->setChecked(m_current.JogoRapido);
    m_markLast->setChecked(m_current.MarcarUltimaPeca);
    m_autoPass->setChecked(m_current.PassarAutomaticamente);
    m_allowTakeBack->setChecked(m_current.PermitirDesfazer);
    if (auto* level = m_level->button(m_current.NivelComputador)) level->setChecked(true);
    m_language->setCurrentIndex(std::max(0, m_language->findData(m_current.Idioma)));

    connect(m_style, &QButtonGroup::idClicked, this, [this] {
        showSample();
        m_focusSink->setFocus(Qt::OtherFocusReason);
    });
    connect(ok, &QPushButton::clicked, this, &PreferencesWindow::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    centreOnScreen(this);
}

int PreferencesWindow::scrollPosition(int veloc) {
    return kSpeedLowest + kSpeedHighest - veloc;
}

int PreferencesWindow::velocFromPosition(int position) {
    return kSpeedLowest + kSpeedHighest - position;
}

void PreferencesWindow::showSample() {
    m_sample->setPixmap(art::styleSample(m_style->checkedId() == 0 ? 0 : 1, devicePixelRatioF()));
}

void PreferencesWindow::confirm() {
    SettingsValues chosen = m_current;
    for (std::size_t seat = 0; seat < m_names.size(); ++seat)
        chosen.names[seat] = m_names[seat]->text().toStdString();
    chosen.Veloc = velocFromPosition(m_speed->value());
    chosen.Pedrax = m_style->checkedId() == 0 ? 0 : 1;
    chosen.TocarSom = m_sound->isChecked();
    chosen.DestacarPecas = m_highlight->isChecked();
    chosen.JogoRapido = m_fastPace->isChecked();
    chosen.MarcarUltimaPeca = m_markLast->isChecked();
    chosen.PassarAutomaticamente = m_autoPass->isChecked();
    chosen.PermitirDesfazer = m_allowTakeBack->isChecked();
    if (m_level->checkedId() >= 1) chosen.NivelComputador = m_level->checkedId();
    chosen.Idioma = m_language->currentData().toInt();
    m_chosen = std::move(chosen);
    accept();
}

void PreferencesWindow::done(int result) {
    if (result != QDialog::Accepted) m_chosen.reset();
    QDialog::done(result);
}

}  // namespace lajota::dialogs
