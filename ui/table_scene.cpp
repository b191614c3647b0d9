#include "ui/table_scene.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QScreen>

#include "engine/layout.h"
#include "engine/preferences.h"
#include "ui/art/colours.h"
#include "ui/dialogs/window_font.h"
#include "ui/items.h"
#include "ui/last_tile_mark.h"
#include "ui/pair_marks.h"

namespace lajota {

namespace {

using art::kLightGrey;

// The outer edge of the table's wooden frame at the left, and the inner edge
// of the window's border at the right, in twips.
constexpr qreal kTableFrameLeft = 1110;
constexpr qreal kWindowRightEdge = 11955;

// The hot area of the caption bar, in twips.
const QRectF kCaptionBar(-45, -15, 10230, 900);

QRectF areaOf(const QGraphicsItem* item) {
    return item->sceneBoundingRect();
}

TextItem* addText(QGraphicsScene* scene, QRectF twips, const QFont& font, QColor colour,
                  Qt::Alignment alignment, qreal z, const QString& text = {}) {
    auto* item = new TextItem(twips.size(), font, colour, alignment);
    scene->addItem(item);
    item->setPos(twips.topLeft());
    item->setZValue(z);
    item->setText(text);
    return item;
}

}  // namespace

TableScene::TableScene(QObject* parent, const Preferences& preferences)
    : m_scene(new QGraphicsScene(parent)), m_preferences(preferences) {}

TableScene::~TableScene() = default;

void TableScene::drawForScale(qreal scale) {
    m_boardScale = scale;
    // The whole set at once, the tiles drawn beside the background.
    m_pictures.drawTableSet(pedrax(), dpr());
    m_background->setPicture(m_pictures.tableBackground(dpr()));
}

void TableScene::build() {
    const qreal ratio = dpr();
    m_scene->setSceneRect(0, 0, layout::kClientWidth, layout::kClientHeight);
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);

    m_background = new PictureItem;
    m_scene->addItem(m_background);
    m_background->setPicture(m_pictures.tableBackground(ratio));
    m_background->setPos(-15, 0);

    const QFont menuFont = art::menuFont();
    const std::vector<art::MenuPlace> line = art::menuLine();
    for (std::size_t i = 0; i < m_menu.size(); ++i) {
        const art::MenuPlace& place = line[i];
        m_menuShadows[i] = addText(m_scene, place.area.translated(15, 15), menuFont, Qt::black,
                                   Qt::AlignLeft, 1, place.caption);
        m_menu[i] =
            addText(m_scene, place.area, menuFont, kLightGrey, Qt::AlignLeft, 2, place.caption);
    }

    const QFont messageFont = windowFont(QStringLiteral("Arial"), 11.25, true);
    m_messageShadow = addText(m_scene, {3345, 5925, 5910, 570}, messageFont, QColor(0, 192, 0),
                              Qt::AlignHCenter | Qt::AlignTop, 20);
    m_message = addText(m_scene, {3345, 5910, 5910, 570}, messageFont, Qt::black,
                        Qt::AlignHCenter | Qt::AlignTop, 21);
    m_messageShadow->hide();
    m_message->hide();

    const QFont captionFont = windowFont(QStringLiteral("Arial"), 12, true);
    m_dealCaptionShadow = addText(m_scene, {1065, 7200, 9870, 285}, captionFont, QColor(0, 128, 0),
                                  Qt::AlignHCenter | Qt::AlignTop, 20);
    m_dealCaption = addText(m_scene, {1080, 7185, 9870, 285}, captionFont, Qt::black,
                            Qt::AlignHCenter | Qt::AlignTop, 21);
    m_dealCaptionShadow->hide();
    m_dealCaption->hide();

    const QFont passFont = windowFont(QStringLiteral("Arial"), 9, true);
    // One line, in the middle of the command's area.
    m_passShadow =
        addText(m_scene, passCommandArea().translated(15, 15), passFont, QColor(0, 0, 64),
                Qt::AlignCenter, 1, QCoreApplication::translate("MainWindow", "Passar a vez"));
    m_pass = addText(m_scene, passCommandArea(), passFont, kLightGrey, Qt::AlignCenter, 2,
                     QCoreApplication::translate("MainWindow", "Passar a vez"));
    m_passShadow->hide();
    m_pass->hide();

