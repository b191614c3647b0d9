#include "ui/dialogs/end_of_match_window.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <string>

#include "ui/art/pictures.h"
#include "ui/dialogs/centre_on_screen.h"
#include "ui/dialogs/clickable_label.h"
#include "ui/dialogs/twips.h"

namespace lajota::dialogs {

namespace {

constexpr QSize kWindowSize{384, 256};
constexpr int kDragStripTwips = 765;
constexpr int kRowTops[] = {1440, 1815, 2175, 2550};
const QColor kLightGrey{224, 224, 224};
const QColor kDarkGrey{64, 64, 64};
const QColor kBlack{0, 0, 0};

QFont arialBold(qreal points) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPointSizeF(points);
    return font;
}

// The font made smaller, in quarter points down to kSmallestPoints, until the
// text fits in `width` pixels.
constexpr qreal kSmallestPoints = 8;

QFont fitted(QFont font, const QString& text, int width) {
    while (font.pointSizeF() > kSmallestPoints &&
           QFontMetrics(font).horizontalAdvance(text) > width) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
    }
    return font;
}

// A plain-text caption at a twip position, sized to its text, or to `width`
// pixels when given: a longer text then gets a smaller font, so a long name
// stops short of the points and a long winner line stays inside the window.
template <typename T = QLabel>
T* caption(const QString& text, const QString& name, QPoint twips, const QFont& font,
           const QColor& colour, QWidget* parent, int width = 0) {
    auto* label = new T(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(width > 0 ? fitted(font, text, width) : font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(twipsPoint(twips.x(), twips.y()));
    label->adjustSize();
    if (width > 0) label->resize(width, label->height());
    return label;
}

QString points(int value) {
    return QString::number(value) + QStringLiteral(" pts");
}

}  // namespace

int EndOfMatchWindow::dragStripHeight() {
    return px(kDragStripTwips);
}

EndOfMatchWindow::EndOfMatchWindow(const MatchResult& result, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setModal(true);
    setFixedSize(kWindowSize);
    setWindowTitle(QStringLiteral("Lajota"));

    const QFont lineFont = arialBold(14.25);
    const QFont rowFont = arialBold(12);
    const QFont okFont = arialBold(11.25);

    caption(QString::fromStdString(result.line), QStringLiteral("Label2"), {495, 915}, lineFont,
            kLightGrey, this, width() - px(495) - px(495) / 2);

    // Names stop a little before the points column.
    const int nameWidth = px(2100) - px(510) - 4;
    for (int row = 0; row < 4; ++row) {
        QString name;
        QString score;
        if (static_cast<std::size_t>(row) < result.ranking.size()) {
            const auto& [seatName, seatPoints] = result.ranking[static_cast<std::size_t>(row)];
            name = QString::fromStdString(seatName);
            score = points(seatPoints);
        }
        const int top = kRowTops[row];
        caption(name, QStringLiteral("Label1_%1").arg(row), {510, top}, rowFont, kLightGrey, this,
                nameWidth);
        // The shadow goes first so that the points are drawn over it.
        caption(score, QStringLiteral("Label3_%1").arg(row), {2100 + 15, top + 30}, rowFont,
                kDarkGrey, this);
        caption(score, QStringLiteral("Label4_%1").arg(row), {2100, top}, rowFont, kLightGrey,
                this);
    }

    auto* okShadow = caption<ClickableLabel>(QStringLiteral("OK"), QStringLiteral("Lbcaption_3"),
                                             {4560, 3435}, okFont, kBlack, this);
    auto* ok = caption<ClickableLabel>(QStringLiteral("OK"), QStringLiteral("Lbcaption_2"),
                                       {4530, 3390}, okFont, kLightGrey, this);
    for (ClickableLabel* label : {okShadow, ok}) {
        label->setCursor(art::handCursor());
        connect(label, &ClickableLabel::clicked, this, &QDialog::accept);
    }

    centreOnScreen(this);
}

void EndOfMatchWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawPixmap(rect(), art::endOfMatchBackground(devicePixelRatioF()));
}

void EndOfMatchWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || event->position().y() >= dragStripHeight()) {
        QDialog::mousePressEvent(event);
        return;
    }
    event->accept();
    // Let the window system drag the window as by a title bar; follow the mouse
    // ourselves where it cannot.
    QWindow* handle = windowHandle();
    if (handle != nullptr && handle->startSystemMove()) return;
    m_dragging = true;
    m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void EndOfMatchWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging) {
        QDialog::mouseMoveEvent(event);
        return;
    }
    event->accept();
    move(event->globalPosition().toPoint() - m_dragOffset);
}

void EndOfMatchWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_dragging || event->button() != Qt::LeftButton) {
        QDialog::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    m_dragging = false;
}

}  // namespace lajota::dialogs
