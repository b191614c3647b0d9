#pragma once

class QWidget;

namespace lajota::dialogs {

// Centres a top-level window on its screen: left = (screen width - window width) / 2,
// top = (screen height - window height) / 2, using the whole screen (not only the part
// free of panels) and the window's outer size when it is known.
void centreOnScreen(QWidget* window);

}  // namespace lajota::dialogs
