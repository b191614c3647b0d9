#include "ui/keyboard_input.h"

#include <QCoreApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QPen>
#include <QWidget>

#include "engine/game.h"
#include "engine/layout.h"
#include "engine/rules/chain_layout.h"
#include "engine/rules/drop_target.h"
#include "engine/rules/moves.h"
#include "ui/animation_skip.h"
#include "ui/art/pictures.h"
#include "ui/board_animator.h"
#include "ui/focus_frame.h"
#include "ui/input_controller.h"
#include "ui/items.h"
#include "ui/table_busy.h"
#include "ui/table_scene.h"
#include "ui/tile_names.h"
#include "ui/window_closing.h"

namespace lajota {

namespace {

// Above the tiles and the floating copy, below a lifted tile.
constexpr qreal kFrameZ = 45;

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

std::optional<Direction> arrow(int key) {
    switch (key) {
        case Qt::Key_Left:
            return Direction::Left;
        case Qt::Key_Right:
            return Direction::Right;
        case Qt::Key_Up:
            return Direction::Up;
        case Qt::Key_Down:
            return Direction::Down;
        default:
            return std::nullopt;
    }
}

// The keys of the table, whatever the moment; they never reach the window.
bool isTableKey(int key) {
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Escape:
        case Qt::Key_R:
        case Qt::Key_P:
            return true;
        default:
            return false;
    }
}

Side otherSide(Side side) {
    return side == Side::A ? Side::B : Side::A;
}

}  // namespace

KeyboardInput::KeyboardInput(QWidget& window, TableScene& scene, const BoardAnimator& board,
                             InputController& input, const WindowClosing& closing,
                             AnimationSkip& skip, Hooks hooks)
    : QObject(&window),
      m_window(window),
      m_scene(scene),
      m_board(board),
      m_input(input),
      m_closing(closing),
      m_skip(skip),
      m_hooks(std::move(hooks)),
      m_frame(new FocusFrame(FocusFrame::Line::Solid)),
      m_endMarker(new FocusFrame(FocusFrame::Line::Dashed)) {
    for (FocusFrame* frame : {m_frame, m_endMarker}) {
        m_scene.scene()->addItem(frame);
        frame->setZValue(kFrameZ);
        frame->setBounds(m_scene.scene()->sceneRect());
        frame->hide();
    }
    labelCommands();
    m_window.installEventFilter(this);
}

// Each command tells its key in its tooltip; the window buttons are painted in
// the background, so invisible areas over them carry theirs.
void KeyboardInput::labelCommands() {
    const QRectF areas[] = {TableScene::minimiseButtonArea(), TableScene::displaySwitchButtonArea(),
                            TableScene::closeButtonArea()};
    for (std::size_t i = 0; i < m_buttonAreas.size(); ++i) {
        auto* item = new QGraphicsRectItem(areas[i]);
        item->setPen(Qt::NoPen);
        item->setBrush(Qt::NoBrush);
        item->setZValue(1);
        m_scene.scene()->addItem(item);
        m_buttonAreas[i] = item;
    }
    retranslate();
}

void KeyboardInput::retranslate() {
    for (std::size_t i = 0; i < m_scene.menu().size(); ++i) {
        const art::MenuEntry& entry = art::kMenuEntries[i];
        m_scene.menu()[i]->setToolTip(QStringLiteral("%1 (%2)").arg(
            art::menuCaption(entry), QString::fromUtf8(entry.keyName)));
    }
    m_scene.pass()->setToolTip(QCoreApplication::translate("KeyboardInput", "Passar a vez (P)"));
    const QString tips[] = {
        QCoreApplication::translate("KeyboardInput", "Minimizar (Ctrl+M)"),
        QCoreApplication::translate("KeyboardInput", "Trocar o modo da tela (F11)"),
        QCoreApplication::translate("KeyboardInput", "Fechar (Ctrl+Q)")};
    for (std::size_t i = 0; i < m_buttonAreas.size(); ++i) m_buttonAreas[i]->setToolTip(tips[i]);
}

bool KeyboardInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::KeyPress) {
        return handleKey(*static_cast<QKeyEvent*>(event));
    }
    return QObject::eventFilter(watched, event);
}

