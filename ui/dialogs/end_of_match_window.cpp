#include "ui/dialogs/end_of_match_window.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QStringList>
#include <QtMath>
#include <string>

#include "ui/art/command_plate.h"
#include "ui/art/pictures.h"
#include "ui/dialogs/bold_font.h"
#include "ui/dialogs/centre_on_screen.h"
#include "ui/dialogs/clickable_label.h"
#include "ui/dialogs/plate_command.h"
#include "ui/dialogs/title_strip_drag.h"
#include "ui/dialogs/twips.h"

namespace lajota::dialogs {

namespace {

constexpr QSize kWindowSize{384, 256};
constexpr int kDragStripTwips = 765;
constexpr QPoint kLineTwips{495, 915};
constexpr int kNamesLeftTwips = 510;
constexpr int kPointsLeftTwips = 2100;
constexpr int kRowTops[] = {1440, 1815, 2175, 2550};
// The shadow of the points lies this much right of and below them.
constexpr QPoint kShadowOffsetTwips{15, 30};
// Pixels kept free between a name and its points, before the trophy, and
// between the winner line and the first row.
constexpr int kColumnGap = 8;
constexpr int kLineGap = 4;
// How far a text that needs the room is made smaller, in quarter points.
constexpr qreal kSmallestPoints = 7;
constexpr qreal kShrinkStep = 0.25;
// The plate of "Rever a mão", in pixels.
constexpr QPoint kReviewPlateAt{30, 220};
constexpr QSize kReviewPlateSize{110, 26};

using art::kLightGrey;
const QColor kDarkGrey{64, 64, 64};
const QColor kBlack{0, 0, 0};

QFont smaller(QFont font) {
    font.setPointSizeF(font.pointSizeF() - kShrinkStep);
    return font;
}

// The largest size, from the font's own down, at which `text` fits in `area`
// on one line or wrapped at its spaces; the whole text shrinks alike.
QFont fittedInArea(QFont font, const QString& text, QSize area) {
    const auto fits = [&text, area](const QFont& candidate) {
        const QRect shown = QFontMetrics(candidate).boundingRect(
            QRect(QPoint(0, 0), area), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        return shown.width() <= area.width() && shown.height() <= area.height();
    };
    while (font.pointSizeF() > kSmallestPoints && !fits(font)) font = smaller(font);
    return font;
}

// The ranking shows every name and score in one font. The points stay at their
// column unless a name needs more room; then the column moves right, as far as
// `right`, and only a ranking too wide even for that is made smaller, all rows
// alike.
struct RankingLayout {
    QFont font;
    int pointsLeft = 0;
};

RankingLayout rankingLayout(const QStringList& names, const QStringList& scores, int right) {
    const int namesLeft = px(kNamesLeftTwips);
    const int shadowRight = px(kShadowOffsetTwips.x());
    RankingLayout layout{arialBold(12), px(kPointsLeftTwips)};
    for (;;) {
        const QFontMetrics metrics(layout.font);
        int widestName = 0;
        int widestScore = 0;
        for (const QString& name : names)
            widestName = qMax(widestName, metrics.horizontalAdvance(name));
        for (const QString& score : scores)
            widestScore = qMax(widestScore, metrics.horizontalAdvance(score));
        layout.pointsLeft = qMax(px(kPointsLeftTwips), namesLeft + widestName + kColumnGap);
        const bool fits = layout.pointsLeft + widestScore + shadowRight <= right;
        if (fits || layout.font.pointSizeF() <= kSmallestPoints) return layout;
        layout.font = smaller(layout.font);
    }
}

// A plain-text caption at a pixel position, sized to its text, or to `width`
// pixels when given.
template <typename T = QLabel>
T* caption(const QString& text, const QString& name, QPoint at, const QFont& font,
           const QColor& colour, QWidget* parent, int width = 0) {
    auto* label = new T(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(at);
    label->adjustSize();
    if (width > 0) label->resize(width, label->height());
    return label;
}

QString points(int value) {
    return QCoreApplication::translate("EndOfMatchWindow", "%1 pts").arg(value);
}

}  // namespace

int EndOfMatchWindow::dragStripHeight() {
    return px(kDragStripTwips);
}

EndOfMatchWindow::EndOfMatchWindow(const EndOfMatchText& result, QWidget* parent,
                                   std::function<void(QWidget* over)> reviewLastHand)
    : PaintedBox(parent) {
    setFixedSize(kWindowSize);
    setWindowTitle(QStringLiteral("Lajota"));

    const QFont okFont = arialBold(11.25);
    const QRect panel = art::endOfMatchPanel().toAlignedRect();
    const int rankingRight = qFloor(art::endOfMatchTrophy().left()) - kColumnGap;

    // Four rows; those the ranking leaves empty stay empty.
    QStringList names;
    QStringList scores;
    for (std::size_t row = 0; row < 4; ++row) {
        const bool ranked = row < result.ranking.size();
        names << (ranked ? QString::fromStdString(result.ranking[row].first) : QString());
        scores << (ranked ? points(result.ranking[row].second) : QString());
    }

    // The winner line keeps to the panel with the same margin on the right as
    // on the left, above the first row; a long line wraps or shrinks evenly.
    const QPoint lineAt = twipsPoint(kLineTwips.x(), kLineTwips.y());
    const int margin = lineAt.x() - panel.left();
    const QRect lineArea(lineAt, QPoint(panel.right() - margin, px(kRowTops[0]) - kLineGap - 1));
    const QString line = QString::fromStdString(result.line);
    auto* winner = caption(line, QStringLiteral("Label2"), lineAt,
                           fittedInArea(arialBold(14.25), line, lineArea.size()), kLightGrey, this);
    winner->setWordWrap(true);
    winner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    winner->setGeometry(lineArea);

    const RankingLayout ranking = rankingLayout(names, scores, rankingRight);
    const int namesLeft = px(kNamesLeftTwips);
    const QPoint shadowOffset = twipsPoint(kShadowOffsetTwips.x(), kShadowOffsetTwips.y());
    for (int row = 0; row < 4; ++row) {
        const int top = px(kRowTops[row]);
        // Names stop a little before the points column.
        caption(names[row], QStringLiteral("Label1_%1").arg(row), {namesLeft, top}, ranking.font,
                kLightGrey, this, ranking.pointsLeft - namesLeft - kColumnGap / 2);
        // The shadow goes first so that the points are drawn over it.
        const QPoint pointsAt(ranking.pointsLeft, top);
        caption(scores[row], QStringLiteral("Label3_%1").arg(row), pointsAt + shadowOffset,
                ranking.font, kDarkGrey, this);
        caption(scores[row], QStringLiteral("Label4_%1").arg(row), pointsAt, ranking.font,
                kLightGrey, this);
    }

    auto* okShadow = caption<ClickableLabel>(QCoreApplication::translate("EndOfMatchWindow", "OK"),
                                             QStringLiteral("Lbcaption_3"), twipsPoint(4560, 3435),
                                             okFont, kBlack, this);
    auto* ok = caption<ClickableLabel>(QCoreApplication::translate("EndOfMatchWindow", "OK"),
                                       QStringLiteral("Lbcaption_2"), twipsPoint(4530, 3390),
                                       okFont, kLightGrey, this);
    for (ClickableLabel* label : {okShadow, ok}) {
        label->setCursor(art::handCursor());
        connect(label, &ClickableLabel::clicked, this, &QDialog::accept);
    }

    if (reviewLastHand) {
        // On a plate of its own at the bottom left, level with the plate of "OK".
        m_reviewPlate = QRect(kReviewPlateAt, kReviewPlateSize);
        const PlateCommand review =
            makePlateCommand(QCoreApplication::translate("EndOfMatchWindow", "Rever a mão"),
                             QStringLiteral("review"), m_reviewPlate, 9, this);
        onClick(review, this, [this, reviewLastHand] { reviewLastHand(this); });
    }

    new TitleStripDrag(this, dragStripHeight());
    centreOnScreen(this);
}

QPixmap EndOfMatchWindow::drawBackground(qreal ratio) {
    QPixmap background = art::endOfMatchBackground(ratio);
    if (!m_reviewPlate.isEmpty()) {
        QPainter painter(&background);
        art::paintCommandPlate(painter, m_reviewPlate);
    }
    return background;
}

}  // namespace lajota::dialogs
