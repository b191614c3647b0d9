#include "ui/table_accessibility.h"

#include <QCoreApplication>

#include "engine/game.h"
#include "engine/layout.h"
#include "ui/board_animator.h"
#include "ui/focus_frame.h"
#include "ui/input_controller.h"
#include "ui/items.h"
#include "ui/keyboard_input.h"
#include "ui/message_line.h"
#include "ui/table_view.h"
#include "ui/tile_names.h"

namespace lajota {

namespace {

using Part = TableAccessibility::Part;

int seatOf(Part part) {
    return static_cast<int>(part) - static_cast<int>(Part::Score0);
}

Part scorePart(int seat) {
    return static_cast<Part>(static_cast<int>(Part::Score0) + seat);
}

int handSeatOf(Part part) {
    return static_cast<int>(part) - static_cast<int>(Part::Hand1) + 1;
}

bool isScore(Part part) {
    return part >= Part::Score0 && part <= Part::Score3;
}

bool isHand(Part part) {
    return part >= Part::Hand1 && part <= Part::Hand3;
}

bool isCommand(Part part) {
    return part >= Part::Menu;
}

// The menu line's entry a part stands for, or none.
const art::MenuEntry* menuEntryOf(Part part) {
    const int index = static_cast<int>(part) - static_cast<int>(Part::Menu);
    if (index < 0 || index >= static_cast<int>(std::size(art::kMenuEntries))) return nullptr;
    return &art::kMenuEntries[index];
}

// "nenhuma pedra", "1 pedra", "5 pedras".
QString tileCount(int count) {
    if (count == 0) return QCoreApplication::translate("TableAccessibility", "nenhuma pedra");
    return count == 1 ? QCoreApplication::translate("TableAccessibility", "1 pedra")
                      : QCoreApplication::translate("TableAccessibility", "%1 pedras").arg(count);
}

// One part of the table: no object of its own, it reads its table. A command
// part can be pressed.
class TablePart : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TablePart(TableAccessibility& table, Part part) : m_table(table), m_part(part) {}

    bool isValid() const override { return m_table.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_table.window(); }
    QAccessibleInterface* parent() const override { return &m_table; }
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return m_table.partName(m_part);
        if (t == QAccessible::Description) return m_table.partDescription(m_part);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return m_table.partRect(m_part); }
    QAccessible::Role role() const override { return m_table.partRole(m_part); }
    QAccessible::State state() const override {
        QAccessible::State state;
        const bool shown = m_table.partShown(m_part);
        state.invisible = !shown;
        state.readOnly = m_part != Part::Framed && !isCommand(m_part);
        state.disabled = !m_table.partEnabled(m_part);
        if (m_part == Part::Framed) {
            state.focusable = true;
            state.focused = shown && m_table.state().active;
        }
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface && isCommand(m_part))
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override {
        return m_table.partEnabled(m_part) ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && m_table.partEnabled(m_part)) m_table.press(m_part);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void setTiles(const std::array<QAccessibleInterface*, 28>* tiles) { m_tiles = tiles; }

private:
    TableAccessibility& m_table;
    Part m_part;
    const std::array<QAccessibleInterface*, 28>* m_tiles = nullptr;  // the table's list items
};

// A tile on the table, an item of the table's list.
class TableTilePart : public QAccessibleInterface {
public:
    TableTilePart(TableAccessibility& table, int index) : m_table(table), m_index(index) {}
    void setList(QAccessibleInterface* list) { m_list = list; }

    bool isValid() const override { return m_table.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_table.window(); }
    QAccessibleInterface* parent() const override { return m_list; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        const QStringList names = m_table.tableTileNames();
        if (m_index >= names.size()) return {};
        if (t == QAccessible::Name) return names[m_index];
        if (t == QAccessible::Description)
            return QCoreApplication::translate("TableAccessibility", "Pedra %1 de %2 na mesa")
                .arg(m_index + 1)
                .arg(names.size());
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return m_list != nullptr ? m_list->rect() : QRect(); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = m_index >= m_table.tableTileNames().size();
        return state;
    }

private:
    TableAccessibility& m_table;
    int m_index;
    QAccessibleInterface* m_list = nullptr;
};

