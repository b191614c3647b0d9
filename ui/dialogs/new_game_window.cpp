#include "ui/dialogs/new_game_window.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QWindow>
#include <QtMath>

#include "ui/art/command_plate.h"
#include "ui/art/pictures.h"
#include "ui/dialogs/clickable_label.h"
#include "ui/dialogs/closing_keys.h"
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
// The saved match's part, between the title strip and the name box, in
// pixels: its left and right edges, its top, the room between its lines of
// text, its command's place at the right, and the room below it down to the
// separator over the name box.
constexpr int kSavedLeft = 27;
constexpr int kSavedRight = 440;
constexpr int kSavedTop = 68;
constexpr int kSavedGap = 6;
constexpr QSize kResumeSize{160, 17};
constexpr int kSavedBottomGap = 16;
// Where the name box and everything below it stand without a saved match.
constexpr int kUsualTopPx = 63;
// The room the plates' wood takes beside and above their command.
constexpr QMarginsF kPlateMargins{3, 3.5, 3, 3.5};
// The background is drawn at its own size; a taller window stretches this band
// of its felt, well away from the title strip and the lower edge.
constexpr int kBandTopPx = 150;
constexpr int kBandHeightPx = 8;

// The outline that marks the default command, as on the game's push buttons.
const QColor kDefaultMark(0xf2, 0xd8, 0x9a);
using art::kLightGrey;

void paintLightGrey(QLabel* label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kLightGrey);
    label->setPalette(palette);
}

}  // namespace

NewGameWindow::NewGameWindow(const SettingsValues& rules, const QString& storedName,
                             bool cancelQuits, QWidget* parent,
                             const std::optional<SavedMatchSummary>& saved)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_rules(rules),
      m_storedName(storedName),
      m_cancelQuits(cancelQuits) {
    setWindowTitle(QCoreApplication::translate("NewGameWindow", "Lajota - Novo jogo"));
    setModal(true);
    if (saved) addSavedMatch(*saved);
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
    label(QCoreApplication::translate("NewGameWindow", "Seu nome:"), {435, 975, 1050, 210},
          windowFont(QStringLiteral("Verdana"), 9, true));
    m_name = new QLineEdit(this);
    m_name->setGeometry(dialogs::px(1620), dialogs::px(945 + m_shiftTwips), dialogs::px(4815),
                        dialogs::px(315));
    m_name->setMaxLength(12);
    m_name->installEventFilter(this);

    label(QCoreApplication::translate("NewGameWindow", "Tipo de jogo:"), {405, 1455, 1365, 195},
          labelFont);
    m_gameType = label(QString(), {1755, 1455, 3270, 195}, boldFont);
    label(QCoreApplication::translate("NewGameWindow", "Sentido do jogo:"), {405, 1695, 1335, 195},
          labelFont);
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
    m_modify = command(QCoreApplication::translate("NewGameWindow", "Modificar regras"),
                       {195, 4035, 2565, 255});
    m_third = command(cancelQuits ? QCoreApplication::translate("NewGameWindow", "Sair")
                                  : QCoreApplication::translate("NewGameWindow", "&Cancelar"),
                      {3495, 4035, 1665, 255});
    // The ampersand marks the mnemonic, shown underlined as in the caption's design.
    if (!cancelQuits) m_third->setBuddy(m_name);
    m_play =
        command(QCoreApplication::translate("NewGameWindow", "Jogar"), {5295, 4035, 1665, 255});
    connect(m_modify, &dialogs::ClickableLabel::clicked, this, &NewGameWindow::modifyRules);
    connect(m_third, &dialogs::ClickableLabel::clicked, this, &NewGameWindow::third);
    connect(m_play, &dialogs::ClickableLabel::clicked, this, &NewGameWindow::play);

    if (parent != nullptr) {
        const QRect main = parent->geometry();
        move(main.x() + main.width() / 2 - width() / 2,
             main.y() + main.height() / 2 - height() / 2 + dialogs::px(kTopOffsetTwips));
    }

    fillSummary();
}

