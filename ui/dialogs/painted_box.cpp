#include "ui/dialogs/painted_box.h"

#include <QPainter>

#include "ui/dialogs/closing_keys.h"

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
    if (!isClosingKey(event)) {
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
    done(closingAnswer());
}

}  // namespace lajota::dialogs
