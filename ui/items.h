#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsItem>
#include <QPixmap>
#include <QString>
#include <functional>

#include "engine/layout.h"
#include "ui/dialogs/window_font.h"

namespace lajota {

// Items of the table scene. The scene's unit is the twip (layout::kTwipsPerPixel
// per pixel); a picture keeps its size in logical pixels and so covers that many
// twips per pixel, drawn at the screen's device pixel ratio.

// One picture at a place, taking the size of its picture (an image or picture
// box of the table).
class PictureItem : public QGraphicsItem {
public:
    explicit PictureItem(QGraphicsItem* parent = nullptr) : QGraphicsItem(parent) {}

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }
    qreal width() const { return m_size.width(); }
    qreal height() const { return m_size.height(); }
    qreal left() const { return pos().x(); }
    qreal top() const { return pos().y(); }

    QRectF boundingRect() const override { return {QPointF(0, 0), m_size}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QPixmap m_picture;
    QSizeF m_size;  // twips
};

// A tile: its blank face and the two pip halves inside it.
class TileItem : public PictureItem {
public:
    explicit TileItem(QGraphicsItem* parent = nullptr);

    // The halves with their top-left in twips inside the tile.
    void setHalves(const QPixmap& first, QPointF firstPos, const QPixmap& second,
                   QPointF secondPos);
    void hideHalves();
    PictureItem& firstHalf() { return *m_first; }
    PictureItem& secondHalf() { return *m_second; }
    const PictureItem& firstHalf() const { return *m_first; }
    const PictureItem& secondHalf() const { return *m_second; }

private:
    PictureItem* m_first;  // owned as child items
    PictureItem* m_second;
};

// A label: plain text in a box of the given size in twips, drawn with an ordinary
// point-size font. With `autoSize` the box takes the width of the text.
class TextItem : public QGraphicsItem {
public:
    TextItem(QSizeF size, QFont font, QColor colour, Qt::Alignment alignment,
             QGraphicsItem* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return m_text; }
    const QFont& font() const { return m_font; }
    // Called after every setText, for whoever follows what the label says.
    void setTextHandler(std::function<void()> handler) { m_textHandler = std::move(handler); }
    void setAutoSize(bool autoSize);
    // A new box, in twips (an auto-sized label takes its text's width again).
    void setSize(QSizeF size);
    // An auto-sized label whose text would be wider than `twips` is drawn in
    // a smaller face until it fits, with room to spare for the rounding of
    // glyphs on a board shown smaller than its size; 0: any width.
    void setMaxWidth(qreal twips);
    // The point size the text is drawn at.
    qreal drawnPointSize() const { return m_drawnFont.pointSizeF(); }
    void setColour(QColor colour) {
        m_colour = colour;
        update();
    }

    QRectF boundingRect() const override { return {QPointF(0, 0), m_size}; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void fitToText();

    QString m_text;
    std::function<void()> m_textHandler;
    QSizeF m_size;
    QFont m_font;
    QFont m_drawnFont;  // m_font, or smaller to keep within m_maxWidth
    QColor m_colour;
    Qt::Alignment m_alignment;
    bool m_autoSize = false;
    qreal m_maxWidth = 0;
};

// The mark under the name of the seat whose turn it is: a soft golden glow
// with a bright underline, sized to the name it marks.
class TurnMarkItem : public QGraphicsItem {
public:
    explicit TurnMarkItem(QGraphicsItem* parent = nullptr) : QGraphicsItem(parent) {}
    // Covers `area` (twips, scene coordinates), the name's box.
    void markArea(const QRectF& area);

    QRectF boundingRect() const override { return m_box; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRectF m_box;
};

}  // namespace lajota
