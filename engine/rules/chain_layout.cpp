#include "engine/rules/chain_layout.h"

#include "engine/layout.h"

namespace lajota {

TableFrame standardTableFrame() {
    return TableFrame{layout::kAreaLeft,   layout::kAreaTop,   layout::kAreaRight,
                      layout::kAreaBottom, layout::kTileShort, layout::kTileLong};
}

namespace {

ChainPlacement lay(bool vertical, double left, double top, int direction) {
    return ChainPlacement{left, top, vertical, direction};
}

}  // namespace

ChainPlacement placeAtEndA(const EndState& end, bool newIsDouble, const TableFrame& f) {
    const double PL = end.left;
    const double PT = end.top;
    const double S = f.S;
    const double L = f.L;
    const bool lastDouble = end.lastWasDouble;
    switch (end.direction) {
        case kLeft:
            if (newIsDouble) {
                if (!(PL - S < f.areaLeft)) return lay(true, PL - S, PT - S / 2, kLeft);
                return lay(false, PL - S / 2, PT - S, kUp);
            }
            if (!(PL - L < f.areaLeft)) {
                return lay(false, PL - L, lastDouble ? PT + S / 2 : PT, kLeft);
            }
            if (PL - 1.2 * S > f.areaLeft) return lay(true, PL - S, PT - S, kUp);
            return lay(true, PL, PT - L, kUp);
        case kUp:
            if (newIsDouble) {
                if (!(PT - S < f.areaTop)) return lay(false, PL - S / 2, PT - S, kUp);
                return lay(true, PL + S, PT - S / 2, kRight);
            }
            if (!(PT - L < f.areaTop)) return lay(true, lastDouble ? PL + S / 2 : PL, PT - L, kUp);
            return lay(false, lastDouble ? PL + L : PL + S, PT, kRight);
        default:  // running right: no more turns
            if (newIsDouble) return lay(true, PL + L, PT - S / 2, kRight);
            return lay(false, lastDouble ? PL + S : PL + L, lastDouble ? PT + S / 2 : PT, kRight);
    }
}

ChainPlacement placeAtEndB(const EndState& end, bool newIsDouble, const TableFrame& f) {
    const double PL = end.left;
    const double PT = end.top;
    const double S = f.S;
    const double L = f.L;
    const bool lastDouble = end.lastWasDouble;
    // The extent of the last tile along the run.
    const double X = lastDouble ? S : L;
    switch (end.direction) {
        case kRight:
            if (newIsDouble) {
                if (!(PL + X + S > f.areaRight)) return lay(true, PL + X, PT - S / 2, kRight);
                return lay(false, PL + S / 2, PT + S, kDown);
            }
            if (!(PL + X + L > f.areaRight)) {
                return lay(false, PL + X, lastDouble ? PT + S / 2 : PT, kRight);
            }
            return lay(true, lastDouble ? PL : PL + S, lastDouble ? PT + L : PT + S, kDown);
        case kDown:
            if (newIsDouble) {
                if (!(PT + X + S > f.areaBottom)) return lay(false, PL - S / 2, PT + L, kDown);
                return lay(true, PL - S, PT + S / 2, kLeft);
            }
            if (!(PT + X + L > f.areaBottom)) {
                return lay(true, lastDouble ? PL + S / 2 : PL, PT + X, kDown);
            }
            if (PT + X + S > f.areaBottom)
                return lay(false, PL - L, lastDouble ? PT : PT + S, kLeft);
            return lay(false, PL - S, PT + X, kLeft);
        default:  // running left: no more turns
            if (newIsDouble) return lay(true, PL - S, PT - S / 2, kLeft);
            return lay(false, PL - L, lastDouble ? PT + S / 2 : PT, kLeft);
    }
}

Tile drawnAtEnd(const Tile& played, int direction, int openValue) {
    if (played.empty() || played.isDouble() || direction < 1 || direction > 4) return played;
    const bool firstFacesChain = direction == kRight || direction == kDown;
    const int facing = firstFacesChain ? played.first() : played.second();
    return facing == openValue ? played : played.reversed();
}

int roundTwips(double value) {
    // Half away from zero, as std::lround, without its library call: the
    // whole part of a table coordinate is exact in a double, and so is what
    // is left of it.
    const long long whole = static_cast<long long>(value);
    const double rest = value - static_cast<double>(whole);
    return static_cast<int>(whole + (rest >= 0.5 ? 1 : 0) - (rest <= -0.5 ? 1 : 0));
}

}  // namespace lajota

namespace lajota {

ChainLayout openingLayout(const Tile& opening) {
    const bool isDouble = opening.isDouble();
    return ChainLayout{EndState{layout::kOpeningLeft, layout::kOpeningTop, isDouble, kLeft},
                       EndState{layout::kOpeningLeft, layout::kOpeningTop, isDouble, kRight}};
}

LaidTile layAtEnd(ChainLayout& chain, Side side, const Tile& tile, int openValue) {
    const bool atA = side != Side::B;
    EndState& end = atA ? chain.endA : chain.endB;
    const TableFrame frame = standardTableFrame();
    const ChainPlacement placed =
        atA ? placeAtEndA(end, tile.isDouble(), frame) : placeAtEndB(end, tile.isDouble(), frame);
    end = EndState{roundTwips(placed.left), roundTwips(placed.top), tile.isDouble(),
                   placed.direction};
    return LaidTile{placed, drawnAtEnd(tile, placed.direction, openValue)};
}

}  // namespace lajota
