#include "ui/art/pictures.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/layout.h"
#include "ui/art/drawing.h"
#include "ui/art/menu_line.h"

namespace art = lajota::art;

namespace {

const QColor kIvoryHalf(225, 203, 128);
const QColor kColourfulHalf(18, 18, 18);

QColor pixelAt(const QPixmap& pm, qreal x, qreal y) {
    const qreal dpr = pm.devicePixelRatio();
    return pm.toImage().pixelColor(static_cast<int>(x * dpr), static_cast<int>(y * dpr));
}

bool near(QColor a, QColor b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

struct SizeCase {
    const char* name;
    std::function<QPixmap(qreal)> make;
    QSize size;
};

std::vector<SizeCase> sizeCases(art::PictureCache& cache) {
    using P = art::TilePicture;
    const auto tile = [&cache](P picture, int style) {
        return [&cache, picture, style](qreal dpr) { return cache.tile(picture, style, dpr); };
    };
    std::vector<SizeCase> cases = {
        {"handFace ivory", tile(P::HandFace, 0), {38, 64}},
        {"handFace colourful", tile(P::HandFace, 1), {30, 57}},
        {"topRevealedFace ivory", tile(P::TopRevealedFace, 0), {34, 61}},
        {"topRevealedFace colourful", tile(P::TopRevealedFace, 1), {30, 57}},
        {"sideRevealedFace ivory", tile(P::SideRevealedFace, 0), {59, 33}},
        {"sideRevealedFace colourful", tile(P::SideRevealedFace, 1), {58, 31}},
        {"sideBack ivory", tile(P::SideBack, 0), {59, 33}},
        {"sideBack colourful", tile(P::SideBack, 1), {58, 31}},
        {"topBack ivory", tile(P::TopBack, 0), {35, 61}},
        {"topBack colourful", tile(P::TopBack, 1), {32, 58}},
        {"plainBackW ivory", tile(P::PlainBackW, 0), {54, 27}},
        {"plainBackW colourful", tile(P::PlainBackW, 1), {54, 27}},
        {"plainBackH ivory", tile(P::PlainBackH, 0), {27, 54}},
        {"plainBackH colourful", tile(P::PlainBackH, 1), {27, 54}},
        {"tableFaceW ivory", tile(P::TableFaceW, 0), {56, 29}},
        {"tableFaceW colourful", tile(P::TableFaceW, 1), {56, 29}},
        {"tableFaceH ivory", tile(P::TableFaceH, 0), {29, 56}},
        {"tableFaceH colourful", tile(P::TableFaceH, 1), {29, 56}},
        {"pileBack ivory", tile(P::PileBack, 0), {35, 62}},
        {"pileBack colourful", tile(P::PileBack, 1), {35, 61}},
        {"floatingTile ivory", tile(P::FloatingTile, 0), {27, 54}},
        {"floatingTile colourful", tile(P::FloatingTile, 1), {27, 54}},
        {"tableBackground", [&cache](qreal dpr) { return cache.tableBackground(dpr); }, {800, 600}},
        {"newGameBackground", art::newGameBackground, {479, 298}},
        {"endOfMatchBackground", art::endOfMatchBackground, {384, 256}},
        {"splashTitle", art::splashTitle, {420, 260}},
        {"styleSample ivory", [](qreal dpr) { return art::styleSample(0, dpr); }, {166, 66}},
        {"styleSample colourful", [](qreal dpr) { return art::styleSample(1, dpr); }, {166, 66}},
        {"resizeGrip", art::resizeGrip, {16, 16}},
    };
    for (int value = 0; value <= 6; ++value) {
        const auto half = [&cache](int index, bool standing) {
            return [&cache, index, standing](qreal dpr) {
                return standing ? cache.halfH(index, dpr) : cache.halfW(index, dpr);
            };
        };
        cases.push_back({"halfH ivory", half(value, true), {17, 20}});
        cases.push_back({"halfH colourful", half(7 + value, true), {17, 17}});
        cases.push_back({"halfW ivory", half(value, false), {20, 17}});
        cases.push_back({"halfW colourful", half(7 + value, false), {17, 17}});
    }
    return cases;
}

void expectLogicalSizesAt(art::PictureCache& cache, qreal dpr) {
    for (const SizeCase& c : sizeCases(cache)) {
        SCOPED_TRACE(std::string(c.name) + " at ratio " + std::to_string(dpr));
        const QPixmap pm = c.make(dpr);
        EXPECT_EQ(pm.deviceIndependentSize().toSize(), c.size);
        EXPECT_EQ(pm.size(), c.size * dpr);
        EXPECT_DOUBLE_EQ(pm.devicePixelRatio(), dpr);
    }
}

TEST(Pictures, EveryPictureHasItsLogicalSizeAtEachRatio) {
    art::PictureCache cache;
    for (qreal dpr : {1.0, 2.0}) expectLogicalSizesAt(cache, dpr);
}

TEST(Pictures, AskingAgainReturnsTheKeptPicture) {
    art::PictureCache cache;
    EXPECT_EQ(cache.handFace(0, 2).cacheKey(), cache.handFace(0, 2).cacheKey());
    EXPECT_NE(cache.handFace(0, 2).cacheKey(), cache.handFace(1, 2).cacheKey());
    EXPECT_NE(cache.handFace(0, 1).cacheKey(), cache.handFace(0, 2).cacheKey());
    EXPECT_EQ(cache.halfW(3, 2).cacheKey(), cache.halfW(3, 2).cacheKey());
    EXPECT_NE(cache.halfW(3, 2).cacheKey(), cache.halfH(3, 2).cacheKey());
}

// A window shows one scale at a time: asking at another ratio drops what was
// kept for the one before, and coming back draws it anew.
TEST(Pictures, TheCacheKeepsOnlyTheLastRatio) {
    art::PictureCache cache;
    cache.drawTableSet(0, 1.25);
    constexpr int kTableSet = 11 + 14 + 1;  // tiles, halves of the style, background
    EXPECT_EQ(cache.size(), kTableSet);
    const qint64 first = cache.pileBack(0, 1.25).cacheKey();
    const qint64 background = cache.tableBackground(1.25).cacheKey();
    EXPECT_EQ(cache.size(), kTableSet);
    cache.drawTableSet(0, 2.5);
    EXPECT_EQ(cache.size(), kTableSet);
    cache.pileBack(0, 1.25);
    EXPECT_EQ(cache.size(), 1);
    EXPECT_NE(cache.pileBack(0, 1.25).cacheKey(), first);
    EXPECT_NE(cache.tableBackground(1.25).cacheKey(), background);
}

// Dark pixels of an ivory half, or pixels of the pip colour of a colourful one.
int pipPixels(const QImage& img, QColor pip) {
    int count = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (near(img.pixelColor(x, y), pip, 40)) ++count;
    return count;
}

void expectHalvesShowTheirPipsAt(art::PictureCache& cache, qreal dpr) {
    const QColor colourfulPips[7] = {
        kColourfulHalf,    QColor(255, 255, 255), QColor(255, 0, 0), QColor(0, 255, 255),
        QColor(0, 255, 0), QColor(255, 255, 0),   QColor(140, 0, 0)};
    for (bool standing : {true, false}) {
        for (int style = 0; style < 2; ++style) {
            int previous = -1;
            for (int value = 0; value <= 6; ++value) {
                SCOPED_TRACE("style " + std::to_string(style) + " value " + std::to_string(value) +
                             (standing ? " standing" : " lying") + " ratio " + std::to_string(dpr));
                const int index = style * 7 + value;
                const QPixmap pm = standing ? cache.halfH(index, dpr) : cache.halfW(index, dpr);
                const QImage img = pm.toImage();
                const QColor background = style == 0 ? kIvoryHalf : kColourfulHalf;
                for (QPoint corner : {QPoint(0, 0), QPoint(img.width() - 1, img.height() - 1)})
                    EXPECT_EQ(img.pixelColor(corner).rgb(), background.rgb());
                const QColor pip = style == 0 ? QColor(0, 0, 0) : colourfulPips[value];
                const int count = value == 0 ? 0 : pipPixels(img, pip);
                if (value == 0) {
                    // A blank half is background only.
                    QImage plain(img.size(), QImage::Format_RGB32);
                    plain.fill(background);
                    EXPECT_EQ(img.convertToFormat(QImage::Format_RGB32), plain);
                } else if (style == 0) {
                    // Same pips, so more pips cover more of the half.
                    EXPECT_GT(count, previous);
                } else {
                    EXPECT_GT(count, 0);
                }
                previous = count;
            }
        }
    }
}

TEST(Pictures, HalvesShowTheirPipsOnTheStyleBackground) {
    art::PictureCache cache;
    for (qreal dpr : {1.0, 2.0}) expectHalvesShowTheirPipsAt(cache, dpr);
}

// The table's set, drawn together with the tiles on other threads, keeps each
// picture under its own name, style and ratio, so what is asked for below is
// what the set kept.
TEST(Pictures, TheTableSetKeepsEachPictureForItsStyleAndRatio) {
    constexpr qreal kRatio = 1.5;
    art::PictureCache cache;
    for (int style : {0, 1}) cache.drawTableSet(style, kRatio);
    const int kept = cache.size();
    expectLogicalSizesAt(cache, kRatio);
    expectHalvesShowTheirPipsAt(cache, kRatio);
    EXPECT_EQ(kept, 2 * (11 + 14) + 1);
    EXPECT_EQ(cache.size(), kept);  // nothing asked for above was missing from the set
    EXPECT_NE(cache.sideBack(0, kRatio).toImage(), cache.sideBack(1, kRatio).toImage());
    // Asking for the set again keeps what it has.
    const qint64 same = cache.handFace(1, kRatio).cacheKey();
    cache.drawTableSet(1, kRatio);
    EXPECT_EQ(cache.handFace(1, kRatio).cacheKey(), same);
}

TEST(Pictures, ColourfulPipsKeepToTheirOwnColour) {
    art::PictureCache cache;
    // A red two has red pixels and no green ones; a green four the reverse.
    const QImage two = cache.halfH(7 + 2, 1).toImage();
    const QImage four = cache.halfH(7 + 4, 1).toImage();
    EXPECT_GT(pipPixels(two, QColor(255, 0, 0)), 0);
    EXPECT_EQ(pipPixels(two, QColor(0, 255, 0)), 0);
    EXPECT_GT(pipPixels(four, QColor(0, 255, 0)), 0);
    EXPECT_EQ(pipPixels(four, QColor(255, 0, 0)), 0);
}

TEST(Pictures, SixRunsAlongTheTile) {
    art::PictureCache cache;
    // A standing tile shows the six in two columns, so its middle column is bare;
    // a lying tile shows it in two rows, so its middle row is bare.
    auto darkAlong = [](const QImage& img, bool column) {
        int dark = 0;
        const int n = column ? img.height() : img.width();
        for (int i = 0; i < n; ++i) {
            const QPoint at = column ? QPoint(img.width() / 2, i) : QPoint(i, img.height() / 2);
            if (near(img.pixelColor(at), QColor(0, 0, 0), 60)) ++dark;
        }
        return dark;
    };
    const QImage standing = cache.halfH(6, 2).toImage();
    const QImage lying = cache.halfW(6, 2).toImage();
    EXPECT_EQ(darkAlong(standing, true), 0);
    EXPECT_GT(darkAlong(standing, false), 0);
    EXPECT_EQ(darkAlong(lying, false), 0);
    EXPECT_GT(darkAlong(lying, true), 0);
}

TEST(Pictures, FacesAroundTheHalvesMatchTheHalfBackground) {
    art::PictureCache cache;
    // Where the window puts a half, the face beneath has the half's colour, so the
    // half's edges do not show. Each case: picture, a point inside a half's place.
    struct Case {
        const char* name;
        QPixmap pm;
        QPointF inside;
        QColor colour;
    };
    const Case cases[] = {
        {"hand ivory", cache.handFace(0, 2), {17.8, 12}, kIvoryHalf},
        {"hand colourful", cache.handFace(1, 2), {13.8, 40}, kColourfulHalf},
        {"top revealed ivory", cache.topRevealedFace(0, 2), {15.5, 45}, kIvoryHalf},
        {"side revealed colourful", cache.sideRevealedFace(1, 2), {12, 13}, kColourfulHalf},
        {"table lying ivory", cache.tableFaceW(0, 2), {40, 14}, kIvoryHalf},
        {"table standing colourful", cache.tableFaceH(1, 2), {14, 12}, kColourfulHalf},
        {"floating ivory", cache.floatingTile(0, 2), {13.5, 45}, kIvoryHalf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pixelAt(c.pm, c.inside.x(), c.inside.y()).rgb(), c.colour.rgb());
    }
}

TEST(Pictures, BacksDifferFromFacesAndBetweenStyles) {
    art::PictureCache cache;
    EXPECT_NE(cache.sideBack(0, 1).toImage(), cache.sideBack(1, 1).toImage());
    EXPECT_NE(cache.topBack(0, 1).toImage(), cache.topBack(1, 1).toImage());
    EXPECT_NE(cache.plainBackH(0, 1).toImage(), cache.floatingTile(0, 1).toImage());
    // The centre of a back is not the colour of a face.
    EXPECT_FALSE(near(pixelAt(cache.pileBack(0, 1), 16, 14), kIvoryHalf, 30));
}

TEST(Pictures, TableBackgroundPutsTheFeltInTheTableArea) {
    art::PictureCache cache;
    const QPixmap bg = cache.tableBackground(1);
    auto greenish = [](QColor c) { return c.green() > c.red() + 15 && c.green() > c.blue() + 10; };
    for (QPointF inside : {QPointF(90, 153), QPointF(400, 330), QPointF(715, 511)})
        EXPECT_TRUE(greenish(pixelAt(bg, inside.x(), inside.y())))
            << inside.x() << "," << inside.y();
    for (QPointF outside :
         {QPointF(40, 300), QPointF(400, 30), QPointF(400, 560), QPointF(760, 300)})
        EXPECT_FALSE(greenish(pixelAt(bg, outside.x(), outside.y())))
            << outside.x() << "," << outside.y();
    // The close button is painted red at its place.
    const QColor close = pixelAt(bg, 752, 50);
    EXPECT_GT(close.red(), close.green() + 40);
}

// The recess behind the menu line runs under every command of the line, from
// the first caption's start to the end of the longest row, and stops a little
// past it and below the last row.
TEST(Pictures, MenuRecessRunsUnderEveryCommand) {
    art::PictureCache cache;
    const QPixmap bg = cache.tableBackground(1);
    const QColor recess = pixelAt(bg, 60, 79);
    const std::vector<art::MenuPlace>& line = art::menuLine();
    ASSERT_EQ(line.size(), std::size(art::kMenuEntries));
    qreal right = 0;
    for (const art::MenuPlace& place : line) {
        const int y = static_cast<int>(place.area.center().y() / 15);
        for (qreal twips : {place.area.left(), place.area.center().x(), place.area.right() - 1}) {
            const int x = static_cast<int>(twips / 15);
            EXPECT_TRUE(near(pixelAt(bg, x, y), recess, 20))
                << place.caption.toStdString() << " " << x << "," << y;
        }
        right = std::max(right, place.area.right());
    }
    const int past = static_cast<int>(right / 15) + 20;
    for (const art::MenuPlace& place : line) {
        const int y = static_cast<int>(place.area.center().y() / 15);
        EXPECT_FALSE(near(pixelAt(bg, past, y), recess, 20)) << past << "," << y;
    }
    const int below = static_cast<int>(line.back().area.bottom() / 15) + 12;
    EXPECT_FALSE(near(pixelAt(bg, 60, below), recess, 20)) << below;
}

// The menu line keeps clear of the top hand's first tile and inside the
// client area, each row started under the first command and the next one
// below it.
TEST(Pictures, MenuLineStopsShortOfTheTopHand) {
    const std::vector<art::MenuPlace>& line = art::menuLine();
    const QRectF topHand(lajota::layout::handSlotLeft(2, 1), lajota::layout::handSlotTop(2, 1), 480,
                         870);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const art::MenuPlace& place = line[i];
        EXPECT_LE(place.area.right(), art::menuLineRightLimit()) << i;
        EXPECT_LT(place.area.right(), topHand.left()) << i;
        EXPECT_GE(place.area.top(), 900.0) << i;  // below the caption bar
        EXPECT_LE(place.area.bottom(), lajota::layout::kAreaTop) << i;
        if (i == 0) continue;
        const art::MenuPlace& before = line[i - 1];
        if (place.area.top() != before.area.top()) {
            EXPECT_EQ(place.area.left(), line.front().area.left()) << i;
            EXPECT_GE(place.area.top(), before.area.bottom()) << i;
        }
    }
}

// The commands stand in the line's order, side by side within a row, and every
// caption but the last ends with a bar followed by the same gap before the
// next caption.
TEST(Pictures, MenuCommandsArePartedAlike) {
    const std::vector<art::MenuPlace>& line = art::menuLine();
    const QFontMetricsF metrics(art::menuFont());
    std::vector<qreal> gaps;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const art::MenuPlace& place = line[i];
        EXPECT_EQ(place.command, art::kMenuEntries[i].command);
        const bool last = i + 1 == line.size();
        EXPECT_EQ(place.caption.endsWith(QStringLiteral(" |")), !last) << i;
        const qreal text = metrics.horizontalAdvance(place.caption) * 15;
        EXPECT_LE(text, place.area.width()) << i;
        if (last) break;
        if (line[i + 1].area.top() == place.area.top()) {
            EXPECT_EQ(line[i + 1].area.left(), place.area.right()) << i;
        }
        gaps.push_back(place.area.width() - text);
    }
    ASSERT_FALSE(gaps.empty());
    const auto [low, high] = std::minmax_element(gaps.begin(), gaps.end());
    // Alike to the pixel that each area is rounded up to.
    EXPECT_LE(*high - *low, 15.0);
    EXPECT_GE(*low, metrics.horizontalAdvance(QLatin1Char(' ')) * 15);
}

