#pragma once

class QWidget;

namespace lajota::dialogs {

// Gives a small window the look of the game table: dark green felt, wooden
// buttons and frame borders, ivory text boxes and cream captions, in the
// small sans-serif face the windows are laid out for.
void applyTableTheme(QWidget* window);

}  // namespace lajota::dialogs
