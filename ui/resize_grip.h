#pragma once

#include <QPixmap>
#include <QWidget>

namespace lajota {

// The grip drawn at the main window's bottom-right corner. It only shows
// itself: the window's resizer watches it and resizes from that corner.
class ResizeGrip : public QWidget {
    Q_OBJECT
public:
    explicit ResizeGrip(QWidget* window);

    // Keeps the grip in the window's bottom-right corner.
    void placeInCorner();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;  // drawn for the ratio it was last painted at
};

}  // namespace lajota