QAccessibleInterface* TablePart::child(int index) const {
    if (m_tiles == nullptr || index < 0 || index >= childCount()) return nullptr;
    return (*m_tiles)[static_cast<std::size_t>(index)];
}

int TablePart::childCount() const {
    return m_tiles != nullptr ? static_cast<int>(m_table.tableTileNames().size()) : 0;
}

int TablePart::indexOfChild(const QAccessibleInterface* child) const {
    for (int i = 0; i < childCount(); ++i) {
        if ((*m_tiles)[static_cast<std::size_t>(i)] == child) return i;
    }
    return -1;
}

TableAccessibility::EventListener eventListener = nullptr;

// What the interface of a watched window reads, kept as the window's child,
// where the factory finds it. It serves the window only while the window is
// whole: during its destruction the window's class is a plain widget's, and
// the roles the table reads are gone.
class WatchedTable : public QObject {
public:
    WatchedTable(QWidget& window, TableAccessibility::Table table)
        : QObject(&window),
          m_className(window.metaObject()->className()),
          m_table(std::move(table)) {}
    bool serves(const QString& key, const QObject& window) const {
        return key == QLatin1String(m_className) &&
               key == QLatin1String(window.metaObject()->className());
    }
    const TableAccessibility::Table& table() const { return m_table; }

private:
    const QByteArray m_className;
    const TableAccessibility::Table m_table;
};

QAccessibleInterface* makeTableInterface(const QString& key, QObject* object) {
    if (!object->isWidgetType()) return nullptr;
    for (const QObject* child : object->children()) {
        const auto* watched = dynamic_cast<const WatchedTable*>(child);
        if (watched != nullptr && watched->serves(key, *object))
            return new TableAccessibility(*static_cast<QWidget*>(object), watched->table());
    }
    return nullptr;
}

}  // namespace

TableAccessibility::TableAccessibility(QWidget& window, const Table& table)
    : QAccessibleWidget(&window, QAccessible::Window), m_window(window), m_table(table) {
    for (int i = 0; i < kParts; ++i) {
        auto* part = new TablePart(*this, static_cast<Part>(i));
        m_parts[static_cast<std::size_t>(i)] = part;
        m_partIds[static_cast<std::size_t>(i)] = QAccessible::registerAccessibleInterface(part);
        m_told[static_cast<std::size_t>(i)] = partName(static_cast<Part>(i));
    }
    QAccessibleInterface* list = m_parts[static_cast<std::size_t>(Part::Table)];
    for (int i = 0; i < 28; ++i) {
        auto* tile = new TableTilePart(*this, i);
        tile->setList(list);
        m_tiles[static_cast<std::size_t>(i)] = tile;
        m_tileIds[static_cast<std::size_t>(i)] = QAccessible::registerAccessibleInterface(tile);
    }
    static_cast<TablePart*>(list)->setTiles(&m_tiles);
}

TableAccessibility::~TableAccessibility() {
    for (const QAccessible::Id id : m_tileIds) QAccessible::deleteAccessibleInterface(id);
    for (const QAccessible::Id id : m_partIds) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* TableAccessibility::partInterface(Part part) const {
    return m_parts[static_cast<std::size_t>(part)];
}

std::vector<Part> TableAccessibility::listedParts() const {
    std::vector<Part> listed;
    for (int i = 0; i < kParts; ++i) {
        if (partListed(static_cast<Part>(i))) listed.push_back(static_cast<Part>(i));
    }
    return listed;
}

bool TableAccessibility::partListed(Part part) const {
    switch (part) {
        case Part::Framed:
        case Part::Pass:
            return partShown(part);
        case Part::Turn:
            return m_table.board.turnSeat().has_value();
        default:
            return true;
    }
}

// The window's widgets (the view that draws the table and the grip) are no
// children of their own: everything on them is a named part.
int TableAccessibility::childCount() const {
    return static_cast<int>(listedParts().size());
}

QAccessibleInterface* TableAccessibility::child(int index) const {
    const std::vector<Part> listed = listedParts();
    if (index < 0 || index >= static_cast<int>(listed.size())) return nullptr;
    return partInterface(listed[static_cast<std::size_t>(index)]);
}

int TableAccessibility::indexOfChild(const QAccessibleInterface* child) const {
    const std::vector<Part> listed = listedParts();
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (partInterface(listed[i]) == child) return static_cast<int>(i);
    }
    return -1;
}

