#pragma once

namespace lajota {

// JanelaX and JanelaY when no place of the main window is remembered: the
// window starts centred.
inline constexpr int kWindowCentred = -32768;

// The main window's place as remembered for the next run (main key): its
// place in the normal state, in pixels of the desktop, and whether the
// display was switched to full screen.
struct WindowPlace {
    int JanelaX = kWindowCentred;
    int JanelaY = kWindowCentred;
    int JanelaLargura = 800;
    int JanelaAltura = 600;
    bool TelaCheia = false;

    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

}  // namespace lajota
