#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

namespace lajota {

class AnimationSkip;
class AutoPass;
class BoardAnimator;
class Game;
class TableScene;
class WindowClosing;

// "Desfazer": with "Permitir desfazer" on, Ctrl+Z in the human's turn takes
// back his last play or pass and the computers' replies after it, and the
// table is drawn again as it stood before that move (Game::takeBack). Pressed
// while the table still answers his move, its animations end at once and the
// move is taken back as soon as his turn comes. With the automatic pass on, a
// turn where he could only pass is not one to come back to: the take-back
// goes on to the move before it, when there is one. The message line tells
// what happened.
class TakeBack : public QObject {
    Q_OBJECT
public:
    // How the window runs an engine call: the hint and the frames go, the
    // table is driven after it.
    using CallEngine = std::function<void(const std::function<void()>&)>;

    // Listens to the keys of `window`; tells what happened on the board's
    // message line, and goes on past the turns `autoPass` passed by itself.
    TakeBack(QWidget& window, const TableScene& scene, BoardAnimator& board,
             const WindowClosing& closing, AnimationSkip& skip, const AutoPass& autoPass,
             CallEngine callEngine);

    // The game the window plays; it keeps each deal's history while wanted.
    void follow(Game& game);
    // The player's choice ("Permitir desfazer").
    void setWanted(bool wanted);
    bool wanted() const { return m_wanted; }
    // The command (Ctrl+Z).
    void request();
    // Whether a take-back waits for the human's turn.
    bool pending() const { return m_wait.isActive(); }

protected:
    // Ctrl+Z on the window, before the keys of keyboard_input.h see it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeBackNow();
    void waited();

    QWidget& m_window;
    const TableScene& m_scene;
    BoardAnimator& m_board;
    const WindowClosing& m_closing;
    AnimationSkip& m_skip;
    const AutoPass& m_autoPass;
    CallEngine m_callEngine;
    QTimer m_wait;
    Game* m_game = nullptr;
    bool m_wanted = false;
};

}  // namespace lajota
