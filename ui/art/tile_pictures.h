#pragma once

#include <QImage>
#include <QPixmap>
#include <QPointF>

// The tiles as the table shows them, drawn in code at their fixed sizes in
// logical pixels and rendered at the given device pixel ratio. `pedrax` is
// the tile style: 0 ivory ("Marfim"), 1 colourful ("Coloridas"). Pip halves
// are indexed by the style's shift + pips (0..6 ivory, 7..13 colourful). The
// tiles are drawn on images, which any thread may draw; the window keeps them
// as pixmaps (picture_cache.h).
namespace lajota::art {

enum class TilePicture {
    HandFace,          // the human's hand, blank face: 38x64 / 30x57
    TopRevealedFace,   // revealed tile of the top seat: 34x61 / 30x57
    SideRevealedFace,  // revealed tile, left/right seats: 59x33 / 58x31
    SideBack,          // face-down, left/right seats: 59x33 / 58x31
    TopBack,           // face-down, top seat: 35x61 / 32x58
    PlainBackW,        // a plain back without shadow, for flying and hopping tiles: 54x27
    PlainBackH,        // the same standing: 27x54
    TableFaceW,        // a table tile, blank face: 56x29
    TableFaceH,        // 29x56
    PileBack,          // the pile of the deal: 35x62 / 35x61
    FloatingTile,      // the tile that follows the mouse during a drag, blank face: 27x54
};
inline constexpr TilePicture kTilePictures[] = {
    TilePicture::HandFace,   TilePicture::TopRevealedFace, TilePicture::SideRevealedFace,
    TilePicture::SideBack,   TilePicture::TopBack,         TilePicture::PlainBackW,
    TilePicture::PlainBackH, TilePicture::TableFaceW,      TilePicture::TableFaceH,
    TilePicture::PileBack,   TilePicture::FloatingTile};

QImage tileImage(TilePicture picture, int pedrax, qreal dpr);
// A pip half: for a standing tile 17x20 (ivory) / 17x17, for a lying one 20x17 / 17x17.
QImage halfImage(int index, bool standing, qreal dpr);

// The faces a tile is shown with, and where its two pip halves lie on each,
// in twips from the face's top-left (the first half left or on top).
enum class FaceKind {
    Hand,             // the human's hand
    TopRevealed,      // the top seat's hand turned face up
    SideRevealed,     // the left and right seats' hands turned face up
    OpeningStanding,  // the opening tile, a double
    OpeningLying,
    TableStanding,  // a tile laid at an end, across or along the run
    TableLying,
    Floating,  // the tile that follows the mouse
};
struct HalfPlaces {
    QPointF first;
    QPointF second;
    bool standing = true;  // standing halves or lying ones
};
HalfPlaces halfPlaces(FaceKind kind, int pedrax);
// The blank face a kind of face is drawn on.
TilePicture facePictureOf(FaceKind kind);

// 166x66: a few tiles of the style, for the choice of style. Drawn anew on each call.
QPixmap styleSample(int pedrax, qreal dpr);

}  // namespace lajota::art
