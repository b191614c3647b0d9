#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "engine/players/hint.h"
#include "engine/players/sampling_player.h"
#include "engine/players/seat_view.h"

namespace lajota {

class BoardAnimator;
class FocusFrame;
class Game;
class TableScene;
class WindowClosing;
class WorkerDecision;

// The message line of a hint: "Dica: 6:4 na ponta A (62 % de ganhar a mão)",
// the tile as the human holds it; the opening and a pass have no end.
QString hintText(const Hint& hint, const Hand& hand);
// The other moves with their chances, best first: "Outras: 6:3 na ponta B 41 % · ...".
QString otherMovesText(const Hint& hint, const Hand& hand);

// The "Dica" command during the human's turn to play: Difícil's move from his
// seat, framed in his hand with its end marked on the table, and its chance
// of winning the hand in the message line; asked again for the same turn, the
// other moves with their chances.
//
// The hint is worked out on a worker thread while the window goes on; it is
// dropped, unfinished or shown, as soon as an engine call starts.
class HintAdvisor : public QObject {
    Q_OBJECT
public:
    // The frames go in `scene`; the message line is the board's.
    HintAdvisor(QObject* parent, TableScene& scene, BoardAnimator& board,
                const WindowClosing& closing);
    ~HintAdvisor() override;

    // The game the hints are for.
    void follow(const Game& game) { m_game = &game; }

    // The command: a hint for this turn, or the other moves once it is shown.
    void ask();
    // An engine call starts: the frames go and a hint under way is dropped.
    void engineCalled();

    // What the window shows, for tests.
    bool working() const { return m_worker != nullptr; }
    const std::optional<Hint>& shownHint() const { return m_hint; }
    const FocusFrame& tileFrame() const { return *m_tileFrame; }
    const FocusFrame& endFrame() const { return *m_endFrame; }
    // Called each time a hint is shown (the statistics count them).
    void setShownHandler(std::function<void()> handler) { m_shownHandler = std::move(handler); }
    // The hints shown since the window opened.
    int hintsShown() const { return m_hintsShown; }

private:
    bool humanToPlay() const;
    SeatView humanView() const;
    void poll();
    void show(const Hint& hint);
    void hideFrames();

    TableScene& m_scene;
    BoardAnimator& m_board;
    const WindowClosing& m_closing;
    const Game* m_game = nullptr;  // owned by the program
    SamplingPlayer m_advisor;
    FocusFrame* m_tileFrame;  // owned by the scene
    FocusFrame* m_endFrame;   // owned by the scene
    QTimer m_poll;
    // The hint under way: its thread, and where it leaves its result.
    std::shared_ptr<Hint> m_result;
    std::unique_ptr<WorkerDecision> m_worker;
    // The turn the hint is for, and the hint once shown.
    std::optional<SeatView> m_asked;
    std::optional<Hint> m_hint;
    int m_hintsShown = 0;
    std::function<void()> m_shownHandler;
};

}  // namespace lajota
