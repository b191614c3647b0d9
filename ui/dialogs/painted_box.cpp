#include "ui/dialogs/painted_box.h"

#include <QKeyEvent>
#include <QPainter>

namespace lajota::dialogs {

PaintedBox::PaintedBox(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setModal(true);
    setFocusPolicy(Qt::StrongFocus);
}

void PaintedBox::paintEvent(QPaintEvent* /*event*/) {
    const qreal ratio = devicePixelRatioF();
    if (m_background.isNull() || !qFuzzyCompare(m_background.devicePixelRatio(), ratio))
        m_background = drawBackground(ratio);
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
}

void PaintedBox::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            event->accept();
            done(closingAnswer());
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

}  // namespace lajota::dialogs
