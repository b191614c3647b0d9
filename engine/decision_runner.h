#pragma once

#include "engine/players/computer_player.h"
#include "engine/players/worker_decision.h"

namespace lajota {

// Runs a computer seat's thinking while the table waits out the pause before
// that seat lays its tile (timing::kComputerPlayMs), so that the window keeps
// drawing and animating meanwhile.
//
// decideDuringPause returns the thinking's move once the pause has passed and
// the thinking is done: no sooner than the pause, and no later than the
// thinking needs. The window runs the thinking on a worker thread and its event
// loop in the meantime; like the board's pause it may throw ProgramClosing, and
// then it first asks the thinking to stop (through its stop token) and waits
// for the worker to end (WorkerDecision does both). Without a runner the
// conductor thinks on its own thread and then pauses through the board.
class DecisionRunner {
public:
    virtual ~DecisionRunner() = default;
    virtual Move decideDuringPause(int ms, const Thinking& thinking) = 0;
};

}  // namespace lajota
