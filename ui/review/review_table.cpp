#include "ui/review/review_table.h"

#include "engine/layout.h"
#include "ui/art/colours.h"
#include "ui/dialogs/window_font.h"
#include "ui/focus_frame.h"
#include "ui/items.h"
#include "ui/last_tile_mark.h"

namespace lajota {

namespace {

// Where the table writes each seat's name and score, as the game's table does.
constexpr QPointF kNamesAt[kSeats] = {{4155, 8340}, {150, 2790}, {7980, 1155}, {11070, 6765}};
constexpr QPointF kScoresAt[kSeats] = {{3510, 8070}, {150, 2535}, {7995, 1410}, {11100, 7035}};
// The side seats' names stay between the window's edge and the table's frame.
constexpr qreal kTableFrameLeft = 1110;
constexpr qreal kWindowRightEdge = 11955;

art::FaceKind handFace(int seat) {
    if (seat == kHuman) return art::FaceKind::Hand;
    return seat == 2 ? art::FaceKind::TopRevealed : art::FaceKind::SideRevealed;
}

art::FaceKind chainFace(const TablePlacement& placed, bool opening) {
    if (opening)
        return placed.vertical ? art::FaceKind::OpeningStanding : art::FaceKind::OpeningLying;
    return placed.vertical ? art::FaceKind::TableStanding : art::FaceKind::TableLying;
}

}  // namespace

ReviewTable::ReviewTable(QObject* parent)
    : QGraphicsScene(parent),
      m_background(new PictureItem),
      m_lastTile(new LastTileMark),
      m_handMark(new FocusFrame(FocusFrame::Line::Solid)) {
    setSceneRect(0, 0, layout::kClientWidth, layout::kClientHeight);
    setItemIndexMethod(QGraphicsScene::NoIndex);
    addItem(m_background);
    m_background->setPos(-15, 0);
    addItem(m_lastTile);
    m_lastTile->setZValue(5.5);
    const QFont nameFont = windowFont(QStringLiteral("Arial"), 9, true);
    const QFont scoreFont = windowFont(QStringLiteral("Arial"), 8.25, true);
    for (int seat = 0; seat < kSeats; ++seat) {
        const Qt::Alignment align = (seat == 0 || seat == 3) ? Qt::AlignRight : Qt::AlignLeft;
        m_names[seat] = new TextItem(QSizeF(900, 240), nameFont, art::kLightGrey, align);
        m_scores[seat] = new TextItem(QSizeF(900, 225), scoreFont, art::kLightGrey, align);
        for (TextItem* text : {m_names[seat], m_scores[seat]}) {
            addItem(text);
            text->setZValue(2);
            text->setAutoSize(true);
        }
        m_names[seat]->setPos(kNamesAt[seat]);
        m_scores[seat]->setPos(kScoresAt[seat]);
    }
    m_names[1]->setMaxWidth(kTableFrameLeft - kNamesAt[1].x());
    m_names[3]->setMaxWidth(kWindowRightEdge - kNamesAt[3].x());
    m_turnMark = new TurnMarkItem;
    addItem(m_turnMark);
    m_turnMark->setZValue(1.5);
    addItem(m_handMark);
    m_handMark->setZValue(46);
    m_handMark->setBounds(sceneRect());
    m_handMark->hide();
}

TileItem* ReviewTable::addTile(int kind, const Tile& tile, QPointF at, qreal z) {
    const auto face = static_cast<art::FaceKind>(kind);
    const int shift = m_pedrax == 0 ? 0 : 7;
    const art::HalfPlaces places = art::halfPlaces(face, m_pedrax);
    const auto half = [&](int pips) {
        return places.standing ? m_pictures.halfH(shift + pips, m_dpr)
                               : m_pictures.halfW(shift + pips, m_dpr);
    };
    auto* item = new TileItem;
    addItem(item);
    item->setZValue(z);
    item->setPicture(m_pictures.facePicture(face, m_pedrax, m_dpr));
    item->setHalves(half(tile.first()), places.first, half(tile.second()), places.second);
    item->setPos(at);
    m_tiles.push_back(item);
    return item;
}

void ReviewTable::clearMoment() {
    for (TileItem* tile : m_tiles) delete tile;
    m_tiles.clear();
    for (auto& hand : m_shownHands) hand.clear();
    m_shownChain.clear();
    m_lastTile->clear();
    m_handMark->hide();
}

void ReviewTable::markInHumanHand(const Tile& tile) {
    m_handMark->hide();
    if (tile.empty()) return;
    for (const ShownTile& held : m_shownHands[kHuman]) {
        if (held.tile.canonical() != tile.canonical()) continue;
        const QPixmap face = m_pictures.facePicture(art::FaceKind::Hand, m_pedrax, m_dpr);
        m_handMark->surround(
            QRectF(held.at, face.deviceIndependentSize() * layout::kTwipsPerPixel));
        m_handMark->show();
        return;
    }
}

QRectF ReviewTable::markedInHand() const {
    return m_handMark->isVisible() ? m_handMark->area() : QRectF();
}

void ReviewTable::show(const GameState& state, int pedrax, qreal dpr, bool ended) {
    m_state = state;
    m_ended = ended;
    m_pedrax = pedrax;
    m_dpr = dpr;
    clearMoment();
    m_background->setPicture(m_pictures.tableBackground(dpr));

    for (int seat = 0; seat < kSeats; ++seat) {
        for (int slot = 1; slot <= kTilesPerHand; ++slot) {
            const Tile& tile = state.table.hands[seat][slot];
            if (tile.empty()) continue;
            const QPointF at(layout::handSlotLeft(seat, slot), layout::handSlotTop(seat, slot));
            addTile(static_cast<int>(handFace(seat)), tile, at, 10 + slot * 0.01);
            m_shownHands[seat].push_back({tile, at});
        }
        m_names[seat]->setText(QString::fromStdString(state.names[seat]));
        m_scores[seat]->setText(QString::number(state.scores[seat]) + QStringLiteral(" pts"));
    }
    // The human's name ends where the table ends it, left of his hand.
    m_names[kHuman]->setPos(kNamesAt[kHuman].x() - m_names[kHuman]->boundingRect().width(),
                            kNamesAt[kHuman].y());
    // The seat to play next, while the hand goes on.
    const int next = state.table.toMove;
    const bool goesOn = state.table.tilesOnTable < kTilesInSet && next >= 0 && next < kSeats &&
                        state.table.handSize[next] > 0 && !m_ended;
    m_turnMark->setVisible(goesOn);
    if (goesOn) m_turnMark->markArea(m_names[next]->sceneBoundingRect());

    TileItem* last = nullptr;
    for (int i = 1; i <= state.table.tilesOnTable; ++i) {
        const TablePlacement& placed = state.placements[i];
        const QPointF at(placed.left, placed.top);
        last = addTile(static_cast<int>(chainFace(placed, i == 1)), placed.drawn, at, 5);
        m_shownChain.push_back({placed.drawn, at});
    }
    if (last != nullptr) m_lastTile->mark(last->sceneBoundingRect());
}

void ReviewTable::redraw(qreal dpr) {
    if (qFuzzyCompare(dpr, m_dpr)) return;
    show(GameState(m_state), m_pedrax, dpr, m_ended);
}

}  // namespace lajota