QAccessibleInterface* TableAccessibility::childAt(int x, int y) const {
    // The parts lie over the view that draws them; the later ones on top, and
    // the table's whole area (its ends and its list) under all of them.
    const std::vector<Part> listed = listedParts();
    for (const bool wholeArea : {false, true}) {
        for (auto it = listed.rbegin(); it != listed.rend(); ++it) {
            if ((*it == Part::Ends || *it == Part::Table) != wholeArea) continue;
            if (partShown(*it) && partRect(*it).contains(x, y)) return partInterface(*it);
        }
    }
    return nullptr;
}

QAccessibleInterface* TableAccessibility::focusChild() const {
    if (partShown(Part::Framed)) return partInterface(Part::Framed);
    return QAccessibleWidget::focusChild();
}

QStringList TableAccessibility::tableTileNames() const {
    QStringList names;
    for (std::size_t i = 0; i < m_table.scene.table().size(); ++i) {
        const TileItem* tile = m_table.scene.table()[i];
        if (tile == nullptr || !tile->isVisible() || m_table.board.tableTiles()[i].empty())
            continue;
        names << spokenTile(m_table.board.tableTiles()[i]);
    }
    return names;
}

QString TableAccessibility::partName(Part part) const {
    switch (part) {
        case Part::Message: {
            const QString text = m_table.messageLine.text();
            return text.isEmpty()
                       ? QCoreApplication::translate("TableAccessibility", "Mensagem")
                       : QCoreApplication::translate("TableAccessibility", "Mensagem: %1")
                             .arg(text);
        }
        case Part::Framed:
            return m_table.keys.framedName();
        case Part::Ends: {
            if (m_table.game() == nullptr || tableTileNames().isEmpty())
                return QCoreApplication::translate("TableAccessibility", "Pontas: mesa vazia");
            const Position& position = m_table.game()->position();
            return QCoreApplication::translate("TableAccessibility", "Pontas: %1 e %2")
                .arg(pipName(position.endA), pipName(position.endB));
        }
        case Part::Table:
            return QCoreApplication::translate("TableAccessibility", "Mesa: %1")
                .arg(tileCount(static_cast<int>(tableTileNames().size())));
        case Part::Turn:
            return m_table.board.turnSeat()
                       ? QCoreApplication::translate("TableAccessibility", "Vez de %1")
                             .arg(nameOf(*m_table.board.turnSeat()))
                       : QString();
        case Part::Pass:
            return QCoreApplication::translate("TableAccessibility", "Passar a vez");
        case Part::Minimise:
            return QCoreApplication::translate("TableAccessibility", "Minimizar");
        case Part::DisplaySwitch:
            return QCoreApplication::translate("TableAccessibility", "Trocar o modo da tela");
        case Part::Close:
            return QCoreApplication::translate("TableAccessibility", "Fechar");
        default:
            break;
    }
    if (const art::MenuEntry* entry = menuEntryOf(part)) return art::menuCaption(*entry);
    if (isHand(part)) {
        const int seat = handSeatOf(part);
        int held = 0;
        for (int slot = 1; slot <= 7; ++slot)
            held += m_table.scene.computerHands()[seat][slot]->isVisible() ? 1 : 0;
        return QStringLiteral("%1: %2").arg(nameOf(seat), tileCount(held));
    }
    const int seat = seatOf(part);
    return QCoreApplication::translate("TableAccessibility", "Placar de %1: %2")
        .arg(nameOf(seat), scoreOf(seat));
}