    // Names and scores; seats 0 and 3 are right-aligned labels sized to their
    // text. The human's name ends at 4155, left of his hand and clear of it.
    const QPointF namesAt[4] = {{4155, 8340}, {150, 2790}, {7980, 1155}, {11070, 6765}};
    const QPointF scoresAt[4] = {{3510, 8070}, {150, 2535}, {7995, 1410}, {11100, 7035}};
    const QFont nameFont = windowFont(QStringLiteral("Arial"), 9, true);
    const QFont scoreFont = windowFont(QStringLiteral("Arial"), 8.25, true);
    for (int seat = 0; seat < 4; ++seat) {
        const Qt::Alignment align = (seat == 0 || seat == 3) ? Qt::AlignRight : Qt::AlignLeft;
        m_names[seat] =
            addText(m_scene, {namesAt[seat], QSizeF(900, 240)}, nameFont, kLightGrey, align, 2);
        m_names[seat]->setAutoSize(true);
        // The side seats' names stay between the window's edge and the table's frame.
        if (seat == 1) m_names[seat]->setMaxWidth(kTableFrameLeft - namesAt[seat].x());
        if (seat == 3) m_names[seat]->setMaxWidth(kWindowRightEdge - namesAt[seat].x());
        m_scores[seat] =
            addText(m_scene, {scoresAt[seat], QSizeF(900, 225)}, scoreFont, kLightGrey, align, 2,
                    QCoreApplication::translate("MainWindow", "%1 pts").arg(0));
        m_scores[seat]->setAutoSize(true);
        m_scores[seat]->hide();
    }

    m_turnMark = new TurnMarkItem;
    m_scene->addItem(m_turnMark);
    m_turnMark->setZValue(1.5);
    m_turnMark->hide();
    m_pairMarks = std::make_unique<PairMarks>(*m_scene);

    // The hands, hidden until the deal shows them.
    for (int slot = 1; slot <= 7; ++slot) {
        m_human[slot] = new TileItem;
        m_scene->addItem(m_human[slot]);
        m_human[slot]->setZValue(10 + slot * 0.01);
        m_human[slot]->setPos(layout::humanSlotLeft(slot), layout::kHumanHandTopAtLoad);
        m_human[slot]->hide();
        for (int seat = 1; seat < 4; ++seat) {
            auto* image = new PictureItem;
            m_scene->addItem(image);
            image->setZValue(10 + slot * 0.01);
            image->setPos(layout::handSlotLeft(seat, slot), layout::handSlotTop(seat, slot));
            image->hide();
            m_computerHands[seat][slot] = image;
        }
    }

    // Table tile 0, the opening tile, at its fixed place in the middle of the area.
    m_table[0] = new TileItem;
    m_scene->addItem(m_table[0]);
    m_table[0]->setZValue(5);
    m_table[0]->setPos(layout::kOpeningLeft, layout::kOpeningTop);
    m_table[0]->hide();
    // Above the table tiles, below the hands.
    m_lastTile = new LastTileMark;
    m_scene->addItem(m_lastTile);
    m_lastTile->setZValue(5.5);

    m_flying = new PictureItem;
    m_scene->addItem(m_flying);
    m_flying->setZValue(40);
    m_flying->setPos(225, 7905);
    m_flying->hide();

    m_mover = new TileItem;
    m_scene->addItem(m_mover);
    m_mover->setZValue(30);
    m_mover->setPos(11430, 7995);
    m_mover->hide();
}

void TableScene::retranslate() {
    // The menu line, laid out again for its new captions, and the recess behind it.
    const std::vector<art::MenuPlace> line = art::menuLine();
    for (std::size_t i = 0; i < m_menu.size(); ++i) {
        const art::MenuPlace& place = line[i];
        for (TextItem* caption : {m_menu[i], m_menuShadows[i]}) {
            caption->setSize(place.area.size());
            caption->setText(place.caption);
        }
        m_menuShadows[i]->setPos(place.area.topLeft() + QPointF(15, 15));
        m_menu[i]->setPos(place.area.topLeft());
    }
    m_pictures.forgetTableBackground();
    m_background->setPicture(m_pictures.tableBackground(dpr()));

    const QString pass = QCoreApplication::translate("MainWindow", "Passar a vez");
    m_pass->setText(pass);
    m_passShadow->setText(pass);
}

