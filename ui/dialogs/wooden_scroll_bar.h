#pragma once

#include <QScrollBar>

namespace lajota::dialogs {

// A horizontal scroll bar painted in the table's colours: a dark wooden groove,
// an ivory slider and wooden arrow buttons. It keeps the style's geometry, so
// clicks and drags work exactly as on a plain scroll bar.
class WoodenScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit WoodenScrollBar(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace lajota::dialogs
