#pragma once

#include <QGraphicsItem>
#include <QRectF>

namespace lajota {

// The mark around the tile laid last, so that a player who looked away sees
// what changed: a bright rim with a soft halo, just outside the tile. It moves
// to each new tile as it is shown on the table and goes with the table.
class LastTileMark : public QGraphicsItem {
public:
    explicit LastTileMark(QGraphicsItem* parent = nullptr);

    // Marks the tile covering `area` (twips), or nothing with an empty area.
    void mark(const QRectF& area);
    void clear() { mark({}); }
    // The player's choice: without it the mark never shows.
    void setWanted(bool wanted);
    bool wanted() const { return m_wanted; }
    // The area of the tile marked, empty when none.
    const QRectF& area() const { return m_area; }

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void updateShown();

    QRectF m_area;
    bool m_wanted = true;
};

}  // namespace lajota
