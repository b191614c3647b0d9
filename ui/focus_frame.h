#pragma once

#include <QGraphicsItem>
#include <QRectF>

namespace lajota {

// The frame around what the keys act on: a rounded rectangle in the gold of
// the table's trim over a dark edge, so that it shows on the green felt as
// well as on the dark bar of the hand. Drawn dashed, it marks the place a tile
// would take on the table.
class FocusFrame : public QGraphicsItem {
public:
    enum class Line { Solid, Dashed };

    explicit FocusFrame(Line line, QGraphicsItem* parent = nullptr);

    // Puts the frame around `area` (twips), just outside it.
    void surround(const QRectF& area);
    // Keeps the frame inside `bounds` (twips): a frame that would cross an
    // edge of the board is drawn just inside it.
    void setBounds(const QRectF& bounds) { m_bounds = bounds; }
    // The area the frame surrounds.
    const QRectF& area() const { return m_area; }
    Line line() const { return m_line; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QRectF outline() const;

    Line m_line;
    QRectF m_area;
    QRectF m_bounds;
};

}  // namespace lajota
