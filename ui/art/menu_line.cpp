#include "ui/art/menu_line.h"

#include <QFontMetricsF>
#include <QStringList>
#include <cmath>

namespace lajota::art {

namespace {

constexpr qreal kTwips = 15;
constexpr qreal kLineLeft = 420;
constexpr qreal kLineTop = 1080;
constexpr qreal kLineHeight = 195;
// The recess reaches this far past the first and the last caption.
constexpr qreal kRecessMargin = 135;

QStringList captions() {
    QStringList all;
    for (const MenuEntry& entry : kMenuEntries) all << menuCaption(entry);
    return all;
}

std::vector<MenuPlace> layOut(const QStringList& captions) {
    const QFontMetricsF metrics(menuFont());
    const qreal gap = metrics.horizontalAdvance(QLatin1Char(' ')) * kTwips;
    std::vector<MenuPlace> line;
    qreal left = kLineLeft;
    const std::size_t count = std::size(kMenuEntries);
    for (std::size_t i = 0; i < count; ++i) {
        const MenuEntry& entry = kMenuEntries[i];
        QString caption = captions[static_cast<qsizetype>(i)];
        if (i + 1 < count) caption += QStringLiteral(" |");
        // Whole pixels, so that the captions start on the same grid at any scale.
        const qreal width =
            std::ceil((metrics.horizontalAdvance(caption) * kTwips + gap) / kTwips) * kTwips;
        line.push_back({entry.command, caption, QRectF(left, kLineTop, width, kLineHeight)});
        left += width;
    }
    return line;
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

const std::vector<MenuPlace>& menuLine() {
    // From the GUI thread only, as every picture of the table.
    static QStringList laidOut;
    static std::vector<MenuPlace> line;
    const QStringList now = captions();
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
    const qreal right = line.back().area.right() + kRecessMargin;
    return QRectF(left / kTwips, 67, (right - left) / kTwips, 24);
}

}  // namespace lajota::art
