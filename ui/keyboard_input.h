#pragma once

#include <QObject>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "engine/rules/position.h"
#include "ui/pile_navigation.h"

class QGraphicsRectItem;
class QKeyEvent;
class QWidget;

namespace lajota {

class AnimationSkip;
class BoardAnimator;
class FocusFrame;
class Game;
class InputController;
class TableScene;
class WindowClosing;

// The whole game from the keyboard. A frame shows what the keys act on: a pile
// tile while the human picks, a tile of his hand or "Passar a vez" in his turn.
// While a tile that fits both ends waits for its end, a dashed frame marks the
// place it would take on the table.
//
// Every key gives its action to the input controller, as the mouse does, with
// the same refusals: a key play lifts the framed tile as a drag would and lays
// it at its end (the opening place to open, or end A when it fits nowhere, so
// that the engine refuses it as it refuses such a drop). Keys that
// come while the engine is busy (an animation, the computer's turns), while the
// mouse drags a tile, or outside the human's moment do nothing, but for Space,
// which then skips the table's animations.
//
// The keys:
//   the deal    arrows: the nearest pile tile that way; Enter or Space: pick it
//   his turn    Left, Right: the next tile (and "Passar a vez" after the last
//               when it is offered); Home, End: the first and last tile;
//               Enter or Space: play the tile, or pass; R: turn it over;
//               Ctrl+Left, Ctrl+Right: move it within the hand; P: pass
//   two ends    arrows: the other end; Enter or Space: lay it there;
//               Escape: back to the tiles
//   commands    F2 "Novo Jogo", F3 "Opções", F1 "Ajuda", F4 "Estatísticas",
//               H "Dica", F11 the display switch, Ctrl+M minimise, Ctrl+Q close: each
//               does what a click on its command does at that moment
//   the table's turn   Space: finish the animations at once (animation_skip.h)
class KeyboardInput : public QObject {
    Q_OBJECT
public:
    enum class Target { None, Pile, Hand, Pass };

    // What the keys tell assistive technology.
    struct Hooks {
        std::function<void()> framedMoved;    // the frame went to something else
        std::function<void()> framedRenamed;  // what the frame holds changed in place
    };

    // Listens to the keys of `window`, puts the frames in `scene`, and gives
    // the actions to `input`.
    KeyboardInput(QWidget& window, TableScene& scene, const BoardAnimator& board,
                  InputController& input, const WindowClosing& closing, AnimationSkip& skip,
                  Hooks hooks);

    // The game the keys act on.
    void follow(const Game& game) { m_game = &game; }

    // What the frame is on: a pile position, a hand slot, or the pass command.
    Target target() const { return m_shown ? m_focus.target : Target::None; }
    int targetIndex() const { return m_shown ? m_focus.index : 0; }
    const FocusFrame& frame() const { return *m_frame; }
    // The end marked for the framed tile while it fits both ends.
    std::optional<Side> markedEnd() const { return m_shown ? m_markedEnd : std::nullopt; }
    const FocusFrame& endMarker() const { return *m_endMarker; }
    // What the frame holds, in words ("seis e quatro"); empty without a frame.
    QString framedName() const;
    // Where the framed tile lies in the hand, or the pile, in words.
    QString framedDescription() const;

    // --- Hooks of the window
    // The pile is offered to the human: the frame starts on its first tile.
    void picksBegin() { m_picksStart = true; }
    // The human's turn begins: the frame starts on his leftmost tile.
    void turnBegins() { m_turnStart = true; }
    // An engine call starts: the frame is away while the engine works.
    void engineCalled();
    // An engine call has returned: the frame follows the table.
    void settle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Focus {
        Target target = Target::None;
        int index = 0;
        bool operator==(const Focus&) const = default;
    };

    bool handleKey(const QKeyEvent& key);
    bool commandKey(int key, Qt::KeyboardModifiers modifiers);
    void pileKey(int key, Qt::KeyboardModifiers modifiers);
    void handKey(int key, Qt::KeyboardModifiers modifiers);
    void endKey(int key, Qt::KeyboardModifiers modifiers);

    // Whether the human may act on the table now (not the commands).
    bool humanMayAct() const;
    PileOnTable pileOnTable() const;
    int firstSlot() const;
    int lastSlot() const;
    bool passShown() const;

    void pick(int p);
    void play(int slot);
    void turnOver(int slot);
    void moveInHand(int slot, int to);
    void pass();
    // Where the framed tile would lie at `side`, in twips.
    QRectF placeAtEnd(int slot, Side side) const;

    // Puts the frames where the focus is, or hides them, and tells assistive
    // technology what changed.
    void refresh();
    QRectF targetArea() const;
    void labelCommands();

public:
    // The tooltips in the language in force.
    void retranslate();

private:
    std::array<QGraphicsRectItem*, 3> m_buttonAreas{};  // over the painted window buttons

    QWidget& m_window;
    TableScene& m_scene;
    const BoardAnimator& m_board;
    InputController& m_input;
    const WindowClosing& m_closing;
    AnimationSkip& m_skip;
    Hooks m_hooks;
    const Game* m_game = nullptr;  // owned by the program
    FocusFrame* m_frame;           // owned by the scene
    FocusFrame* m_endMarker;       // owned by the scene
    Focus m_focus;
    std::optional<Side> m_markedEnd;
    bool m_shown = false;
    bool m_picksStart = false;
    bool m_turnStart = false;
    // The last press of Space skipped the table's animations.
    bool m_spaceSkipped = false;
    // What assistive technology was last told about the frame.
    Focus m_announcedFocus;
    QString m_announcedName;
};

}  // namespace lajota