QString TableAccessibility::partDescription(Part part) const {
    switch (part) {
        case Part::Framed:
            return m_table.keys.framedDescription();
        case Part::Table:
            return tableTileNames().join(QStringLiteral(", "));
        case Part::Pass:
            return QStringLiteral("P");
        default:
            break;
    }
    if (const art::MenuEntry* entry = menuEntryOf(part)) return QString::fromUtf8(entry->keyName);
    return {};
}

bool TableAccessibility::partShown(Part part) const {
    switch (part) {
        case Part::Message:
            return !m_table.messageLine.text().isEmpty();
        case Part::Framed:
            return m_table.keys.target() != KeyboardInput::Target::None;
        case Part::Pass:
            return m_table.scene.pass()->isVisible();
        case Part::Turn:
            return m_table.board.turnSeat().has_value();
        default:
            break;
    }
    if (isScore(part))
        return m_table.scene.scores()[static_cast<std::size_t>(seatOf(part))]->isVisible();
    return true;
}

bool TableAccessibility::partEnabled(Part part) const {
    const art::MenuEntry* entry = menuEntryOf(part);
    if (entry != nullptr && entry->command == art::MenuCommand::NewGame)
        return m_table.board.newGameEnabled();
    if (part == Part::Pass) return m_table.scene.pass()->isVisible();
    return true;
}

QAccessible::Role TableAccessibility::partRole(Part part) const {
    if (isCommand(part)) return QAccessible::Button;
    if (part == Part::Table) return QAccessible::List;
    if (part != Part::Framed) return QAccessible::StaticText;
    return m_table.keys.target() == KeyboardInput::Target::Pass ? QAccessible::Button
                                                                : QAccessible::ListItem;
}

void TableAccessibility::press(Part part) {
    using Hot = TableScene::Hot;
    Hot hot = Hot::None;
    if (const art::MenuEntry* entry = menuEntryOf(part)) {
        hot = TableScene::hotOf(entry->command);
    } else {
        const std::pair<Part, Hot> commands[] = {{Part::Pass, Hot::Pass},
                                                 {Part::Minimise, Hot::Minimise},
                                                 {Part::DisplaySwitch, Hot::DisplaySwitch},
                                                 {Part::Close, Hot::Close}};
        for (const auto& [which, command] : commands) {
            if (which == part) hot = command;
        }
    }
    if (hot == Hot::None) return;
    // A modal window of the game may be open: the press waits for the event
    // loop, as a click would.
    QMetaObject::invokeMethod(
        &m_window, [click = m_table.click, hot] { click(hot); }, Qt::QueuedConnection);
}

QRect TableAccessibility::partRect(Part part) const {
    QRectF twips;
    switch (part) {
        case Part::Message:
            twips = m_table.scene.message()->sceneBoundingRect();
            break;
        case Part::Framed:
            twips = m_table.keys.frame().area();
            break;
        case Part::Ends:
        case Part::Table:
            twips = QRectF(layout::kAreaLeft, layout::kAreaTop, layout::kAreaWidth,
                           layout::kAreaHeight);
            break;
        case Part::Turn:
            twips =
                m_table.board.turnSeat()
                    ? m_table.scene.names()[static_cast<std::size_t>(*m_table.board.turnSeat())]
                          ->sceneBoundingRect()
                    : QRectF();
            break;
        case Part::Pass:
            twips = TableScene::passCommandArea();
            break;
        case Part::Minimise:
            twips = TableScene::minimiseButtonArea();
            break;
        case Part::DisplaySwitch:
            twips = TableScene::displaySwitchButtonArea();
            break;
        case Part::Close:
            twips = TableScene::closeButtonArea();
            break;
        default:
            if (menuEntryOf(part) != nullptr) {
                twips = m_table.scene
                            .menu()[static_cast<std::size_t>(static_cast<int>(part) -
                                                             static_cast<int>(Part::Menu))]
                            ->sceneBoundingRect();
            } else if (isHand(part)) {
                const int seat = handSeatOf(part);
                for (int slot = 1; slot <= 7; ++slot)
                    twips |= m_table.scene.computerHands()[seat][slot]->sceneBoundingRect();
            } else {
                twips = m_table.scene.scores()[static_cast<std::size_t>(seatOf(part))]
                            ->sceneBoundingRect();
            }
    }
    const QRect local = m_table.view.mapFromScene(twips).boundingRect();
    return {m_table.view.viewport()->mapToGlobal(local.topLeft()), local.size()};
}