bool KeyboardInput::handleKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    // While the table runs, Space finishes its animations and does nothing
    // else; held down, it does not go on to pick or play once the human is
    // waited for.
    if (key.key() == Qt::Key_Space) {
        if (key.isAutoRepeat() && m_spaceSkipped) return true;
        m_spaceSkipped = m_skip.request();
        if (m_spaceSkipped) return true;
    }
    if (commandKey(key.key(), modifiers)) return true;
    if (!isTableKey(key.key())) return false;
    if (!humanMayAct()) return true;
    refresh();
    if (m_game->phase() == Phase::HumanPicking) {
        pileKey(key.key(), modifiers);
    } else if (m_markedEnd) {
        endKey(key.key(), modifiers);
    } else {
        handKey(key.key(), modifiers);
    }
    refresh();
    return true;
}

bool KeyboardInput::commandKey(int key, Qt::KeyboardModifiers modifiers) {
    using Hot = TableScene::Hot;
    std::optional<Hot> command;
    if (modifiers == Qt::NoModifier) {
        for (const art::MenuEntry& entry : art::kMenuEntries) {
            if (entry.key == key) command = TableScene::hotOf(entry.command);
        }
        if (key == Qt::Key_F11) command = Hot::DisplaySwitch;
    } else if (modifiers == Qt::ControlModifier) {
        if (key == Qt::Key_Q) command = Hot::Close;
        if (key == Qt::Key_M) command = Hot::Minimise;
    }
    if (!command) return false;
    if (!m_closing.started() && m_game != nullptr) m_input.clickCommand(*command);
    return true;
}

bool KeyboardInput::humanMayAct() const {
    if (m_game == nullptr || m_closing.started() || tableBusy(*m_game, m_skip) ||
        m_scene.drag().active) {
        return false;
    }
    if (m_game->phase() == Phase::HumanPicking) return m_board.pileEnabled();
    return m_game->humanMayPlay() && m_board.humanEnabled();
}

// --- The deal

PileOnTable KeyboardInput::pileOnTable() const {
    PileOnTable onTable;
    for (int p = 1; p <= kTilesInSet; ++p) {
        const PictureItem* tile = m_scene.pile()[static_cast<std::size_t>(p)];
        onTable[static_cast<std::size_t>(p)] =
            tile != nullptr && tile->isVisible() && m_game->pileTileAvailable(p);
    }
    return onTable;
}

void KeyboardInput::pileKey(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers != Qt::NoModifier || m_focus.target != Target::Pile) return;
    if (const std::optional<Direction> direction = arrow(key)) {
        m_focus.index = pileTileToward(m_focus.index, *direction, pileOnTable());
        return;
    }
    if (isEnter(key)) pick(m_focus.index);
}

void KeyboardInput::pick(int p) {
    if (pileOnTable()[static_cast<std::size_t>(p)]) m_input.pick(p);
}

// --- The human's turn

int KeyboardInput::firstSlot() const {
    const Hand& hand = m_game->position().hands[kHuman];
    for (int slot = 1; slot <= kTilesPerHand; ++slot) {
        if (!hand[slot].empty()) return slot;
    }
    return 0;
}

int KeyboardInput::lastSlot() const {
    const Hand& hand = m_game->position().hands[kHuman];
    for (int slot = kTilesPerHand; slot >= 1; --slot) {
        if (!hand[slot].empty()) return slot;
    }
    return 0;
}

bool KeyboardInput::passShown() const {
    return m_scene.pass()->isVisible();
}

