#pragma once

class QWidget;

namespace lajota::dialogs {

// Places a small window centred over its parent's window, or on the screen when
// it has none. Placed by hand: the dialog's own placement leaves room for a
// window frame above and left of it, which neither the small windows nor the
// table have.
void centreOverParent(QWidget* window);

}  // namespace lajota::dialogs
