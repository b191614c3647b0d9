#include "ui/end_of_match_window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "ui/art/pictures.h"
#include "ui/command_label.h"
#include "ui/items.h"

namespace lajota {

namespace {

constexpr int kDragStripHeight = 765;
constexpr int kRowTops[4] = {1440, 1815, 2175, 2550};

void colour(QLabel* label, QColor c) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, c);
    label->setPalette(palette);
}

}  // namespace

EndOfMatchWindow::EndOfMatchWindow(const MatchResult& result, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setWindowTitle(QStringLiteral("Lajota"));
    setModal(true);
    m_background = art::endOfMatchBackground(devicePixelRatioF());
    setFixedSize(m_background.deviceIndependentSize().toSize());

    const QColor lightGrey(224, 224, 224);
    const QColor darkGrey(64, 64, 64);
    const QFont rowFont = windowFont(QStringLiteral("Arial"), 12, true);

    m_winner = makeLabel(QString::fromStdString(result.line), {495, 915, 5200, 360}, this);
    m_winner->setFont(windowFont(QStringLiteral("Arial"), 14.25, true));
    colour(m_winner, lightGrey);
    for (int row = 0; row < 4; ++row) {
        const bool filled = row < static_cast<int>(result.ranking.size());
        const QString name =
            filled ? QString::fromStdString(result.ranking[row].first) : QStringLiteral("|");
        const QString points =
            filled ? QString::number(result.ranking[row].second) + QStringLiteral(" pts")
                   : QStringLiteral("|");
        QLabel* shadow = makeLabel(points, {2115, kRowTops[row] + 30, 1800, 330}, this);
        shadow->setFont(rowFont);
        colour(shadow, darkGrey);
        m_names[row] = makeLabel(name, {510, kRowTops[row], 1575, 330}, this);
        m_names[row]->setFont(rowFont);
        colour(m_names[row], lightGrey);
        m_points[row] = makeLabel(points, {2100, kRowTops[row], 1800, 330}, this);
        m_points[row]->setFont(rowFont);
        colour(m_points[row], lightGrey);
    }
    const QFont okFont = windowFont(QStringLiteral("Arial"), 11.25, true);
    auto* okShadow = new CommandLabel(QStringLiteral("OK"), {4560, 3435, 600, 300}, this);
    okShadow->setFont(okFont);
    colour(okShadow, Qt::black);
    auto* ok = new CommandLabel(QStringLiteral("OK"), {4530, 3390, 600, 300}, this);
    ok->setFont(okFont);
    colour(ok, lightGrey);
    for (CommandLabel* label : {okShadow, ok}) {
        label->setCursor(art::handCursor());
        connect(label, &CommandLabel::clicked, this, &QDialog::accept);
    }

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + area.width() / 2 - width() / 2,
             area.y() + area.height() / 2 - height() / 2);
    }
}

QString EndOfMatchWindow::winnerLine() const {
    return m_winner->text();
}

QString EndOfMatchWindow::rankingRow(int row) const {
    if (row < 0 || row > 3) return {};
    return m_names[row]->text() + QLatin1Char(' ') + m_points[row]->text();
}

void EndOfMatchWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(rect(), m_background);
}

void EndOfMatchWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && event->position().y() < kDragStripHeight / 15.0 &&
        windowHandle() != nullptr) {
        windowHandle()->startSystemMove();
        return;
    }
    QDialog::mousePressEvent(event);
}

}  // namespace lajota