QString TableAccessibility::nameOf(int seat) const {
    return m_table.scene.names()[static_cast<std::size_t>(seat)]->text();
}

QString TableAccessibility::scoreOf(int seat) const {
    return m_table.scene.scores()[static_cast<std::size_t>(seat)]->text();
}

void TableAccessibility::raise(Part part, QAccessible::Event event) {
    const auto i = static_cast<std::size_t>(part);
    m_told[i] = partName(part);
    QAccessibleEvent raised(m_parts[i], event);
    if (eventListener != nullptr) {
        eventListener(&raised);
    } else {
        QAccessible::updateAccessibility(&raised);
    }
}

void TableAccessibility::labelChanged(Part part) {
    const QString name = partName(part);
    // A message said again is news again; a score or a name only when it changes.
    const bool news = part == Part::Message ? !m_table.messageLine.text().isEmpty() : false;
    if (news || name != m_told[static_cast<std::size_t>(part)]) {
        raise(part, QAccessible::NameChanged);
    }
}

TableAccessibility* TableAccessibility::activeFor(QWidget& window) {
    if (!QAccessible::isActive() && eventListener == nullptr) return nullptr;
    return dynamic_cast<TableAccessibility*>(QAccessible::queryAccessibleInterface(&window));
}

void TableAccessibility::watch(QWidget& window, Table table) {
    static const bool installed = [] {
        QAccessible::installFactory(&makeTableInterface);
        return true;
    }();
    (void)installed;
    // An interface made for the window before the factory was there is a plain
    // widget's: it goes, and the next one asked for is the table's.
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(&window);
    if (existing != nullptr && dynamic_cast<TableAccessibility*>(existing) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
    }
    const TableScene& scene = table.scene;
    new WatchedTable(window, std::move(table));
    scene.message()->setTextHandler([&window] {
        if (TableAccessibility* table = activeFor(window)) table->labelChanged(Part::Message);
    });
    for (int seat = 0; seat < 4; ++seat) {
        const auto follow = [&window, seat] {
            if (TableAccessibility* table = activeFor(window)) table->labelChanged(scorePart(seat));
        };
        scene.names()[static_cast<std::size_t>(seat)]->setTextHandler(follow);
        scene.scores()[static_cast<std::size_t>(seat)]->setTextHandler(follow);
    }
}

void TableAccessibility::setEventListener(EventListener listener) {
    eventListener = listener;
}

void TableAccessibility::framedMoved(QWidget& window) {
    if (TableAccessibility* table = activeFor(window))
        table->raise(Part::Framed, QAccessible::Focus);
}

void TableAccessibility::tableChanged(QWidget& window) {
    TableAccessibility* table = activeFor(window);
    if (table == nullptr) return;
    for (const Part part :
         {Part::Ends, Part::Table, Part::Turn, Part::Hand1, Part::Hand2, Part::Hand3}) {
        if (table->partName(part) != table->m_told[static_cast<std::size_t>(part)])
            table->raise(part, QAccessible::NameChanged);
    }
}

void TableAccessibility::framedRenamed(QWidget& window) {
    if (TableAccessibility* table = activeFor(window)) {
        table->raise(Part::Framed, QAccessible::NameChanged);
    }
}

}  // namespace lajota
