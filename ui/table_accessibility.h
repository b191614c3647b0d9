#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "ui/art/menu_line.h"
#include "ui/table_scene.h"

class QWidget;

namespace lajota {

class BoardAnimator;
class Game;
class KeyboardInput;
class MessageLine;
class TableView;

// The table for assistive technology: the accessible interface of the main
// window. Its children are the parts of the table drawn in its scene, named
// as a screen reader says them:
//   the message line     "Mensagem: Jogada inválida" ("Mensagem" while empty)
//   the score of a seat  "Placar de Oraldo: 3 pts", seats 0 to 3
//   what the frame holds "seis e quatro", "bucha de seis", "seis e quatro na
//                        ponta A (seis)", "Passar a vez", "Monte: fileira 1,
//                        pedra 3"; listed only while there is a frame
//   the open ends        "Pontas: seis e três" ("Pontas: mesa vazia")
//   the table            "Mesa: 5 pedras", a list whose items are the tiles in
//                        the order they were laid ("bucha de seis", ...), also
//                        read out whole in its description
//   whose turn it is     "Vez de Oraldo", listed while a seat is to play
//   a computer's hand    "Oraldo: 6 pedras", seats 1 to 3
//   the commands         buttons named as the menu line reads ("Novo Jogo",
//                        "Opções", "Ajuda", "Estatísticas", "Placar", "Dica")
//                        with their keys as descriptions, "Passar a vez"
//                        (while offered), "Minimizar", "Trocar o modo da
//                        tela", "Fechar"; their press does what a click does
// A new message, score or name raises NameChanged on its part, and so do the
// ends, the table, the turn and the hands when a play or a turn changes them;
// the frame moving raises Focus on the framed part, and what it holds changing
// in place (a tile turned over, an end chosen) raises NameChanged. Events are
// raised while assistive technology is active, or while an event listener
// listens.
class TableAccessibility : public QAccessibleWidget {
public:
    enum class Part {
        Message,
        Score0,
        Score1,
        Score2,
        Score3,
        Framed,
        Ends,
        Table,
        Turn,
        Hand1,
        Hand2,
        Hand3,
        // The menu line's first command; the others follow it in the line's order.
        Menu,
        Pass = static_cast<int>(Menu) + static_cast<int>(std::size(art::kMenuEntries)),
        Minimise,
        DisplaySwitch,
        Close,
    };
    static constexpr int kParts = static_cast<int>(Part::Close) + 1;

    // What the interface reads and presses; the window builds it.
    struct Table {
        const TableScene& scene;
        const BoardAnimator& board;
        const MessageLine& messageLine;
        const KeyboardInput& keys;
        const TableView& view;
        // The game played, nullptr before it starts.
        std::function<const Game*()> game;
        // What a click on a command does at this moment.
        std::function<void(TableScene::Hot)> click;
    };

    TableAccessibility(QWidget& window, const Table& table);
    ~TableAccessibility() override;
    TableAccessibility(const TableAccessibility&) = delete;
    TableAccessibility& operator=(const TableAccessibility&) = delete;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // What a part shows, where it is on the screen, and how it is read.
    QString partName(Part part) const;
    QString partDescription(Part part) const;
    QRect partRect(Part part) const;
    bool partShown(Part part) const;
    QAccessible::Role partRole(Part part) const;
    // Whether the part is among the children now.
    bool partListed(Part part) const;
    bool partEnabled(Part part) const;
    // The tiles on the table in the order they were laid, in words.
    QStringList tableTileNames() const;
    // A command part's press: what a click on its command does.
    void press(Part part);

    // Makes this the interface of `window`, reading `table`, and follows the
    // table's labels; the window calls it once it is built.
    static void watch(QWidget& window, Table table);
    // The keyboard frame went to something else, or what it holds changed.
    static void framedMoved(QWidget& window);
    static void framedRenamed(QWidget& window);
    // A play or a turn may have changed the ends, the table, the turn or a hand.
    static void tableChanged(QWidget& window);

    // Hands every event to `listener` instead of QAccessible, whether assistive
    // technology is active or not, as QAccessible's update handler would get
    // them on a platform with accessibility (the tests' offscreen platform has
    // none); nullptr goes back to QAccessible.
    using EventListener = void (*)(QAccessibleEvent* event);
    static void setEventListener(EventListener listener);

private:
    // The window's interface while events are wanted, else none.
    static TableAccessibility* activeFor(QWidget& window);
    void raise(Part part, QAccessible::Event event);
    void labelChanged(Part part);
    std::vector<Part> listedParts() const;
    QAccessibleInterface* partInterface(Part part) const;
    QString nameOf(int seat) const;
    QString scoreOf(int seat) const;

    QWidget& m_window;
    const Table m_table;
    // Registered with QAccessible, which owns them; removed with this interface.
    std::array<QAccessibleInterface*, kParts> m_parts{};
    std::array<QAccessible::Id, kParts> m_partIds{};
    std::array<QString, kParts> m_told;  // the names last announced
    // The items of the table's list, one per tile that may lie there; owned
    // and registered like the parts.
    std::array<QAccessibleInterface*, 28> m_tiles{};
    std::array<QAccessible::Id, 28> m_tileIds{};
};

}  // namespace lajota