void KeyboardInput::handKey(int key, Qt::KeyboardModifiers modifiers) {
    const Hand& hand = m_game->position().hands[kHuman];
    const bool onTile = m_focus.target == Target::Hand;
    const int slot = onTile ? m_focus.index : 0;
    if (modifiers == Qt::ControlModifier) {
        if (!onTile) return;
        if (key == Qt::Key_Left) moveInHand(slot, slot - 1);
        if (key == Qt::Key_Right) moveInHand(slot, slot + 1);
        return;
    }
    if (modifiers != Qt::NoModifier) return;
    switch (key) {
        case Qt::Key_Left:
            if (m_focus.target == Target::Pass) {
                m_focus = {Target::Hand, lastSlot()};
            } else if (onTile && slot > 1 && !hand[slot - 1].empty()) {
                m_focus.index = slot - 1;
            }
            return;
        case Qt::Key_Right:
            if (onTile && slot < kTilesPerHand && !hand[slot + 1].empty()) {
                m_focus.index = slot + 1;
            } else if (onTile && passShown()) {
                m_focus = {Target::Pass, 0};
            }
            return;
        case Qt::Key_Home:
            m_focus = {Target::Hand, firstSlot()};
            return;
        case Qt::Key_End:
            m_focus = {Target::Hand, lastSlot()};
            return;
        case Qt::Key_R:
            if (onTile) turnOver(slot);
            return;
        case Qt::Key_P:
            pass();
            return;
        default:
            break;
    }
    if (!isEnter(key)) return;
    if (m_focus.target == Target::Pass) {
        pass();
    } else if (onTile) {
        play(slot);
    }
}

void KeyboardInput::turnOver(int slot) {
    // The floating copy of a hovered tile would stand over a tile the keys change.
    m_input.hideHoverCopy();
    m_input.turnOver(slot);
}

void KeyboardInput::moveInHand(int slot, int to) {
    if (to < 1 || to > kTilesPerHand) return;
    m_input.hideHoverCopy();
    // The frame goes with the tile.
    m_input.setDownInHand(slot, to, [this, to] { m_focus = {Target::Hand, to}; });
}

void KeyboardInput::pass() {
    if (passShown()) m_input.clickCommand(TableScene::Hot::Pass);
}

QRectF KeyboardInput::placeAtEnd(int slot, Side side) const {
    const Tile& tile = m_game->position().hands[kHuman][slot];
    const EndState& end = m_game->state().chain.end(side);
    const ChainPlacement at = side == Side::B
                                  ? placeAtEndB(end, tile.isDouble(), standardTableFrame())
                                  : placeAtEndA(end, tile.isDouble(), standardTableFrame());
    const qreal width = at.vertical ? layout::kTileShort : layout::kTileLong;
    const qreal height = at.vertical ? layout::kTileLong : layout::kTileShort;
    return {at.left, at.top, width, height};
}

void KeyboardInput::play(int slot) {
    const Position& position = m_game->position();
    const Tile tile = position.hands[kHuman][slot];
    if (tile.empty()) return;
    if (position.opener == kHuman && position.chainEmpty()) {
        // Only the opening tile's own check decides.
        m_input.playTile(slot, Side::Opening);
        return;
    }
    const FittingEnds fits = fittingEnds(position, tile);
    if (fits.a && fits.b && endsApart(m_game->state().chain)) {
        // The player chooses the end.
        m_markedEnd = Side::A;
        return;
    }
    // Both ends at one place (only the opening tile is down): the tile goes to
    // A. One that fits neither end is refused there.
    m_input.playTile(slot, fits.b && !fits.a ? Side::B : Side::A);
}

void KeyboardInput::endKey(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers != Qt::NoModifier) return;
    if (arrow(key)) {
        m_markedEnd = otherSide(*m_markedEnd);
        return;
    }
    if (key == Qt::Key_Escape) {
        m_markedEnd.reset();
        return;
    }
    if (!isEnter(key)) return;
    const Side side = *m_markedEnd;
    m_markedEnd.reset();
    m_input.playTile(m_focus.index, side);
}

// --- The frame

void KeyboardInput::engineCalled() {
    m_shown = false;
    m_frame->hide();
    m_endMarker->hide();
}

void KeyboardInput::settle() {
    // Whatever the engine did, a pending choice of ends is over.
    m_markedEnd.reset();
    refresh();
}

