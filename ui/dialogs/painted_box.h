#pragma once

#include <QDialog>
#include <QPixmap>

namespace lajota::dialogs {

// The base of the game's own drawn boxes: a frameless modal dialog that paints
// a picture drawn for it, kept for the device pixel ratio it was drawn at and
// drawn again only when that ratio changes, and that answers every closing key
// alike: Enter, the keypad's Enter and Escape end the box with its closing
// answer (accepted, unless the box says otherwise). Other keys go on to
// QDialog.
class PaintedBox : public QDialog {
    Q_OBJECT

public:
    explicit PaintedBox(QWidget* parent);

protected:
    // The picture of the whole box at `ratio`, in device-independent pixels
    // from the box's top-left corner.
    virtual QPixmap drawBackground(qreal ratio) = 0;
    // The result the closing keys end the box with.
    virtual int closingAnswer() const { return QDialog::Accepted; }

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPixmap m_background;
};

}  // namespace lajota::dialogs
