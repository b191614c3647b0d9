#include "ui/dialogs/new_game_window.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QWindow>

#include "settings/settings_store.h"
#include "ui/art/pictures.h"
#include "ui/dialogs/clickable_label.h"
#include "ui/dialogs/text_forms.h"
#include "ui/dialogs/twips.h"
#include "ui/dialogs/window_font.h"

namespace lajota {

namespace {

constexpr int kWidthTwips = 7185;
constexpr int kHeightTwips = 4470;
constexpr int kTitleStripWidth = 7125;
constexpr int kTitleStripHeight = 795;
constexpr int kTopOffsetTwips = 280;  // below the main window's centre
// The saved match's part, between the title strip and the name box.
constexpr int kSavedMatchTwips = 2130;
// The background is drawn at its own size; a taller window stretches this band
// of its felt, well away from the title strip and the lower edge.
constexpr int kBandTopPx = 150;
constexpr int kBandHeightPx = 8;

using art::kLightGrey;

void paintLightGrey(QLabel* label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kLightGrey);
    label->setPalette(palette);
}

}  // namespace

NewGameWindow::NewGameWindow(SettingsValues& settings, SettingsStore& store, bool cancelQuits,
                             QWidget* parent, const std::optional<SavedMatchSummary>& saved)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_settings(settings),
      m_store(store),
      m_cancelQuits(cancelQuits),
      m_shiftTwips(saved ? kSavedMatchTwips : 0) {
    setWindowTitle(QStringLiteral("Lajota - Novo jogo"));
    setModal(true);
    setFixedSize(dialogs::px(kWidthTwips), dialogs::px(kHeightTwips + m_shiftTwips));
    m_background = art::newGameBackground(devicePixelRatioF());

    const QFont labelFont = windowFont(QStringLiteral("Arial"), 8.25, false);
    const QFont boldFont = windowFont(QStringLiteral("Arial"), 8.25, true);
    const QFont commandFont = windowFont(QStringLiteral("Arial"), 9, true);

    auto label = [&](const QString& text, QRect rect, const QFont& font) {
        QLabel* made = dialogs::makeLabel(text, rect.translated(0, m_shiftTwips), this);
        made->setFont(font);
        paintLightGrey(made);
        return made;
    };
    label(QStringLiteral("Seu nome:"), {435, 975, 1050, 210},
          windowFont(QStringLiteral("Verdana"), 9, true));
    m_name = new QLineEdit(this);
    m_name->setGeometry(dialogs::px(1620), dialogs::px(945 + m_shiftTwips), dialogs::px(4815),
                        dialogs::px(315));
    m_name->setMaxLength(12);
    m_name->installEventFilter(this);

    label(QStringLiteral("Tipo de jogo:"), {405, 1455, 1365, 195}, labelFont);
    m_gameType = label(QString(), {1755, 1455, 3270, 195}, boldFont);
    label(QStringLiteral("Sentido do jogo:"), {405, 1695, 1335, 195}, labelFont);
    m_direction = label(QString(), {1755, 1695, 3255, 195}, boldFont);
    m_scoring = label(QString(), {405, 2130, 6300, 435}, labelFont);
    m_scoring->setWordWrap(true);
    m_limit = label(QString(), {405, 2610, 6255, 195}, labelFont);
    m_start = label(QString(), {405, 2895, 6195, 435}, labelFont);
    m_start->setWordWrap(true);
    m_closing = label(QString(), {405, 3420, 4530, 195}, labelFont);

    auto command = [&](const QString& text, QRect rect) {
        auto* made = dialogs::makeCommandLabel(text, rect.translated(0, m_shiftTwips), this);
        made->setFont(commandFont);
        made->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        made->setCursor(art::handCursor());
        paintLightGrey(made);
        return made;
    };
    m_modify = command(QStringLiteral("Modificar regras"), {195, 4035, 2565, 255});
    m_third = command(cancelQuits ? QStringLiteral("Sair") : QStringLiteral("&Cancelar"),
                      {3495, 4035, 1665, 255});
    // The ampersand marks the mnemonic, shown underlined as in the caption's design.
    if (!cancelQuits) m_third->setBuddy(m_name);
    m_play = command(QStringLiteral("Jogar"), {5295, 4035, 1665, 255});
    connect(m_modify, &dialogs::ClickableLabel::clicked, this, &NewGameWindow::modifyRules);
    connect(m_third, &dialogs::ClickableLabel::clicked, this, &NewGameWindow::third);
    connect(m_play, &dialogs::ClickableLabel::clicked, this, &NewGameWindow::play);
    if (saved) addSavedMatch(*saved);

    if (parent != nullptr) {
        const QRect main = parent->geometry();
        move(main.x() + main.width() / 2 - width() / 2,
             main.y() + main.height() / 2 - height() / 2 + dialogs::px(kTopOffsetTwips));
    }

    m_store.GetConfig(m_settings);
    ExibirRegras();
}