void NewGameWindow::addSavedMatch(const SavedMatchSummary& saved) {
    const int textWidth = kSavedRight - kSavedLeft;

    // The four seats with their scores, on one line where they fit and
    // otherwise two to a line; a seat's name and score are never parted.
    const QFont namesFont = windowFont(QStringLiteral("Arial"), 8.25, true);
    QStringList seats;
    for (std::size_t seat = 0; seat < saved.names.size(); ++seat) {
        seats << saved.names[seat] + QStringLiteral(": ") +
                     QCoreApplication::translate("NewGameWindow", "%1 pts").arg(saved.scores[seat]);
    }
    const QString gap = QStringLiteral("   ");
    const QFontMetrics namesMetrics(namesFont);
    QString names = seats.join(gap);
    if (namesMetrics.horizontalAdvance(names) > textWidth) {
        names = seats.mid(0, 2).join(gap) + QLatin1Char('\n') + seats.mid(2).join(gap);
    }
    m_savedNames = new QLabel(names, this);
    m_savedNames->setTextFormat(Qt::PlainText);
    m_savedNames->setFont(namesFont);
    m_savedNames->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int namesHeight =
        namesMetrics.boundingRect(QRect(0, 0, textWidth, QWIDGETSIZE_MAX), Qt::AlignLeft, names)
            .height();
    m_savedNames->setGeometry(kSavedLeft, kSavedTop, textWidth, namesHeight);
    paintLightGrey(m_savedNames);

    // Its rules, in one paragraph.
    const QFont rulesFont = windowFont(QStringLiteral("Arial"), 8.25, false);
    const QString rules = ruleSummaryParagraph(saved.rules);
    const int rulesTop = kSavedTop + namesHeight + kSavedGap;
    const int rulesHeight = QFontMetrics(rulesFont)
                                .boundingRect(QRect(0, 0, textWidth, QWIDGETSIZE_MAX),
                                              Qt::AlignLeft | Qt::TextWordWrap, rules)
                                .height();
    m_savedRules = new QLabel(rules, this);
    m_savedRules->setTextFormat(Qt::PlainText);
    m_savedRules->setFont(rulesFont);
    m_savedRules->setWordWrap(true);
    m_savedRules->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_savedRules->setGeometry(kSavedLeft, rulesTop, textWidth, rulesHeight);
    paintLightGrey(m_savedRules);

    // "Continuar a partida" on a plate of its own at the right, as "Jogar" is.
    const int resumeTop = rulesTop + rulesHeight + kSavedGap + qCeil(kPlateMargins.top());
    m_resume = new dialogs::ClickableLabel(
        QCoreApplication::translate("NewGameWindow", "Continuar a partida"), this);
    m_resume->setGeometry(QRect(QPoint(kSavedRight - kResumeSize.width(), resumeTop), kResumeSize));
    m_resume->setFont(windowFont(QStringLiteral("Arial"), 9, true));
    m_resume->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_resume->setCursor(art::handCursor());
    paintLightGrey(m_resume);
    connect(m_resume, &dialogs::ClickableLabel::clicked, this, &NewGameWindow::resume);
    m_resumePlate = QRectF(m_resume->geometry()).marginsAdded(kPlateMargins);

    // The usual contents stand below, whole pixels lower.
    const int bottom = qCeil(m_resumePlate.bottom()) + kSavedBottomGap;
    m_shiftTwips = (bottom - kUsualTopPx) * 15;
}

QString NewGameWindow::savedMatchText() const {
    if (m_savedNames == nullptr) return {};
    return m_savedNames->text() + QLatin1Char('\n') + m_savedRules->text();
}

void NewGameWindow::fillSummary() {
    m_name->setText(m_storedName);
    const RuleSummary summary = ruleSummary(m_rules);
    m_gameType->setText(summary.gameType);
    m_direction->setText(summary.direction);
    m_scoring->setText(summary.scoring);
    m_limit->setText(summary.limit);
    if (!summary.start.isEmpty()) m_start->setText(summary.start);
    m_closing->setText(summary.closing);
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
    m_choice.name = typed.isEmpty() ? std::string("Jogador") : typed.toStdString();
    m_choice.outcome = Outcome::Play;
    accept();
}

void NewGameWindow::resume() {
    m_choice = Choice{Outcome::Resume, std::nullopt};
    accept();
}

void NewGameWindow::third() {
    m_choice = Choice{m_cancelQuits ? Outcome::Quit : Outcome::Cancel, std::nullopt};
    reject();
}

void NewGameWindow::modifyRules() {
    if (m_modifyRules) {
        if (std::optional<SettingsValues> changed = m_modifyRules()) m_rules = *changed;
    }
    fillSummary();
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
        if (dialogs::isClosingKey(key)) {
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
    if (m_resume != nullptr) {
        // The saved match's command on its plate, marked as the default, and
        // the line that parts the saved match from the new one.
        art::paintCommandPlate(painter, m_resumePlate);
        painter.setPen(kDefaultMark);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawRoundedRect(m_resumePlate.adjusted(-1.5, -1.5, 1.5, 1.5), 6, 6);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(kLightGrey);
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
