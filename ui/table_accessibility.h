#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRect>
#include <QString>
#include <array>

namespace lajota {

class MainWindow;

// The table for assistive technology: the accessible interface of the main
// window. Beside the window's widgets it has a child for each part of the
// table drawn in its scene, with these names:
//   the message line     "Mensagem: Jogada inválida" ("Mensagem" while empty)
//   the score of a seat  "Placar de Oraldo: 3 pts", seats 0 to 3
//   what the frame holds "seis e quatro", "bucha de seis", "seis e quatro na
//                        ponta A (seis)", "Passar a vez", "Monte: fileira 1,
//                        pedra 3"; invisible while there is no frame
// A new message, score or name raises NameChanged on its part; the frame
// moving raises Focus on the framed part, and what it holds changing in place
// (a tile turned over, an end chosen) raises NameChanged. Events are raised
// while assistive technology is active, or while an event listener listens.
class TableAccessibility : public QAccessibleWidget {
public:
    enum class Part { Message, Score0, Score1, Score2, Score3, Framed };
    static constexpr int kParts = 6;

    explicit TableAccessibility(MainWindow& window);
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

    // Makes this the window's interface and follows the window's labels; the
    // window calls it once it is built.
    static void watch(MainWindow& window);
    // The keyboard frame went to something else, or what it holds changed.
    static void framedMoved(MainWindow& window);
    static void framedRenamed(MainWindow& window);

    // Hands every event to `listener` instead of QAccessible, whether assistive
    // technology is active or not, as QAccessible's update handler would get
    // them on a platform with accessibility (the tests' offscreen platform has
    // none); nullptr goes back to QAccessible.
    using EventListener = void (*)(QAccessibleEvent* event);
    static void setEventListener(EventListener listener);

private:
    // The window's interface while events are wanted, else none.
    static TableAccessibility* activeFor(MainWindow& window);
    void raise(Part part, QAccessible::Event event);
    void labelChanged(Part part);

    MainWindow& m_window;
    // Registered with QAccessible, which owns them; removed with this interface.
    std::array<QAccessibleInterface*, kParts> m_parts{};
    std::array<QAccessible::Id, kParts> m_partIds{};
    std::array<QString, kParts> m_told;  // the names last announced
};

}  // namespace lajota
