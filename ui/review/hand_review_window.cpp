#include "ui/review/hand_review_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <cmath>

#include "engine/layout.h"
#include "ui/art/colours.h"
#include "ui/dialogs/bold_font.h"
#include "ui/dialogs/match_score_sheet.h"
#include "ui/review/review_table.h"
#include "ui/review/review_work.h"
#include "ui/review/shown_review_texts.h"
#include "ui/table_view.h"

namespace lajota {

namespace {

constexpr int kPollMs = 30;
// The board's own size in pixels, and the room the controls take under it.
constexpr QSize kBoard{layout::kClientWidth / layout::kTwipsPerPixel,
                       layout::kClientHeight / layout::kTwipsPerPixel};
constexpr int kControlsHeight = 150;
constexpr qreal kTextPoints = 10;
// Screens taller than this many pixels show the texts larger, up to this much.
constexpr qreal kRoomForPlainTexts = 800;
constexpr qreal kLargestTextScale = 1.4;
// The board is shown between these scales of its own size when the window opens.
constexpr qreal kSmallestScale = 0.5;
constexpr qreal kLargestScale = 1.5;

constexpr const char* kStyle = R"(
QDialog { background: #3e241a; }
QLabel { color: #e0e0e0; }
QPushButton {
    color: #e0e0e0; background: #5a3826; border: 1px solid #e2ba68;
    padding: 3px 14px;
}
QPushButton:hover { background: #6e4630; }
QProgressBar {
    color: #e0e0e0; background: #2a1810; border: 1px solid #a8773f;
    text-align: center; max-height: 14px;
}
QProgressBar::chunk { background: #a8773f; }
QSlider::groove:horizontal {
    height: 6px; background: #2a1810; border: 1px solid #a8773f; border-radius: 3px;
}
QSlider::sub-page:horizontal { background: #a8773f; border-radius: 3px; }
QSlider::handle:horizontal {
    width: 14px; margin: -6px 0; background: #e2ba68; border: 1px solid #3e241a;
    border-radius: 7px;
}
)";

// The scale the pictures are drawn for when the board is shown at `shown`:
// in quarters, never below the board's own size.
qreal pictureScaleFor(qreal shown) {
    return std::max(1.0, std::ceil(shown * 4 - 1e-6) / 4);
}

QString tileText(const Tile& tile) {
    return QStringLiteral("%1:%2").arg(tile.first()).arg(tile.second());
}

QColor ratingColour(MoveRating rating) {
    switch (rating) {
        case MoveRating::Good:
            return {120, 220, 120};
        case MoveRating::Inaccurate:
            return {240, 200, 90};
        case MoveRating::Mistake:
            return {245, 110, 100};
    }
    return art::kLightGrey;
}

}  // namespace

HandReviewWindow::HandReviewWindow(const HandHistory& history, QWidget* parent, int threads,
                                   int deals)
    : QDialog(parent),
      m_replay(history),
      m_decisions(decisionsOf(m_replay, kHuman)),
      m_table(new ReviewTable(this)),
      m_view(new TableView(m_table, this)),
      m_controls(new QWidget(this)),
      m_slider(new QSlider(Qt::Horizontal, m_controls)),
      m_stepLine(new QLabel(m_controls)),
      m_decisionLine(new QLabel(m_controls)),
      m_summaryLine(new QLabel(m_controls)),
      m_progress(new QProgressBar(m_controls)),
      m_close(new QPushButton(m_controls)) {
    setStyleSheet(QString::fromLatin1(kStyle));
    setModal(true);

    m_slider->setObjectName(QStringLiteral("reviewSlider"));
    m_stepLine->setObjectName(QStringLiteral("stepLine"));
    m_decisionLine->setObjectName(QStringLiteral("decisionLine"));
    m_summaryLine->setObjectName(QStringLiteral("summaryLine"));
    m_progress->setObjectName(QStringLiteral("reviewProgress"));
    m_close->setObjectName(QStringLiteral("closeCommand"));
    // Opens with the board as large as the screen leaves room for, and the
    // texts under it larger on a large screen.
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize room = screen != nullptr ? screen->availableGeometry().size() * 0.9 : kBoard;
    const qreal textScale = std::clamp(room.height() / kRoomForPlainTexts, 1.0, kLargestTextScale);
    m_controlsHeight = qRound(kControlsHeight * textScale);
    // Names are never markup.
    for (QLabel* line : {m_stepLine, m_decisionLine, m_summaryLine}) {
        line->setTextFormat(Qt::PlainText);
        line->setFont(dialogs::arialBold(kTextPoints * textScale));
    }
    m_close->setFont(dialogs::arialBold(kTextPoints * textScale));
    m_decisionLine->setWordWrap(true);
    // The keys are the window's: nothing in it takes the focus from it.
    for (QWidget* control : std::initializer_list<QWidget*>{m_slider, m_progress, m_close})
        control->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);

    m_slider->setRange(0, std::max(0, m_replay.stepCount() - 1));
    m_slider->setPageStep(4);
    connect(m_slider, &QSlider::valueChanged, this, &HandReviewWindow::showStep);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);

    const int total = static_cast<int>(m_decisions.size());
    m_progress->setRange(0, std::max(1, total));
    m_progress->setValue(0);
    m_progress->setTextVisible(false);

    auto* grid = new QGridLayout(m_controls);
    grid->setContentsMargins(10, 6, 10, 8);
    grid->addWidget(m_stepLine, 0, 0, 1, 2);
    grid->addWidget(m_slider, 1, 0, 1, 2);
    grid->addWidget(m_decisionLine, 2, 0, 1, 2);
    grid->addWidget(m_summaryLine, 3, 0);
    grid->addWidget(m_progress, 3, 1);
    grid->addWidget(m_close, 4, 1, Qt::AlignRight);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);

    const qreal scale =
        std::clamp(std::min(room.width() / qreal(kBoard.width()),
                            (room.height() - m_controlsHeight) / qreal(kBoard.height())),
                   kSmallestScale, kLargestScale);
    setMinimumSize(qRound(kBoard.width() * kSmallestScale),
                   qRound(kBoard.height() * kSmallestScale) + m_controlsHeight);
    resize(qRound(kBoard.width() * scale), qRound(kBoard.height() * scale) + m_controlsHeight);

    retranslate();
    showStep(0);

    m_work = std::make_unique<ReviewWork>(
        m_decisions, threads > 0 ? threads : ReviewWork::threadsToUse(), deals);
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &HandReviewWindow::poll);
    m_poll.start();
    poll();
}

HandReviewWindow::~HandReviewWindow() = default;

bool HandReviewWindow::working() const {
    return m_work != nullptr && !m_work->done();
}

std::vector<RatedDecision> HandReviewWindow::ratings() const {
    return m_work != nullptr ? m_work->all() : std::vector<RatedDecision>{};
}

void HandReviewWindow::done(int result) {
    // The work stops at once; the threads end with the window.
    m_poll.stop();
    if (m_work != nullptr) m_work->stop();
    QDialog::done(result);
}

void HandReviewWindow::poll() {
    if (m_work == nullptr) return;
    const int finished = m_work->finished();
    m_progress->setValue(m_work->total() == 0 ? m_progress->maximum() : finished);
    if (m_work->done()) m_poll.stop();
    showTexts();
}

void HandReviewWindow::showStep(int step) {
    if (m_replay.stepCount() == 0) return;
    m_step = std::clamp(step, 0, m_replay.stepCount() - 1);
    if (m_slider->value() != m_step) {
        const QSignalBlocker quiet(m_slider);
        m_slider->setValue(m_step);
    }
    const qreal ratio = devicePixelRatioF() * m_pictureScale;
    const HandHistory& history = m_replay.history();
    const ReplayStep& shown = m_replay.step(m_step);
    m_table->show(shown.table, history.settings().Pedrax, ratio,
                  shown.kind == ReplayStepKind::Ended);
    showTexts();
}

void HandReviewWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
            showStep(m_step - 1);
            return;
        case Qt::Key_Right:
            showStep(m_step + 1);
            return;
        case Qt::Key_Home:
            showStep(0);
            return;
        case Qt::Key_End:
            showStep(m_replay.stepCount() - 1);
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void HandReviewWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    placeTable();
}

void HandReviewWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslate();
}

void HandReviewWindow::placeTable() {
    const int boardHeight = std::max(1, height() - m_controlsHeight);
    m_view->move(0, 0);
    m_view->fill(QSize(width(), boardHeight));
    m_controls->setGeometry(0, boardHeight, width(), m_controlsHeight);
    const qreal shown = m_view->boardScale();
    const qreal scale = pictureScaleFor(shown);
    m_view->setRenderHint(QPainter::SmoothPixmapTransform, std::abs(shown - scale) > 1e-6);
    if (qFuzzyCompare(scale, m_pictureScale)) return;
    m_pictureScale = scale;
    m_table->redraw(devicePixelRatioF() * m_pictureScale);
}

void HandReviewWindow::retranslate() {
    const HandHistory& history = m_replay.history();
    setWindowTitle(history.handNumber > 0
                       ? QCoreApplication::translate("HandReviewWindow", "Rever a mão %1")
                             .arg(history.handNumber)
                       : QCoreApplication::translate("HandReviewWindow", "Rever a mão"));
    m_close->setText(QCoreApplication::translate("HandReviewWindow", "Fechar"));
    m_slider->setAccessibleName(QCoreApplication::translate("HandReviewWindow", "Passo da mão"));
    m_progress->setAccessibleName(
        QCoreApplication::translate("HandReviewWindow", "Avaliação das jogadas"));
    showTexts();
}

int HandReviewWindow::decisionAt(int step) const {
    for (std::size_t i = 0; i < m_decisions.size(); ++i) {
        if (m_decisions[i].step == step) return static_cast<int>(i);
    }
    return -1;
}

