// The main window's aids beside the game: the partners' chips follow the
// names and scores, and the mark of the last tile and the automatic pass
// follow the preferences.

#include <array>

#include "ui/auto_pass.h"
#include "ui/board_animator.h"
#include "ui/items.h"
#include "ui/last_tile_mark.h"
#include "ui/main_window.h"
#include "ui/pair_marks.h"
#include "ui/take_back.h"

namespace lajota {

void MainWindow::applyPreferences(const SettingsValues& chosen) {
    const bool restyled = chosen.pipHalfOffset() != m_preferences.pipHalfOffset();
    m_preferences = chosen;
    applyAids();
    if (m_languageHandler) m_languageHandler(m_preferences.Idioma);
    if (restyled) m_board->redrawTiles();
    m_board->showPlayableTiles(m_board->playable());
}

void MainWindow::applyAids() {
    m_tableScene.lastTile()->setWanted(m_preferences.MarcarUltimaPeca);
    m_autoPass->setWanted(m_preferences.PassarAutomaticamente);
    m_takeBack->setWanted(m_preferences.PermitirDesfazer);
}

}  // namespace lajota
