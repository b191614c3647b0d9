#pragma once

#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

// The game's pictures, drawn in code with QPainter at their fixed sizes in
// logical pixels, rendered at the given device pixel ratio so they stay crisp
// on high-density screens. `pedrax` is the tile style: 0 ivory ("Marfim"),
// 1 colourful ("Coloridas"). Pip halves are indexed by DeslocPintas + pips
// (0..6 ivory, 7..13 colourful). Each picture is drawn once per style and
// ratio and kept, so asking again is cheap.
namespace lajota::art {

// Tiles in the hands.
QPixmap handFace(int pedrax, qreal dpr);          // human's hand, blank face: 38x64 / 30x57
QPixmap topRevealedFace(int pedrax, qreal dpr);   // revealed tile of the top seat: 34x61 / 30x57
QPixmap sideRevealedFace(int pedrax, qreal dpr);  // revealed tile, left/right seats: 59x33 / 58x31
QPixmap sideBack(int pedrax, qreal dpr);          // face-down, left/right seats: 59x33 / 58x31
QPixmap topBack(int pedrax, qreal dpr);           // face-down, top seat: 35x61 / 32x58
// Plain backs without shadow, for flying and hopping tiles.
QPixmap plainBackW(int pedrax, qreal dpr);  // 54x27
QPixmap plainBackH(int pedrax, qreal dpr);  // 27x54
// Table tiles, blank faces.
QPixmap tableFaceW(int pedrax, qreal dpr);  // 56x29
QPixmap tableFaceH(int pedrax, qreal dpr);  // 29x56
// The pile of the deal.
QPixmap pileBack(int pedrax, qreal dpr);  // 35x62 / 35x61
// The tile that follows the mouse during a drag, blank face.
QPixmap floatingTile(int pedrax, qreal dpr);  // 27x54
// Pip halves: for a standing tile 17x20 (ivory) / 17x17, for a lying one 20x17 / 17x17.
QPixmap halfH(int index, qreal dpr);
QPixmap halfW(int index, qreal dpr);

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
    bool standing = true;  // standing halves (halfH) or lying ones (halfW)
};
HalfPlaces halfPlaces(FaceKind kind, int pedrax);
QPixmap facePicture(FaceKind kind, int pedrax, qreal dpr);

// Draws and keeps the pictures the table shows at a ratio, those not kept yet:
// its background, and the tiles and pip halves in the style. The tiles are
// drawn on other cores meanwhile, which makes a new scale's set come sooner
// than asking for each picture in turn. From the GUI thread.
void drawTableSet(int pedrax, qreal dpr);

// Backgrounds.
QPixmap tableBackground(qreal dpr);    // 800x600: felt, frame, caption bar and buttons, menu area
QPixmap newGameBackground(qreal dpr);  // 479x298
QPixmap endOfMatchBackground(qreal dpr);  // 384x256
// Where the end-of-match background draws its felt panel and its trophy, in
// the picture's pixels, so that the window keeps its texts clear of them.
QRectF endOfMatchPanel();
QRectF endOfMatchTrophy();
QPixmap splashTitle(qreal dpr);              // 420x260
QPixmap styleSample(int pedrax, qreal dpr);  // 166x66: a few tiles of the style
// The grip at the main window's bottom-right corner: gold studs on the leather.
QPixmap resizeGrip(qreal dpr);  // 16x16, transparent round the studs
// The colour round the board when the window is not of the board's shape: the
// leather of the surround in the shadow of its edges.
QColor tableSurround();

// A message box's background, of any size, drawn like the end-of-match window:
// leather with a title strip, a felt panel for the text and a plate under the
// command. Drawn anew on each call.
struct MessageBoxFrame {
    QSize size;
    QString title;
    int stripHeight = 0;
    QRectF panel;
    QRectF plate;
};
QPixmap messageBoxBackground(const MessageBoxFrame& frame, qreal dpr);

// The hand cursor (32x32, hot spot at the top-left) and the program's icon.
QCursor handCursor();
QIcon programIcon();

}  // namespace lajota::art