QString HandReviewWindow::stepText(const ReplayStep& shown) const {
    const QString counter = QCoreApplication::translate("HandReviewWindow", "Passo %1 de %2")
                                .arg(m_step + 1)
                                .arg(m_replay.stepCount());
    const SeatNames& names = m_replay.history().names();
    const QString who = shown.seat >= 0 && shown.seat < kSeats
                            ? QString::fromStdString(names[static_cast<std::size_t>(shown.seat)])
                            : QString();
    QString what;
    switch (shown.kind) {
        case ReplayStepKind::Dealt:
            what = QCoreApplication::translate("HandReviewWindow", "as pedras estão dadas");
            break;
        case ReplayStepKind::Played:
            what = shown.move.side == Side::Opening
                       ? QCoreApplication::translate("HandReviewWindow", "%1 abre com %2")
                             .arg(who, tileText(shown.tile))
                   : shown.move.side == Side::B
                       ? QCoreApplication::translate("HandReviewWindow", "%1 joga %2 na ponta B")
                             .arg(who, tileText(shown.tile))
                       : QCoreApplication::translate("HandReviewWindow", "%1 joga %2 na ponta A")
                             .arg(who, tileText(shown.tile));
            break;
        case ReplayStepKind::Passed:
            what = QCoreApplication::translate("HandReviewWindow", "%1 passa a vez").arg(who);
            break;
        case ReplayStepKind::Ended: {
            const std::optional<HandOutcome>& outcome = m_replay.history().outcome;
            what = outcome ? QCoreApplication::translate("HandReviewWindow", "fim da mão: %1")
                                 .arg(dialogs::MatchScoreSheet::endText(outcome->kind))
                           : QCoreApplication::translate("HandReviewWindow", "fim da mão");
            break;
        }
    }
    return counter + QStringLiteral(" · ") + what;
}

QString HandReviewWindow::decisionText(int index) const {
    const DecisionPoint& decision = m_decisions[static_cast<std::size_t>(index)];
    const auto moveText = [](const Move& move, const Tile& tile) {
        if (move.isPass()) return QCoreApplication::translate("HandReviewWindow", "passar a vez");
        if (move.side == Side::Opening) return tileText(tile);
        return move.side == Side::B
                   ? QCoreApplication::translate("HandReviewWindow", "%1 na ponta B")
                         .arg(tileText(tile))
                   : QCoreApplication::translate("HandReviewWindow", "%1 na ponta A")
                         .arg(tileText(tile));
    };
    const QString played = QCoreApplication::translate("HandReviewWindow", "Sua jogada: %1")
                               .arg(moveText(decision.played, decision.tile));
    if (decision.forced())
        return played + QStringLiteral(" · ") +
               QCoreApplication::translate("HandReviewWindow", "não havia escolha");
    const std::optional<RatedDecision> rated =
        m_work != nullptr ? m_work->rated(index) : std::nullopt;
    if (!rated)
        return played + QStringLiteral(" · ") +
               QCoreApplication::translate("HandReviewWindow", "a avaliar…");
    const Hand& hand = decision.view.ownHand();
    const Move& best = rated->suggested;
    const Tile bestTile = best.isPass() ? Tile() : hand[static_cast<std::size_t>(best.slot)];
    const QLocale figures(QCoreApplication::translate("HandReviewWindow", "pt_BR",
                                                      "the locale the figures are written in"));
    const QString cost = figures.toString(rated->cost, 'f', 1);
    return played + QStringLiteral(" · ") +
           QCoreApplication::translate("HandReviewWindow", "Difícil: %1")
               .arg(moveText(best, bestTile)) +
           QStringLiteral(" · ") +
           QCoreApplication::translate("HandReviewWindow", "custo %1 pontos").arg(cost) +
           QStringLiteral(" · ") + shownRatingName(rated->rating);
}

Tile HandReviewWindow::suggestedInstead(int index) const {
    const std::optional<RatedDecision> rated =
        m_work != nullptr ? m_work->rated(index) : std::nullopt;
    if (!rated || rated->forced || rated->suggested.isPass() || rated->suggested == rated->played)
        return {};
    const Hand& hand = m_decisions[static_cast<std::size_t>(index)].view.ownHand();
    return hand[static_cast<std::size_t>(rated->suggested.slot)];
}

void HandReviewWindow::showTexts() {
    if (m_replay.stepCount() == 0) {
        m_stepLine->setText(
            QCoreApplication::translate("HandReviewWindow", "Esta mão não pode ser revista."));
        return;
    }
    m_stepLine->setText(stepText(m_replay.step(m_step)));

    const int index = decisionAt(m_step);
    m_decisionLine->setText(index >= 0 ? decisionText(index) : QString());
    QColor colour = art::kLightGrey;
    if (index >= 0 && m_work != nullptr) {
        const std::optional<RatedDecision> rated = m_work->rated(index);
        if (rated && !rated->forced) colour = ratingColour(rated->rating);
    }
    m_decisionLine->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    m_table->markInHumanHand(index >= 0 ? suggestedInstead(index) : Tile());

    if (m_work == nullptr || !m_work->done()) {
        m_summaryLine->setText(
            QCoreApplication::translate("HandReviewWindow", "A avaliar as jogadas…"));
        return;
    }
    const ReviewSummary summary = summarize(m_work->all());
    m_summaryLine->setText(shownReviewSummary(summary.precision, summary.mistakes,
                                              summary.inaccurate, summary.counted));
}

}  // namespace lajota
