#include "ui/command_label.h"

#include <QMouseEvent>

namespace lajota {

namespace {
QRect pixels(QRect twips) {
    return {twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15};
}
}  // namespace

CommandLabel::CommandLabel(const QString& text, QRect twips, QWidget* parent)
    : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setGeometry(pixels(twips));
}

void CommandLabel::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void CommandLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click) emit clicked();
}

QLabel* makeLabel(const QString& text, QRect twips, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(pixels(twips));
    return label;
}

}  // namespace lajota
