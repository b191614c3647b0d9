#include "ui/art/menu_line.h"

#include <QFontMetricsF>
#include <QStringList>
#include <cmath>

#include "engine/layout.h"

namespace lajota::art {

namespace {

constexpr qreal kTwips = 15;
constexpr qreal kLineLeft = 420;
constexpr qreal kLineTop = 1080;
constexpr qreal kLineHeight = 195;
// From one row's top to the next one's.
constexpr qreal kRowPitch = 300;
// The recess reaches this far past the first and the last caption.
constexpr qreal kRecessMargin = 135;
// What is kept free between the line and the top hand.
constexpr qreal kHandClearance = 105;

struct Caption {
    MenuCommand command;
    QString text;
    qreal width;  // hot area, twips
};

QStringList shownCaptions() {
    QStringList all;
    for (const MenuEntry& entry : kMenuEntries) all << menuCaption(entry);
    return all;
}

std::vector<Caption> captions(const QStringList& shown) {
    const QFontMetricsF metrics(menuFont());
    const qreal gap = metrics.horizontalAdvance(QLatin1Char(' ')) * kTwips;
    std::vector<Caption> all;
    const std::size_t count = std::size(kMenuEntries);
    for (std::size_t i = 0; i < count; ++i) {
        const MenuEntry& entry = kMenuEntries[i];
        QString caption = shown[static_cast<qsizetype>(i)];
        if (i + 1 < count) caption += QStringLiteral(" |");
        // Whole pixels, so that the captions start on the same grid at any scale.
        const qreal width =
            std::ceil((metrics.horizontalAdvance(caption) * kTwips + gap) / kTwips) * kTwips;
        all.push_back({entry.command, caption, width});
    }
    return all;
}

// The captions in rows no wider than `width`; a caption wider than the row
// stands alone on its own.
std::vector<MenuPlace> inRows(const std::vector<Caption>& all, qreal width) {
    std::vector<MenuPlace> line;
    qreal left = kLineLeft;
    qreal top = kLineTop;
    for (const Caption& caption : all) {
        if (left > kLineLeft && left + caption.width > kLineLeft + width) {
            left = kLineLeft;
            top += kRowPitch;
        }
        line.push_back(
            {caption.command, caption.text, QRectF(left, top, caption.width, kLineHeight)});
        left += caption.width;
    }
    return line;
}

std::vector<MenuPlace> layOut(const QStringList& shown) {
    const std::vector<Caption> all = captions(shown);
    const qreal widest = menuLineRightLimit() - kLineLeft;
    const std::vector<MenuPlace> fullest = inRows(all, widest);
    const qreal lastRowTop = fullest.back().area.top();
    // The narrowest rows that need no more of them than the fullest rows do.
    std::vector<MenuPlace> even = fullest;
    for (qreal width = widest - kTwips; width > 0; width -= kTwips) {
        std::vector<MenuPlace> narrower = inRows(all, width);
        if (narrower.back().area.top() != lastRowTop) break;
        even = std::move(narrower);
    }
    return even;
}

}  // namespace

QFont menuFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QString menuCaption(const MenuEntry& entry) {
    return QCoreApplication::translate("MenuLine", entry.caption);
}

qreal menuLineRightLimit() {
    return layout::handSlotLeft(2, 1) - kHandClearance;
}

const std::vector<MenuPlace>& menuLine() {
    // From the GUI thread only, as every picture of the table.
    static QStringList laidOut;
    static std::vector<MenuPlace> line;
    const QStringList now = shownCaptions();
    if (line.empty() || now != laidOut) {
        laidOut = now;
        line = layOut(now);
    }
    return line;
}

QRectF menuArea(MenuCommand command) {
    for (const MenuPlace& place : menuLine()) {
        if (place.command == command) return place.area;
    }
    return {};
}

QRectF menuRecess() {
    const std::vector<MenuPlace>& line = menuLine();
    const qreal left = line.front().area.left() - kRecessMargin;
    qreal right = left;
    for (const MenuPlace& place : line) right = std::max(right, place.area.right());
    right += kRecessMargin;
    const qreal rows = (line.back().area.top() - line.front().area.top()) / kRowPitch;
    return QRectF(left / kTwips, 67, (right - left) / kTwips, 24 + rows * kRowPitch / kTwips);
}

}  // namespace lajota::art