void NewGameWindow::addSavedMatch(const SavedMatchSummary& saved) {
    QStringList seats;
    for (std::size_t seat = 0; seat < saved.names.size(); ++seat) {
        seats << saved.names[seat] + QStringLiteral(": ") + QString::number(saved.scores[seat]) +
                     QStringLiteral(" pts");
    }
    m_savedNames =
        dialogs::makeLabel(seats.join(QStringLiteral("   ")), {405, 945, 4095, 435}, this);
    m_savedNames->setFont(windowFont(QStringLiteral("Arial"), 8.25, true));
    m_savedNames->setWordWrap(true);
    m_savedNames->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    paintLightGrey(m_savedNames);

    const SettingsValues& rules = saved.rules;
    QStringList lines = {
        gameTypeText(rules.TipoJogo) + QStringLiteral(", ") + directionText(rules.SentidoHorario),
        scoringRuleText(rules.TipoRegra == 2 ? 2 : 1), limitText(rules.PontosLimit)};
    const QString start = startRuleText(rules.TipoInicio);
    if (!start.isEmpty()) lines << start;
    lines << closingRuleText(rules.FecharSoNoNatural);
    m_savedRules = dialogs::makeLabel(lines.join(QLatin1Char('\n')), {405, 1425, 6195, 1500}, this);
    m_savedRules->setFont(windowFont(QStringLiteral("Arial"), 8.25, false));
    m_savedRules->setWordWrap(true);
    m_savedRules->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    paintLightGrey(m_savedRules);

    m_resume = dialogs::makeCommandLabel(QStringLiteral("Continuar a partida"),
                                         {4560, 945, 2400, 255}, this);
    m_resume->setFont(windowFont(QStringLiteral("Arial"), 9, true));
    m_resume->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_resume->setCursor(art::handCursor());
    paintLightGrey(m_resume);
    connect(m_resume, &dialogs::ClickableLabel::clicked, this, &NewGameWindow::resume);
}

QString NewGameWindow::savedMatchText() const {
    if (m_savedNames == nullptr) return {};
    return m_savedNames->text() + QLatin1Char('\n') + m_savedRules->text();
}

void NewGameWindow::ExibirRegras() {
    m_name->setText(QString::fromStdString(m_store.readStoredName()));
    m_gameType->setText(gameTypeText(m_settings.TipoJogo));
    m_direction->setText(directionText(m_settings.SentidoHorario));
    if (m_settings.TipoRegra != 2) m_settings.TipoRegra = 1;
    m_scoring->setText(scoringRuleText(m_settings.TipoRegra));
    m_limit->setText(limitText(m_settings.PontosLimit));
    const QString start = startRuleText(m_settings.TipoInicio);
    if (!start.isEmpty()) m_start->setText(start);
    m_closing->setText(closingRuleText(m_settings.FecharSoNoNatural));
}

QString NewGameWindow::summaryText() const {
    return QStringList{m_gameType->text(), m_direction->text(), m_scoring->text(),
                       m_limit->text(),    m_start->text(),     m_closing->text()}
        .join(QLatin1Char('\n'));
}

void NewGameWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_name->setFocus();
    m_name->selectAll();
}

void NewGameWindow::play() {
    const QString typed = m_name->text();
    m_settings.names[0] = typed.isEmpty() ? std::string("Jogador") : typed.toStdString();
    m_store.saveNewGame(m_settings);
    m_store.readComputerNames(m_settings);
    m_outcome = Outcome::Play;
    accept();
}

void NewGameWindow::resume() {
    m_outcome = Outcome::Resume;
    accept();
}

void NewGameWindow::third() {
    m_outcome = m_cancelQuits ? Outcome::Quit : Outcome::Cancel;
    reject();
}

void NewGameWindow::modifyRules() {
    if (m_modifyRules) m_modifyRules();
    ExibirRegras();
}

void NewGameWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // With a saved match on offer, Enter keeps it: a new match only
            // on "Jogar" itself, so no habit loses a match in progress.
            if (m_resume != nullptr) {
                resume();
            } else {
                play();
            }
            return;
        case Qt::Key_Escape:
            third();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

bool NewGameWindow::eventFilter(QObject* watched, QEvent* event) {
    // Enter and Escape belong to the window even while the name box has the focus.
    if (watched == m_name && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
            key->key() == Qt::Key_Escape) {
            keyPressEvent(key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void NewGameWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_shiftTwips == 0) {
        painter.drawPixmap(rect(), m_background);
    } else {
        // The picture's top and bottom at their own size, the band between them stretched.
        const qreal ratio = m_background.devicePixelRatio();
        const QSizeF own = m_background.deviceIndependentSize();
        const qreal bottom = own.height() - kBandTopPx;
        const auto source = [ratio](qreal top, qreal height, qreal width) {
            return QRectF(0, top * ratio, width * ratio, height * ratio);
        };
        painter.drawPixmap(QRectF(0, 0, width(), kBandTopPx), m_background,
                           source(0, kBandTopPx, own.width()));
        painter.drawPixmap(QRectF(0, kBandTopPx, width(), height() - kBandTopPx - bottom),
                           m_background, source(kBandTopPx, kBandHeightPx, own.width()));
        painter.drawPixmap(QRectF(0, height() - bottom, width(), bottom), m_background,
                           source(kBandTopPx, bottom, own.width()));
    }
    painter.setPen(kLightGrey);
    for (const int y : {1380, 2010}) {
        const int at = dialogs::px(y + m_shiftTwips);
        painter.drawLine(dialogs::px(405), at, dialogs::px(6600), at);
    }
    if (m_shiftTwips > 0) {
        const int at = dialogs::px(945 + m_shiftTwips - 120);
        painter.drawLine(dialogs::px(405), at, dialogs::px(6600), at);
    }
}

void NewGameWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    m_dragArmed = event->button() == Qt::LeftButton && at.x() < dialogs::px(kTitleStripWidth) &&
                  at.y() < dialogs::px(kTitleStripHeight);
    QDialog::mousePressEvent(event);
}

void NewGameWindow::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragArmed && (event->buttons() & Qt::LeftButton) && windowHandle() != nullptr) {
        m_dragArmed = false;
        windowHandle()->startSystemMove();
        return;
    }
    QDialog::mouseMoveEvent(event);
}

void NewGameWindow::mouseReleaseEvent(QMouseEvent* event) {
    m_dragArmed = false;
    QDialog::mouseReleaseEvent(event);
}

}  // namespace lajota