// What a surface paints lands on the picture's pixels as if painted there,
// at the picture's ratio (the shadow reads it from the painter's device).
TEST(Pictures, ASurfacePaintsThePictureItself) {
    const auto paint = [](QPainter& p) {
        art::detail::prepare(p);
        art::detail::paintShadow(p, QRectF(6, 5, 40, 22), 4, QPointF(1, 2), 3, 0.8);
        p.setBrush(QColor(200, 40, 30));
        p.drawRoundedRect(QRectF(8.5, 6.5, 31, 17), 3, 3);
        p.setPen(Qt::white);
        p.setFont(art::detail::sansFont(9, true));
        p.drawText(QRectF(8, 6, 32, 18), Qt::AlignCenter, QStringLiteral("6:6"));
    };
    for (qreal dpr : {1.0, 1.5}) {
        QImage direct = art::detail::canvas(53, 31, dpr);
        {
            QPainter p(&direct);
            paint(p);
        }
        QImage through = art::detail::canvas(53, 31, dpr);
        {
            art::detail::Surface surface(through);
            QPainter p(surface.device());
            paint(p);
        }
        EXPECT_EQ(through.devicePixelRatio(), dpr);
        EXPECT_NE(through.pixel(through.width() / 2, through.height() / 3), 0U) << dpr;
        EXPECT_EQ(through, direct) << dpr;
    }
}

