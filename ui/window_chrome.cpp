#include "ui/window_chrome.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "settings/settings_store.h"
#include "ui/dialogs/display_switch.h"
#include "ui/freed_memory.h"
#include "ui/resize_grip.h"
#include "ui/table_scene.h"
#include "ui/table_view.h"
#include "ui/window_closing.h"
#include "ui/window_place.h"
#include "ui/window_resizer.h"

namespace lajota {

namespace {

// How long a new size rests before the pictures are drawn for its scale.
constexpr int kSizeRestMs = 120;

// The scale the pictures are drawn for when the board is shown at `shown`.
qreal pictureScale(qreal shown) {
    return std::max(1.0, std::ceil(shown * 4 - 1e-6) / 4);
}

}  // namespace

WindowChrome::WindowChrome(QWidget& window, TableView& view, TableScene& scene,
                           SettingsStore& store, const WindowClosing& closing,
                           std::function<void()> redrawTiles)
    : m_window(window),
      m_view(view),
      m_scene(scene),
      m_store(store),
      m_closing(closing),
      m_redrawTiles(std::move(redrawTiles)),
      m_resizer(new WindowResizer(&window)),
      m_grip(new ResizeGrip(&window)) {
    m_redrawForScale.setSingleShot(true);
    m_redrawForScale.setInterval(kSizeRestMs);
    QObject::connect(&m_redrawForScale, &QTimer::timeout, &m_window,
                     [this] { updateBoardScale(); });
    m_store.loadWindowPlace(m_remembered);
    const std::vector<ScreenArea> screens = applicationScreens();
    m_startPlace = startPlace(m_remembered, screens, screens.front());
    m_window.resize(m_startPlace.size());
}

WindowChrome::~WindowChrome() = default;

void WindowChrome::start() {
    m_displaySwitch = std::make_unique<dialogs::DisplaySwitch>(&m_window, [this](bool) {
        fitBoard();
        if (!m_closing.started()) saveWindowPlace();
    });
    m_resizer->watchEdges(m_view.viewport());
    m_resizer->watchGrip(m_grip);
    fitBoard();
    updateBoardScale();
}

void WindowChrome::placeAtStart() {
    // CentraJanela, or the place where the last run left the window, full
    // screen again if it was left so.
    m_window.move(m_startPlace.topLeft());
    if (m_remembered.TelaCheia) toggleDisplay();
}

void WindowChrome::fitBoard() {
    m_view.fill(m_window.size());
    // The new size shows at once with the pictures it has, smoothed; those for
    // its scale are drawn once the size has rested. Drawing the first set at a
    // scale takes a while, and resizing by an edge passes through many sizes.
    const qreal shown = m_view.boardScale();
    m_view.setRenderHint(QPainter::SmoothPixmapTransform,
                         std::abs(shown - m_scene.boardScale()) > 1e-6);
    if (!qFuzzyCompare(pictureScale(shown), m_scene.boardScale())) m_redrawForScale.start();
    // No grip in full screen, where the window keeps the screen's size.
    m_grip->setVisible(!displaySwitched());
    m_grip->placeInCorner();
}

void WindowChrome::rememberPlace() {
    if (!m_shown || displaySwitched() || m_window.isMinimized() || m_window.isMaximized() ||
        m_window.isFullScreen()) {
        return;
    }
    m_normalPlace = m_window.geometry();
}

void WindowChrome::saveWindowPlace() {
    if (!m_normalPlace.isValid()) return;
    WindowPlace place;
    place.JanelaX = m_normalPlace.x();
    place.JanelaY = m_normalPlace.y();
    place.JanelaLargura = m_normalPlace.width();
    place.JanelaAltura = m_normalPlace.height();
    place.TelaCheia = displaySwitched();
    m_store.saveWindowPlace(place);
}

bool WindowChrome::displaySwitched() const {
    return m_displaySwitch && m_displaySwitch->isSwitched();
}

void WindowChrome::toggleDisplay() {
    if (m_displaySwitch && !m_closing.started()) m_displaySwitch->toggle();
}

void WindowChrome::restoreDisplay() {
    // Leave the desktop as it was, from either state of the display.
    if (m_displaySwitch) m_displaySwitch->restore();
}

void WindowChrome::updateBoardScale() {
    // Pictures are drawn for the scale the board is shown at, so that a larger
    // board stays crisp; the scale is rounded up to quarters so that resizing
    // draws a new set only at each quarter, not at each pixel. A board smaller
    // than its own size shows the pictures of its own size, scaled down. Only
    // pictures shown at another scale than they were drawn for are smoothed,
    // so a board at its drawn scale keeps every pixel as drawn.
    const qreal shown = m_view.boardScale();
    const qreal scale = pictureScale(shown);
    m_view.setRenderHint(QPainter::SmoothPixmapTransform, std::abs(shown - scale) > 1e-6);
    if (qFuzzyCompare(scale, m_scene.boardScale())) return;
    m_scene.drawForScale(scale);
    m_redrawTiles();
    // The temporaries of the drawing and the pictures of the scale before are free now.
    returnFreedMemory();
}

}  // namespace lajota
