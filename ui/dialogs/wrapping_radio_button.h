#pragma once

#include <QRadioButton>

class QLabel;

namespace lajota::dialogs {

// An option button whose caption wraps onto several lines inside its fixed
// rectangle; a click anywhere in the rectangle selects it, as with a plain
// option button and its caption.
class WrappingRadioButton : public QRadioButton {
    Q_OBJECT

public:
    explicit WrappingRadioButton(const QString& caption, QWidget* parent = nullptr);

    QString caption() const;

protected:
    bool hitButton(const QPoint& pos) const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeCaption();

    QLabel* m_caption;
};

}  // namespace lajota::dialogs
