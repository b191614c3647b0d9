#pragma once

#include <QKeyEvent>

namespace lajota::dialogs {

// The keys every window of the game answers as its closing command: Enter,
// the keypad's Enter and Escape.
inline bool isClosingKey(const QKeyEvent* event) {
    const int key = event->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

}  // namespace lajota::dialogs
