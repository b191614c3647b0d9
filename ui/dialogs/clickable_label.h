#pragma once

#include <QLabel>

namespace lajota::dialogs {

// A plain-text label that reports a click of the left mouse button (pressed and
// released over it), for captions that act like the control next to them.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};

// A command label placed at a twip rectangle of its window.
ClickableLabel* makeCommandLabel(const QString& text, QRect twips, QWidget* parent);
// A plain-text label placed at a rectangle given in twips.
QLabel* makeLabel(const QString& text, QRect twips, QWidget* parent);

}  // namespace lajota::dialogs
