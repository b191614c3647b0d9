#pragma once

#include <QLabel>

namespace lajota {

// A plain-text label at a twip rectangle of its window; a command label reacts
// to a left click (press and release over it) with `clicked`.
class CommandLabel : public QLabel {
    Q_OBJECT
public:
    CommandLabel(const QString& text, QRect twips, QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

// A plain-text label placed at a rectangle given in twips.
QLabel* makeLabel(const QString& text, QRect twips, QWidget* parent);

}  // namespace lajota
