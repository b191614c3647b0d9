#pragma once

// Fixed positions of the table, in twips of the 800 x 600 client area
// (15 twips per pixel; the client area is 12000 x 9000 twips). The engine
// uses them for the chain layout and the human's drop; the window draws at them.
namespace lajota::layout {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kClientWidth = 12000;
inline constexpr int kClientHeight = 9000;

// The green table area: the drop target and the frame of the chain.
inline constexpr int kAreaLeft = 1275;
inline constexpr int kAreaTop = 2220;
inline constexpr int kAreaWidth = 9525;
inline constexpr int kAreaHeight = 5520;
inline constexpr int kAreaRight = kAreaLeft + kAreaWidth;
inline constexpr int kAreaBottom = kAreaTop + kAreaHeight;

// Table tile faces: the short and the long side of a laid tile.
inline constexpr int kTileShort = 435;  // S
inline constexpr int kTileLong = 840;   // L

// Table tile 0, the opening tile: its design size centres it in the area and
// its top-left never moves afterwards.
inline constexpr int kOpeningDesignWidth = 405;
inline constexpr int kOpeningDesignHeight = 810;
inline constexpr int kOpeningLeft = kAreaLeft + kAreaWidth / 2 - kOpeningDesignWidth / 2;
inline constexpr int kOpeningTop = kAreaTop + kAreaHeight / 2 - kOpeningDesignHeight / 2;
static_assert(kOpeningLeft == 5835 && kOpeningTop == 4575);

// The face-down pile of the deal: four rows of seven.
inline constexpr int kPileLeft = 3690;
inline constexpr int kPileTop = 2535;
inline constexpr int kPileColumnStep = 700;
inline constexpr int kPileRowStep = 1000;
constexpr int pileLeft(int p) {
    return kPileLeft + ((p - 1) % 7) * kPileColumnStep;
}
constexpr int pileTop(int p) {
    return kPileTop + ((p - 1) / 7) * kPileRowStep;
}

// The hands. Slot n is 1..7.
inline constexpr int kHumanHandTop = 8010;  // OrigTop
inline constexpr int kHumanHandTopAtLoad = 7995;
constexpr int humanSlotLeft(int n) {
    return 3810 + 495 * n;
}  // Origleft of slot n
constexpr int handSlotLeft(int seat, int n) {
    switch (seat) {
        case 0:
            return humanSlotLeft(n);
        case 1:
            return 105;
        case 2:
            return 4215 + 510 * (n - 1);
        default:
            return 11070;
    }
}
constexpr int handSlotTop(int seat, int n) {
    switch (seat) {
        case 0:
            return kHumanHandTop;
        case 1:
            return 6135 - 495 * (n - 1);
        case 2:
            return 1095;
        default:
            return 3255 + 495 * (n - 1);
    }
}

// The floating tile of a drag is 405 x 810 twips; a refused drop slides it back
// to its slot, off by this much when it was dropped outside the area or did not fit.
inline constexpr int kRefusedDropOffsetLeft = 30;
inline constexpr int kRefusedDropOffsetTop = 25;

}  // namespace lajota::layout
