#pragma once

#include <QPointF>
#include <QRectF>
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tile.h"
#include "ui/art/menu_line.h"
#include "ui/art/pictures.h"

class QGraphicsScene;
class QObject;

namespace lajota {

struct Preferences;
class LastTileMark;
class PairMarks;
class PictureItem;
class TextItem;
class TileItem;
class TurnMarkItem;

// The table's scene in twips and every item drawn on it: the background, the
// menu line and the commands, the message line, the captions, names and
// scores, the hands, the pile, the table and the tiles in flight. It knows
// the hot areas of the commands and what lies under a point, and dresses
// tiles with the pictures of the scale on screen, in the style of the
// display preferences it is given.
class TableScene {
public:
    enum class Hot {
        None,
        CaptionBar,
        Minimise,
        DisplaySwitch,
        Close,
        NewGame,
        Options,
        Help,
        Statistics,
        Hint,
        ScoreSheet,
        Pass,
        Pile,
        Hand,
        Mover
    };
    struct Hit {
        Hot hot = Hot::None;
        int index = 0;  // pile position or hand slot
        bool operator==(const Hit&) const = default;
    };

    // The drag of a hand tile, all of it in one place (PedraSelecionada,
    // Arrastando, JMoveu, PegaX/PegaY). It is reset whenever a drop ends,
    // whatever its outcome.
    struct Drag {
        bool active = false;  // a tile is lifted and follows the pointer
        int slot = 0;         // the hand slot of the lifted tile
        bool moved = false;   // the drag rearranged the hand
        QPointF grab;         // where the tile was grabbed, from its top-left
        void end() {
            active = false;
            moved = false;
            slot = 0;
        }
    };

    // The scene is a child of `parent`; `preferences` must outlive it.
    TableScene(QObject* parent, const Preferences& preferences);
    ~TableScene();
    TableScene(const TableScene&) = delete;
    TableScene& operator=(const TableScene&) = delete;

    // Puts the items in the scene, hidden until the game shows them.
    void build();
    // The menu line, its recess in the background and "Passar a vez" in the
    // language in force.
    void retranslate();

    // The hot areas of the commands, in twips.
    static QRectF newGameCommandArea();
    static QRectF statisticsCommandArea();
    static QRectF hintCommandArea();
    static QRectF passCommandArea();
    static QRectF closeButtonArea();
    static QRectF minimiseButtonArea();
    static QRectF displaySwitchButtonArea();
    // The hot area of the menu line that gives this command.
    static Hot hotOf(art::MenuCommand command);
    // The table itself: the felt, the pile and the hands, not a command.
    static bool onTable(Hot hot);
    // What lies under a point of the scene, the topmost first.
    Hit hitTest(QPointF at) const;

    // The pictures, drawn for the board's scale on screen.
    art::PictureCache& pictures() { return m_pictures; }
    qreal boardScale() const { return m_boardScale; }
    // Draws the whole set for a new scale, and the background with it.
    void drawForScale(qreal scale);
    qreal dpr() const;
    int pedrax() const;
    // Gives a tile item the face of `kind` in the current style, with the
    // pip halves of `tile`.
    void dress(TileItem* item, art::FaceKind kind, const Tile& tile);
    // The image of a hand slot, seat 0 the human's.
    PictureItem* handImage(int seat, int slot) const;

    QGraphicsScene* scene() const { return m_scene; }
    PictureItem* background() const { return m_background; }
    const std::array<TextItem*, std::size(art::kMenuEntries)>& menu() const { return m_menu; }
    TextItem* message() const { return m_message; }
    TextItem* messageShadow() const { return m_messageShadow; }
    TextItem* dealCaption() const { return m_dealCaption; }
    TextItem* dealCaptionShadow() const { return m_dealCaptionShadow; }
    TextItem* pass() const { return m_pass; }
    TextItem* passShadow() const { return m_passShadow; }
    const std::array<TextItem*, 4>& names() const { return m_names; }
    const std::array<TextItem*, 4>& scores() const { return m_scores; }
    TurnMarkItem* turnMark() const { return m_turnMark; }
    LastTileMark* lastTile() const { return m_lastTile; }
    PairMarks* pairMarks() const { return m_pairMarks.get(); }
    const std::array<TileItem*, 8>& human() const { return m_human; }
    const std::array<std::array<PictureItem*, 8>, 4>& computerHands() const {
        return m_computerHands;
    }
    // The pile and the table tiles come and go with the deals.
    std::array<PictureItem*, 29>& pile() { return m_pile; }
    const std::array<PictureItem*, 29>& pile() const { return m_pile; }
    std::array<TileItem*, 29>& table() { return m_table; }
    const std::array<TileItem*, 29>& table() const { return m_table; }
    std::vector<TileItem*>& revealed() { return m_revealed; }
    PictureItem* flying() const { return m_flying; }  // PicMove
    TileItem* mover() const { return m_mover; }       // PicMover
    // The drag of the tile the mover shows.
    Drag& drag() { return m_drag; }
    const Drag& drag() const { return m_drag; }

private:
    QGraphicsScene* m_scene;  // child of the parent given
    const Preferences& m_preferences;
    qreal m_boardScale = 1.0;      // the scale the pictures are drawn for: quarters, 1 at least
    art::PictureCache m_pictures;  // the pictures at the scale on screen

    // Owned by the scene.
    PictureItem* m_background = nullptr;
    std::array<TextItem*, std::size(art::kMenuEntries)> m_menu{};  // in the line's order
    std::array<TextItem*, std::size(art::kMenuEntries)> m_menuShadows{};
    TextItem* m_message = nullptr;
    TextItem* m_messageShadow = nullptr;
    TextItem* m_dealCaption = nullptr;
    TextItem* m_dealCaptionShadow = nullptr;
    TextItem* m_pass = nullptr;
    TextItem* m_passShadow = nullptr;
    std::array<TextItem*, 4> m_names{};
    std::array<TextItem*, 4> m_scores{};
    TurnMarkItem* m_turnMark = nullptr;
    LastTileMark* m_lastTile = nullptr;
    std::unique_ptr<PairMarks> m_pairMarks;
    std::array<TileItem*, 8> m_human{};
    std::array<std::array<PictureItem*, 8>, 4> m_computerHands{};
    std::array<PictureItem*, 29> m_pile{};
    std::array<TileItem*, 29> m_table{};
    std::vector<TileItem*> m_revealed;
    PictureItem* m_flying = nullptr;
    TileItem* m_mover = nullptr;
    Drag m_drag;
};

}  // namespace lajota
