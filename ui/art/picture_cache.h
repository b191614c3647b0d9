#pragma once

#include <QPixmap>
#include <map>
#include <utility>

#include "ui/art/tile_pictures.h"

namespace lajota::art {

// The pictures a window shows again and again, kept for the one ratio it
// shows them at: the tiles, the pip halves and the table's background. Each
// is drawn the first time it is asked for at the ratio; asking at another
// ratio drops what was kept for the one before, as a window shows one scale
// at a time. From the GUI thread.
class PictureCache {
public:
    QPixmap tile(TilePicture picture, int pedrax, qreal dpr);
    QPixmap handFace(int pedrax, qreal dpr) { return tile(TilePicture::HandFace, pedrax, dpr); }
    QPixmap topRevealedFace(int pedrax, qreal dpr) {
        return tile(TilePicture::TopRevealedFace, pedrax, dpr);
    }
    QPixmap sideRevealedFace(int pedrax, qreal dpr) {
        return tile(TilePicture::SideRevealedFace, pedrax, dpr);
    }
    QPixmap sideBack(int pedrax, qreal dpr) { return tile(TilePicture::SideBack, pedrax, dpr); }
    QPixmap topBack(int pedrax, qreal dpr) { return tile(TilePicture::TopBack, pedrax, dpr); }
    QPixmap plainBackW(int pedrax, qreal dpr) { return tile(TilePicture::PlainBackW, pedrax, dpr); }
    QPixmap plainBackH(int pedrax, qreal dpr) { return tile(TilePicture::PlainBackH, pedrax, dpr); }
    QPixmap tableFaceW(int pedrax, qreal dpr) { return tile(TilePicture::TableFaceW, pedrax, dpr); }
    QPixmap tableFaceH(int pedrax, qreal dpr) { return tile(TilePicture::TableFaceH, pedrax, dpr); }
    QPixmap pileBack(int pedrax, qreal dpr) { return tile(TilePicture::PileBack, pedrax, dpr); }
    QPixmap floatingTile(int pedrax, qreal dpr) {
        return tile(TilePicture::FloatingTile, pedrax, dpr);
    }
    QPixmap facePicture(FaceKind kind, int pedrax, qreal dpr) {
        return tile(facePictureOf(kind), pedrax, dpr);
    }
    QPixmap halfH(int index, qreal dpr) { return half(index, true, dpr); }
    QPixmap halfW(int index, qreal dpr) { return half(index, false, dpr); }
    QPixmap tableBackground(qreal dpr);
    // Drops the background kept, which carries words: it is drawn again in
    // the language in force when next asked for.
    void forgetTableBackground();

    // Draws and keeps what the table shows at a ratio, those not kept yet: its
    // background, and the tiles and pip halves in the style. The tiles are
    // drawn on other cores meanwhile, which makes a new scale's set come
    // sooner than asking for each picture in turn.
    void drawTableSet(int pedrax, qreal dpr);

    // How many pictures are kept.
    int size() const { return static_cast<int>(m_kept.size()); }

private:
    // A picture and its variant: a tile picture and its style, a half's index
    // and standing, or the background.
    using Key = std::pair<int, int>;
    static Key tileKey(TilePicture picture, int pedrax);
    static Key halfKey(int index, bool standing);
    static Key backgroundKey();

    QPixmap half(int index, bool standing, qreal dpr);
    // Drops what was kept for another ratio than `dpr`.
    void keepRatio(qreal dpr);

    std::map<Key, QPixmap> m_kept;
    long m_ratio = 0;  // in thousandths; 0 before the first picture
};

}  // namespace lajota::art
