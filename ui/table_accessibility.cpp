#include "ui/table_accessibility.h"

#include "ui/focus_frame.h"
#include "ui/items.h"
#include "ui/keyboard_input.h"
#include "ui/main_window.h"
#include "ui/table_view.h"

namespace lajota {

namespace {

using Part = TableAccessibility::Part;

int seatOf(Part part) {
    return static_cast<int>(part) - static_cast<int>(Part::Score0);
}

Part scorePart(int seat) {
    return static_cast<Part>(static_cast<int>(Part::Score0) + seat);
}

// One part of the table: no object of its own, it reads its table.
class TablePart : public QAccessibleInterface {
public:
    TablePart(TableAccessibility& table, Part part) : m_table(table), m_part(part) {}

    bool isValid() const override { return m_table.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_table.window(); }
    QAccessibleInterface* parent() const override { return &m_table; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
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
        state.readOnly = m_part != Part::Framed;
        if (m_part == Part::Framed) {
            state.focusable = true;
            state.focused = shown && m_table.state().active;
        }
        return state;
    }

private:
    TableAccessibility& m_table;
    Part m_part;
};

TableAccessibility::EventListener eventListener = nullptr;

QAccessibleInterface* makeTableInterface(const QString& key, QObject* object) {
    if (key != QLatin1String(MainWindow::staticMetaObject.className())) return nullptr;
    auto* window = qobject_cast<MainWindow*>(object);
    return window != nullptr ? new TableAccessibility(*window) : nullptr;
}

}  // namespace

TableAccessibility::TableAccessibility(MainWindow& window)
    : QAccessibleWidget(&window, QAccessible::Window), m_window(window) {
    for (int i = 0; i < kParts; ++i) {
        auto* part = new TablePart(*this, static_cast<Part>(i));
        m_parts[static_cast<std::size_t>(i)] = part;
        m_partIds[static_cast<std::size_t>(i)] = QAccessible::registerAccessibleInterface(part);
        m_told[static_cast<std::size_t>(i)] = partName(static_cast<Part>(i));
    }
}

TableAccessibility::~TableAccessibility() {
    for (const QAccessible::Id id : m_partIds) QAccessible::deleteAccessibleInterface(id);
}

int TableAccessibility::childCount() const {
    return QAccessibleWidget::childCount() + kParts;
}

QAccessibleInterface* TableAccessibility::child(int index) const {
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets) return QAccessibleWidget::child(index);
    const int part = index - widgets;
    return part < kParts ? m_parts[static_cast<std::size_t>(part)] : nullptr;
}

int TableAccessibility::indexOfChild(const QAccessibleInterface* child) const {
    for (int i = 0; i < kParts; ++i) {
        if (m_parts[static_cast<std::size_t>(i)] == child)
            return QAccessibleWidget::childCount() + i;
    }
    return QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface* TableAccessibility::childAt(int x, int y) const {
    // The parts lie over the view that draws them.
    for (int i = kParts - 1; i >= 0; --i) {
        const auto part = static_cast<Part>(i);
        if (partShown(part) && partRect(part).contains(x, y)) {
            return m_parts[static_cast<std::size_t>(i)];
        }
    }
    return QAccessibleWidget::childAt(x, y);
}

QAccessibleInterface* TableAccessibility::focusChild() const {
    if (partShown(Part::Framed)) return m_parts[static_cast<std::size_t>(Part::Framed)];
    return QAccessibleWidget::focusChild();
}

QString TableAccessibility::partName(Part part) const {
    switch (part) {
        case Part::Message: {
            const QString text = m_window.messageText();
            return text.isEmpty() ? QStringLiteral("Mensagem")
                                  : QStringLiteral("Mensagem: ") + text;
        }
        case Part::Framed:
            return m_window.keyboard().framedName();
        default: {
            const int seat = seatOf(part);
            return QStringLiteral("Placar de %1: %2")
                .arg(m_window.nameText(seat), m_window.scoreText(seat));
        }
    }
}

QString TableAccessibility::partDescription(Part part) const {
    return part == Part::Framed ? m_window.keyboard().framedDescription() : QString();
}

bool TableAccessibility::partShown(Part part) const {
    switch (part) {
        case Part::Message:
            return !m_window.messageText().isEmpty();
        case Part::Framed:
            return m_window.keyboard().target() != KeyboardInput::Target::None;
        default:
            return m_window.m_scores[static_cast<std::size_t>(seatOf(part))]->isVisible();
    }
}

QAccessible::Role TableAccessibility::partRole(Part part) const {
    if (part != Part::Framed) return QAccessible::StaticText;
    return m_window.keyboard().target() == KeyboardInput::Target::Pass ? QAccessible::Button
                                                                       : QAccessible::ListItem;
}

QRect TableAccessibility::partRect(Part part) const {
    QRectF twips;
    switch (part) {
        case Part::Message:
            twips = m_window.m_message->sceneBoundingRect();
            break;
        case Part::Framed:
            twips = m_window.keyboard().frame().area();
            break;
        default:
            twips = m_window.m_scores[static_cast<std::size_t>(seatOf(part))]->sceneBoundingRect();
    }
    const TableView* view = m_window.m_view;
    const QRect local = view->mapFromScene(twips).boundingRect();
    return {view->viewport()->mapToGlobal(local.topLeft()), local.size()};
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
    const bool news = part == Part::Message ? !m_window.messageText().isEmpty() : false;
    if (news || name != m_told[static_cast<std::size_t>(part)]) {
        raise(part, QAccessible::NameChanged);
    }
}

TableAccessibility* TableAccessibility::activeFor(MainWindow& window) {
    if (!QAccessible::isActive() && eventListener == nullptr) return nullptr;
    return dynamic_cast<TableAccessibility*>(QAccessible::queryAccessibleInterface(&window));
}

void TableAccessibility::watch(MainWindow& window) {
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
    window.m_message->setTextHandler([&window] {
        if (TableAccessibility* table = activeFor(window)) table->labelChanged(Part::Message);
    });
    for (int seat = 0; seat < 4; ++seat) {
        const auto follow = [&window, seat] {
            if (TableAccessibility* table = activeFor(window)) table->labelChanged(scorePart(seat));
        };
        window.m_names[static_cast<std::size_t>(seat)]->setTextHandler(follow);
        window.m_scores[static_cast<std::size_t>(seat)]->setTextHandler(follow);
    }
}

void TableAccessibility::setEventListener(EventListener listener) {
    eventListener = listener;
}

void TableAccessibility::framedMoved(MainWindow& window) {
    if (TableAccessibility* table = activeFor(window))
        table->raise(Part::Framed, QAccessible::Focus);
}

void TableAccessibility::framedRenamed(MainWindow& window) {
    if (TableAccessibility* table = activeFor(window)) {
        table->raise(Part::Framed, QAccessible::NameChanged);
    }
}

}  // namespace lajota
