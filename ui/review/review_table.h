#pragma once

#include <QGraphicsScene>
#include <array>
#include <vector>

#include "engine/game_state.h"
#include "ui/art/picture_cache.h"

namespace lajota {

class FocusFrame;
class LastTileMark;
class PictureItem;
class TextItem;
class TileItem;
class TurnMarkItem;

// The table of a hand under review, drawn as the game's table draws it, in
// twips of the 800 x 600 board: its background, the four hands face up in
// their slots, the chain as laid with the last tile marked, and the names
// with their scores. It shows one moment at a time and keeps nothing of the
// one before.
class ReviewTable : public QGraphicsScene {
    Q_OBJECT
public:
    explicit ReviewTable(QObject* parent = nullptr);

    // Draws `state` with the tile style `pedrax` at the pixel ratio `dpr`;
    // the seat to play next is marked unless the hand has `ended`.
    void show(const GameState& state, int pedrax, qreal dpr, bool ended = false);
    // Frames `tile` in the human's hand, as the move he could have made
    // instead; an empty tile, or one no longer in his hand, frames nothing.
    void markInHumanHand(const Tile& tile);
    // The area framed in his hand, empty when none.
    QRectF markedInHand() const;
    // Draws the moment shown again at another ratio.
    void redraw(qreal dpr);

    // What is shown, for tests: the tiles of each hand by slot (empty slots
    // left out) and the chain's tiles in the order laid, the opening first,
    // each with its place in twips and as drawn.
    struct ShownTile {
        Tile tile;
        QPointF at;
        bool operator==(const ShownTile&) const = default;
    };
    const std::array<std::vector<ShownTile>, kSeats>& shownHands() const { return m_shownHands; }
    const std::vector<ShownTile>& shownChain() const { return m_shownChain; }
    const LastTileMark& lastTileMark() const { return *m_lastTile; }

private:
    TileItem* addTile(int kind, const Tile& tile, QPointF at, qreal z);
    void clearMoment();

    art::PictureCache m_pictures;
    PictureItem* m_background;
    LastTileMark* m_lastTile;
    TurnMarkItem* m_turnMark;
    FocusFrame* m_handMark;
    std::array<TextItem*, kSeats> m_names{};
    std::array<TextItem*, kSeats> m_scores{};
    std::vector<TileItem*> m_tiles;  // of the moment shown, owned by the scene
    std::array<std::vector<ShownTile>, kSeats> m_shownHands;
    std::vector<ShownTile> m_shownChain;
    GameState m_state;
    int m_pedrax = 0;
    bool m_ended = false;
    qreal m_dpr = 1;
};

}  // namespace lajota
