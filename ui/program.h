#pragma once

#include <functional>

namespace lajota {

class MainWindow;

// The whole program: the command line, the settings store, the screen check, the
// main window and the event loop. `started`, when given, is called once the
// window is shown (tests drive the running program through it). Returns the
// exit status.
int runProgram(int argc, char** argv, const std::function<void(MainWindow&)>& started = {});

}  // namespace lajota