TEST(Pictures, CursorPointsFromItsHotSpot) {
    const QCursor cursor = art::handCursor();
    EXPECT_EQ(cursor.hotSpot(), QPoint(0, 0));
    const QPixmap pm = cursor.pixmap();
    EXPECT_EQ(pm.deviceIndependentSize().toSize(), QSize(32, 32));
    // The fingertip is right at the hot spot, and the corner opposite is empty.
    const QImage img = pm.toImage();
    const qreal dpr = pm.devicePixelRatio();
    int tip = 0;
    for (int y = 0; y < static_cast<int>(4 * dpr); ++y)
        for (int x = 0; x < static_cast<int>(4 * dpr); ++x)
            if (qAlpha(img.pixel(x, y)) > 128) ++tip;
    EXPECT_GT(tip, 0);
    EXPECT_EQ(qAlpha(img.pixel(img.width() - 1, img.height() - 1)), 0);
}

TEST(Pictures, IconComesInTheUsualSizes) {
    const QIcon icon = art::programIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int s : {16, 32, 48, 256}) EXPECT_TRUE(sizes.contains(QSize(s, s))) << s;
    // The small sizes are kept by the icon; the large ones, which the window
    // system takes once, are drawn again when asked for.
    for (int s : {16, 64}) EXPECT_EQ(icon.pixmap(s).cacheKey(), icon.pixmap(s).cacheKey()) << s;
    for (int s : {128, 256}) {
        const QPixmap first = icon.pixmap(s);
        EXPECT_NE(first.cacheKey(), icon.pixmap(s).cacheKey()) << s;
        EXPECT_EQ(first.size(), QSize(s, s));
    }
}

