#include "ui/items.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace lajota {

namespace {
constexpr qreal kTwips = layout::kTwipsPerPixel;
}  // namespace

void PictureItem::setPicture(const QPixmap& picture) {
    // Every picture has a whole logical size. Drawn at a ratio such as 1.25 its
    // pixel count is rounded; the item keeps the logical size all the same, so
    // that places and hit areas are the same at every scale of the board.
    const QSizeF logical = picture.deviceIndependentSize();
    const QSizeF size = QSizeF(std::round(logical.width()), std::round(logical.height())) * kTwips;
    if (size != m_size) prepareGeometryChange();
    m_picture = picture;
    m_size = size;
    update();
}

void PictureItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (m_picture.isNull()) return;
    painter->drawPixmap(boundingRect(), m_picture, QRectF(m_picture.rect()));
}

TileItem::TileItem(QGraphicsItem* parent)
    : PictureItem(parent), m_first(new PictureItem(this)), m_second(new PictureItem(this)) {
    m_first->hide();
    m_second->hide();
}

void TileItem::setHalves(const QPixmap& first, QPointF firstPos, const QPixmap& second,
                         QPointF secondPos) {
    m_first->setPicture(first);
    m_first->setPos(firstPos);
    m_first->show();
    m_second->setPicture(second);
    m_second->setPos(secondPos);
    m_second->show();
}

void TileItem::hideHalves() {
    m_first->hide();
    m_second->hide();
}

TextItem::TextItem(QSizeF size, QFont font, QColor colour, Qt::Alignment alignment,
                   QGraphicsItem* parent)
    : QGraphicsItem(parent),
      m_size(size),
      m_font(std::move(font)),
      m_drawnFont(m_font),
      m_colour(colour),
      m_alignment(alignment) {}

void TextItem::setText(const QString& text) {
    m_text = text;
    if (m_autoSize) fitToText();
    update();
    if (m_textHandler) m_textHandler();
}

void TextItem::setSize(QSizeF size) {
    prepareGeometryChange();
    m_size = size;
    if (m_autoSize) fitToText();
    update();
}

void TextItem::setAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    if (m_autoSize) fitToText();
}

void TextItem::setMaxWidth(qreal twips) {
    m_maxWidth = twips;
    if (m_autoSize) fitToText();
}

void TextItem::fitToText() {
    // Glyphs drawn at a smaller scale round up to whole pixels: a tenth to spare.
    constexpr qreal kSpare = 0.9;
    constexpr qreal kSmallestPoints = 6;
    m_drawnFont = m_font;
    const auto width = [this] {
        return QFontMetricsF(m_drawnFont).horizontalAdvance(m_text) * kTwips + kTwips;
    };
    while (m_maxWidth > 0 && width() > m_maxWidth * kSpare &&
           m_drawnFont.pointSizeF() - 0.25 >= kSmallestPoints) {
        m_drawnFont.setPointSizeF(m_drawnFont.pointSizeF() - 0.25);
    }
    const QFontMetricsF metrics(m_drawnFont);
    prepareGeometryChange();
    m_size = QSizeF(width(), std::max(m_size.height(), metrics.height() * kTwips));
}

void TextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (m_text.isEmpty()) return;
    painter->save();
    // Draw in pixel units so the point sizes mean what they say.
    painter->scale(kTwips, kTwips);
    painter->setFont(m_drawnFont);
    painter->setPen(m_colour);
    const QRectF box(0, 0, m_size.width() / kTwips, m_size.height() / kTwips);
    painter->drawText(box, static_cast<int>(m_alignment) | Qt::TextWordWrap, m_text);
    painter->restore();
}

void TurnMarkItem::markArea(const QRectF& area) {
    prepareGeometryChange();
    setPos(area.topLeft());
    // A little wider and taller than the name, for the glow to fade out in.
    m_box = QRectF(-4 * kTwips, -2 * kTwips, area.width() + 8 * kTwips, area.height() + 5 * kTwips);
}

void TurnMarkItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const QColor gold(240, 200, 96);
    QRadialGradient glow(m_box.center(), m_box.width() / 2);
    QColor inner = gold;
    inner.setAlpha(120);
    QColor outer = gold;
    outer.setAlpha(0);
    glow.setColorAt(0, inner);
    glow.setColorAt(1, outer);
    painter->setBrush(glow);
    painter->drawRoundedRect(m_box, 6 * kTwips, 6 * kTwips);
    // The underline, two pixels high, just below the text.
    const qreal y = m_box.bottom() - 3 * kTwips;
    painter->setBrush(gold);
    painter->drawRoundedRect(
        QRectF(m_box.left() + 3 * kTwips, y, m_box.width() - 6 * kTwips, 2 * kTwips), kTwips,
        kTwips);
    painter->restore();
}

}  // namespace lajota
