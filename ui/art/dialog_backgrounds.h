#pragma once

#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

// The backgrounds of the small windows: leather with a title strip, felt
// panels and plates under the commands. Each is drawn anew on each call; a
// window keeps its own while it shows.
namespace lajota::art {

QPixmap newGameBackground(qreal dpr);     // 479x298
QPixmap endOfMatchBackground(qreal dpr);  // 384x256
// Where the end-of-match background draws its felt panel and its trophy, in
// the picture's pixels, so that the window keeps its texts clear of them.
QRectF endOfMatchPanel();
QRectF endOfMatchTrophy();

// A message box's background, of any size, drawn like the end-of-match window:
// leather with a title strip, a felt panel for the text and a plate under the
// command.
struct MessageBoxFrame {
    QSize size;
    QString title;
    int stripHeight = 0;
    QRectF panel;
    QRectF plate;
};
QPixmap messageBoxBackground(const MessageBoxFrame& frame, qreal dpr);

}  // namespace lajota::art