#ifdef LAJOTA_MAKE_SOUNDS

quint32 le(const QByteArray& b, int at, int bytes) {
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<quint8>(b.at(at + i));
    return v;
}

void runGenerator(const QString& folder) {
    QProcess process;
    process.start(QStringLiteral(LAJOTA_MAKE_SOUNDS), {folder});
    EXPECT_TRUE(process.waitForFinished(-1));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

TEST(Sounds, GeneratorWritesValidPcmFilesTheSameEveryTime) {
    QTemporaryDir first;
    QTemporaryDir second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    runGenerator(first.path());
    runGenerator(second.path());
    for (const char* name : {"clic1.wav", "clic2.wav", "clic3.wav", "clic4.wav", "clic5.wav",
                             "mistura.wav", "passou.wav"}) {
        SCOPED_TRACE(name);
        QFile file(first.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray b = file.readAll();
        ASSERT_GT(b.size(), 44);
        EXPECT_EQ(b.left(4), "RIFF");
        EXPECT_EQ(le(b, 4, 4), static_cast<quint32>(b.size() - 8));
        EXPECT_EQ(b.mid(8, 4), "WAVE");
        EXPECT_EQ(b.mid(12, 4), "fmt ");
        EXPECT_EQ(le(b, 16, 4), 16U);
        EXPECT_EQ(le(b, 20, 2), 1U);  // PCM
        EXPECT_EQ(le(b, 22, 2), 1U);  // mono
        const quint32 rate = le(b, 24, 4);
        EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
        EXPECT_EQ(le(b, 28, 4), rate * 2);
        EXPECT_EQ(le(b, 32, 2), 2U);
        EXPECT_EQ(le(b, 34, 2), 16U);
        EXPECT_EQ(b.mid(36, 4), "data");
        const quint32 data = le(b, 40, 4);
        EXPECT_GT(data, 0U);
        EXPECT_EQ(data, static_cast<quint32>(b.size() - 44));
        // Not silence, and short: an effect lasts well under a second.
        bool sound = false;
        for (int i = 44; i + 1 < b.size() && !sound; i += 2) sound = le(b, i, 2) != 0;
        EXPECT_TRUE(sound);
        EXPECT_LT(data, rate * 2U);

        QFile again(second.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(again.open(QIODevice::ReadOnly));
        EXPECT_EQ(again.readAll(), b);
    }
}

#endif

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
