#pragma once

// Every pause and step count of the table, in one place. The engine pauses
// through the board, so a board that returns at once (tests, the simulator)
// plays a whole match without waiting.
namespace lajota::timing {

// Laying out the pile: a pause per pile tile, and one more at each row start.
inline constexpr int kPileTileMs = 25;
inline constexpr int kPileRowSoundMs = 25;
// The animations are divided into steps by the speed setting Veloc (5..25):
// a larger Veloc means more, shorter moves. A flight of n steps moves n - 1
// times and then lands; a slide moves n times.

// A pile tile's flight to a hand: Veloc / 2 steps, each this long.
inline constexpr int kPickFlightStepMs = 10;
constexpr int pickFlightSteps(int veloc) {
    return veloc / 2;
}
// After each tile a computer seat takes; before the human's automatic picks.
inline constexpr int kComputerPickMs = 50;
inline constexpr int kAutomaticPickMs = 100;

// A computer seat lays its tile: a pause in the play, and one before the flight.
inline constexpr int kComputerPlayMs = 300;
inline constexpr int kComputerFlightStartMs = 300;
// A tile's flight to the table: Veloc steps (Veloc - 1 moves) of this length.
inline constexpr int kTableFlightStepMs = 15;
constexpr int tableFlightSteps(int veloc) {
    return veloc;
}
// Between two computer turns.
inline constexpr int kBetweenTurnsMs = 200;

// The slide of a refused drop and of a hand closing its gap: Veloc moves each.
inline constexpr int kSlideStepMs = 5;
constexpr int refusedSlideSteps(int veloc) {
    return veloc;
}
constexpr int gapSlideSteps(int veloc) {
    return veloc;
}
// The hop of a passing seat: Veloc steps (Veloc - 1 moves) out and as many
// back, 5 ms each; two blinks of two halves.
inline constexpr int kHopStepMs = 5;
constexpr int hopSteps(int veloc) {
    return veloc;
}
inline constexpr int kBlinkHalfMs = 170;

// The fast pace ("Jogo rápido") divides every pause and animation step time
// above by this; the steps and their order stay the same. The times below are
// for reading and looking, and stay as they are.
inline constexpr int kFastPaceDivisor = 3;

// Message line: how long the notices stay.
inline constexpr int kPassMessageMs = 900;
inline constexpr int kRefusalMessageMs = 1200;
// The message line timer when the window loads, and the blink timer.
inline constexpr int kMessageTimerAtLoadMs = 2000;
inline constexpr int kBlinkTickMs = 250;
inline constexpr int kBlinkTicks = 4;

// The splash window.
inline constexpr int kSplashMs = 2000;

}  // namespace lajota::timing
