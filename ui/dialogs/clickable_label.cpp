#include "ui/dialogs/clickable_label.h"

#include <QMouseEvent>

#include "ui/dialogs/twips.h"

namespace lajota::dialogs {

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    event->accept();
    if (rect().contains(event->position().toPoint())) emit clicked();
}

ClickableLabel* makeCommandLabel(const QString& text, QRect twips, QWidget* parent) {
    auto* label = new ClickableLabel(text, parent);
    label->setGeometry(twipsRect(twips));
    return label;
}

QLabel* makeLabel(const QString& text, QRect twips, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(twipsRect(twips));
    return label;
}

}  // namespace lajota::dialogs
