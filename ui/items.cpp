#include "ui/items.h"

#include <QFontMetricsF>
#include <QPainter>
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
      m_colour(colour),
      m_alignment(alignment) {}

void TextItem::setText(const QString& text) {
    m_text = text;
    if (m_autoSize) fitToText();
    update();
}

void TextItem::setAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    if (m_autoSize) fitToText();
}

void TextItem::fitToText() {
    const QFontMetricsF metrics(m_font);
    prepareGeometryChange();
    m_size = QSizeF(metrics.horizontalAdvance(m_text) * kTwips + kTwips,
                    std::max(m_size.height(), metrics.height() * kTwips));
}

void TextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (m_text.isEmpty()) return;
    painter->save();
    // Draw in pixel units so the point sizes mean what they say.
    painter->scale(kTwips, kTwips);
    painter->setFont(m_font);
    painter->setPen(m_colour);
    const QRectF box(0, 0, m_size.width() / kTwips, m_size.height() / kTwips);
    painter->drawText(box, static_cast<int>(m_alignment) | Qt::TextWordWrap, m_text);
    painter->restore();
}

}  // namespace lajota