QRectF TableScene::newGameCommandArea() {
    return art::menuArea(art::MenuCommand::NewGame);
}

QRectF TableScene::statisticsCommandArea() {
    return art::menuArea(art::MenuCommand::Statistics);
}

QRectF TableScene::hintCommandArea() {
    return art::menuArea(art::MenuCommand::Hint);
}

QRectF TableScene::passCommandArea() {
    // Wide enough for "Passar a vez" on one line; it grows to the right, away
    // from the hand.
    return {7920, 8160, 1350, 495};
}

QRectF TableScene::closeButtonArea() {
    return {11175, 390, 450, 435};
}

QRectF TableScene::minimiseButtonArea() {
    return {10350, 405, 375, 375};
}

QRectF TableScene::displaySwitchButtonArea() {
    return {10740, 375, 450, 465};
}

TableScene::Hot TableScene::hotOf(art::MenuCommand command) {
    switch (command) {
        case art::MenuCommand::NewGame:
            return Hot::NewGame;
        case art::MenuCommand::Options:
            return Hot::Options;
        case art::MenuCommand::Help:
            return Hot::Help;
        case art::MenuCommand::Statistics:
            return Hot::Statistics;
        case art::MenuCommand::ScoreSheet:
            return Hot::ScoreSheet;
        case art::MenuCommand::Hint:
            return Hot::Hint;
    }
    return Hot::None;
}

bool TableScene::onTable(Hot hot) {
    return hot == Hot::None || hot == Hot::Pile || hot == Hot::Hand || hot == Hot::Mover;
}

TableScene::Hit TableScene::hitTest(QPointF at) const {
    if (m_mover->isVisible() && areaOf(m_mover).contains(at)) return {Hot::Mover, 0};
    for (int slot = 7; slot >= 1; --slot) {
        if (m_human[slot]->isVisible() && areaOf(m_human[slot]).contains(at)) {
            return {Hot::Hand, slot};
        }
    }
    for (int p = 28; p >= 1; --p) {
        if (m_pile[p] != nullptr && m_pile[p]->isVisible() && areaOf(m_pile[p]).contains(at)) {
            return {Hot::Pile, p};
        }
    }
    if (m_pass->isVisible() && passCommandArea().contains(at)) return {Hot::Pass, 0};
    for (const art::MenuPlace& place : art::menuLine()) {
        if (place.area.contains(at)) return {hotOf(place.command), 0};
    }
    if (closeButtonArea().contains(at)) return {Hot::Close, 0};
    if (minimiseButtonArea().contains(at)) return {Hot::Minimise, 0};
    if (displaySwitchButtonArea().contains(at)) return {Hot::DisplaySwitch, 0};
    if (kCaptionBar.contains(at)) return {Hot::CaptionBar, 0};
    return {};
}

qreal TableScene::dpr() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return (screen != nullptr ? screen->devicePixelRatio() : 1.0) * m_boardScale;
}

int TableScene::pedrax() const {
    return m_preferences.Pedrax;
}

void TableScene::dress(TileItem* item, art::FaceKind kind, const Tile& tile) {
    const qreal ratio = dpr();
    const int desloc = m_preferences.pipHalfOffset();
    const art::HalfPlaces places = art::halfPlaces(kind, pedrax());
    const auto half = [&](int pips) {
        return places.standing ? m_pictures.halfH(desloc + pips, ratio)
                               : m_pictures.halfW(desloc + pips, ratio);
    };
    item->setPicture(m_pictures.facePicture(kind, pedrax(), ratio));
    item->setHalves(half(tile.first()), places.first, half(tile.second()), places.second);
}

PictureItem* TableScene::handImage(int seat, int slot) const {
    if (slot < 1 || slot > 7) return nullptr;
    if (seat == 0) return m_human[slot];
    if (seat >= 1 && seat <= 3) return m_computerHands[seat][slot];
    return nullptr;
}

}  // namespace lajota