void KeyboardInput::refresh() {
    const Game* game = m_game;
    const bool busy = game == nullptr || m_closing.started() || tableBusy(*game, m_skip);
    m_shown = false;
    if (!busy && humanMayAct()) {
        if (game->phase() == Phase::HumanPicking) {
            const PileOnTable onTable = pileOnTable();
            if (m_picksStart || m_focus.target != Target::Pile) {
                m_focus = {Target::Pile, nextPileTile(0, onTable)};
            } else if (!onTable[static_cast<std::size_t>(m_focus.index)]) {
                m_focus.index = nextPileTile(m_focus.index, onTable);
            }
            m_picksStart = false;
            if (m_focus.index == 0) m_focus = {};
        } else {
            const Hand& hand = game->position().hands[kHuman];
            if (m_turnStart || (m_focus.target != Target::Hand && m_focus.target != Target::Pass)) {
                m_focus = passShown() ? Focus{Target::Pass, 0} : Focus{Target::Hand, firstSlot()};
            } else if (m_focus.target == Target::Pass && !passShown()) {
                m_focus = {Target::Hand, firstSlot()};
            } else if (m_focus.target == Target::Hand && hand[m_focus.index].empty()) {
                m_focus.index = lastSlot();
            }
            m_turnStart = false;
            if (m_focus.target == Target::Hand && m_focus.index == 0) m_focus = {};
        }
        m_shown = m_focus.target != Target::None;
    } else if (!busy && !m_scene.drag().active) {
        // Nobody is to act: the next moment of the human starts afresh.
        m_focus = {};
    }
    if (!m_shown) m_markedEnd.reset();

    if (m_shown) m_frame->surround(targetArea());
    m_frame->setVisible(m_shown);
    if (m_markedEnd) m_endMarker->surround(placeAtEnd(m_focus.index, *m_markedEnd));
    m_endMarker->setVisible(m_markedEnd.has_value());

    // A frame that is only away while the engine works comes back untold.
    if (m_shown) {
        const QString name = framedName();
        if (m_focus != m_announcedFocus) {
            m_hooks.framedMoved();
        } else if (name != m_announcedName) {
            m_hooks.framedRenamed();
        }
        m_announcedFocus = m_focus;
        m_announcedName = name;
    } else if (m_focus == Focus{}) {
        m_announcedFocus = {};
        m_announcedName.clear();
    }
}

QRectF KeyboardInput::targetArea() const {
    switch (m_focus.target) {
        case Target::Pile:
            return m_scene.pile()[static_cast<std::size_t>(m_focus.index)]->sceneBoundingRect();
        case Target::Hand:
            return m_scene.human()[static_cast<std::size_t>(m_focus.index)]->sceneBoundingRect();
        case Target::Pass:
            return TableScene::passCommandArea();
        case Target::None:
            break;
    }
    return {};
}

QString KeyboardInput::framedName() const {
    switch (target()) {
        case Target::Pile: {
            const int p = m_focus.index;
            return QCoreApplication::translate("KeyboardInput", "Monte: fileira %1, pedra %2")
                .arg((p - 1) / 7 + 1)
                .arg((p - 1) % 7 + 1);
        }
        case Target::Hand: {
            const Position& position = m_game->position();
            const QString tile = spokenTile(position.hands[kHuman][m_focus.index]);
            if (!m_markedEnd) return tile;
            const Side side = *m_markedEnd;
            return QCoreApplication::translate("KeyboardInput", "%1 na ponta %2 (%3)")
                .arg(tile, side == Side::A ? QStringLiteral("A") : QStringLiteral("B"),
                     pipName(position.openEnd(side)));
        }
        case Target::Pass:
            return QCoreApplication::translate("KeyboardInput", "Passar a vez");
        case Target::None:
            break;
    }
    return {};
}

QString KeyboardInput::framedDescription() const {
    switch (target()) {
        case Target::Pile:
            return QCoreApplication::translate("KeyboardInput",
                                               "Pedra virada do monte; Enter a tira");
        case Target::Hand:
            return QCoreApplication::translate("KeyboardInput", "Pedra %1 de %2 da sua mão")
                .arg(m_focus.index)
                .arg(m_game->position().handSize[kHuman]);
        case Target::Pass:
            return QCoreApplication::translate("KeyboardInput",
                                               "Nenhuma pedra serve; Enter ou P passa a vez");
        case Target::None:
            break;
    }
    return {};
}

}  // namespace lajota
