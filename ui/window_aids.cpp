// The main window's aids beside the game: the partners' chips follow the
// names and scores, and the mark of the last tile and the automatic pass
// follow the preferences.

#include <array>

#include "ui/auto_pass.h"
#include "ui/items.h"
#include "ui/last_tile_mark.h"
#include "ui/main_window.h"
#include "ui/pair_marks.h"

namespace lajota {

void MainWindow::updatePairMarks() {
    std::array<QRectF, 4> names;
    std::array<QRectF, 4> scores;
    for (int seat = 0; seat < 4; ++seat) {
        names[seat] = m_tableScene.names()[seat]->sceneBoundingRect();
        scores[seat] = m_tableScene.scores()[seat]->sceneBoundingRect();
    }
    const bool pairs = m_game != nullptr && m_game->rules().pairs;
    m_tableScene.pairMarks()->update(pairs, names, scores, m_shownScores);
}

void MainWindow::applyAids() {
    m_tableScene.lastTile()->setWanted(m_preferences.MarcarUltimaPeca);
    m_autoPass->setWanted(m_preferences.PassarAutomaticamente);
}

}  // namespace lajota
