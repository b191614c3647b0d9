#include "ui/art/pictures.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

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

std::vector<SizeCase> sizeCases() {
    using std::placeholders::_1;
    std::vector<SizeCase> cases = {
        {"handFace ivory", std::bind(art::handFace, 0, _1), {38, 64}},
        {"handFace colourful", std::bind(art::handFace, 1, _1), {30, 57}},
        {"topRevealedFace ivory", std::bind(art::topRevealedFace, 0, _1), {34, 61}},
        {"topRevealedFace colourful", std::bind(art::topRevealedFace, 1, _1), {30, 57}},
        {"sideRevealedFace ivory", std::bind(art::sideRevealedFace, 0, _1), {59, 33}},
        {"sideRevealedFace colourful", std::bind(art::sideRevealedFace, 1, _1), {58, 31}},
        {"sideBack ivory", std::bind(art::sideBack, 0, _1), {59, 33}},
        {"sideBack colourful", std::bind(art::sideBack, 1, _1), {58, 31}},
        {"topBack ivory", std::bind(art::topBack, 0, _1), {35, 61}},
        {"topBack colourful", std::bind(art::topBack, 1, _1), {32, 58}},
        {"plainBackW ivory", std::bind(art::plainBackW, 0, _1), {54, 27}},
        {"plainBackW colourful", std::bind(art::plainBackW, 1, _1), {54, 27}},
        {"plainBackH ivory", std::bind(art::plainBackH, 0, _1), {27, 54}},
        {"plainBackH colourful", std::bind(art::plainBackH, 1, _1), {27, 54}},
        {"tableFaceW ivory", std::bind(art::tableFaceW, 0, _1), {56, 29}},
        {"tableFaceW colourful", std::bind(art::tableFaceW, 1, _1), {56, 29}},
        {"tableFaceH ivory", std::bind(art::tableFaceH, 0, _1), {29, 56}},
        {"tableFaceH colourful", std::bind(art::tableFaceH, 1, _1), {29, 56}},
        {"pileBack ivory", std::bind(art::pileBack, 0, _1), {35, 62}},
        {"pileBack colourful", std::bind(art::pileBack, 1, _1), {35, 61}},
        {"floatingTile ivory", std::bind(art::floatingTile, 0, _1), {27, 54}},
        {"floatingTile colourful", std::bind(art::floatingTile, 1, _1), {27, 54}},
        {"tableBackground", art::tableBackground, {800, 600}},
        {"newGameBackground", art::newGameBackground, {479, 298}},
        {"endOfMatchBackground", art::endOfMatchBackground, {384, 256}},
        {"splashTitle", art::splashTitle, {420, 260}},
        {"styleSample ivory", std::bind(art::styleSample, 0, _1), {166, 66}},
        {"styleSample colourful", std::bind(art::styleSample, 1, _1), {166, 66}},
        {"resizeGrip", art::resizeGrip, {16, 16}},
    };
    for (int value = 0; value <= 6; ++value) {
        cases.push_back({"halfH ivory", std::bind(art::halfH, value, _1), {17, 20}});
        cases.push_back({"halfH colourful", std::bind(art::halfH, 7 + value, _1), {17, 17}});
        cases.push_back({"halfW ivory", std::bind(art::halfW, value, _1), {20, 17}});
        cases.push_back({"halfW colourful", std::bind(art::halfW, 7 + value, _1), {17, 17}});
    }
    return cases;
}

void expectLogicalSizesAt(qreal dpr) {
    for (const SizeCase& c : sizeCases()) {
        SCOPED_TRACE(std::string(c.name) + " at ratio " + std::to_string(dpr));
        const QPixmap pm = c.make(dpr);
        EXPECT_EQ(pm.deviceIndependentSize().toSize(), c.size);
        EXPECT_EQ(pm.size(), c.size * dpr);
        EXPECT_DOUBLE_EQ(pm.devicePixelRatio(), dpr);
    }
}

TEST(Pictures, EveryPictureHasItsLogicalSizeAtEachRatio) {
    for (qreal dpr : {1.0, 2.0}) expectLogicalSizesAt(dpr);
}

TEST(Pictures, AskingAgainReturnsTheKeptPicture) {
    EXPECT_EQ(art::handFace(0, 2).cacheKey(), art::handFace(0, 2).cacheKey());
    EXPECT_NE(art::handFace(0, 2).cacheKey(), art::handFace(1, 2).cacheKey());
    EXPECT_NE(art::handFace(0, 1).cacheKey(), art::handFace(0, 2).cacheKey());
}

// Dark pixels of an ivory half, or pixels of the pip colour of a colourful one.
int pipPixels(const QImage& img, QColor pip) {
    int count = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (near(img.pixelColor(x, y), pip, 40)) ++count;
    return count;
}

void expectHalvesShowTheirPipsAt(qreal dpr) {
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
                const QPixmap pm = standing ? art::halfH(index, dpr) : art::halfW(index, dpr);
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
    for (qreal dpr : {1.0, 2.0}) expectHalvesShowTheirPipsAt(dpr);
}

// The table's set, drawn together with the tiles on other threads, keeps each
// picture under its own name, style and ratio. No other test draws at this
// ratio, so what is asked for below is what the set kept.
TEST(Pictures, TheTableSetKeepsEachPictureForItsStyleAndRatio) {
    constexpr qreal kRatio = 1.5;
    for (int style : {0, 1}) art::drawTableSet(style, kRatio);
    expectLogicalSizesAt(kRatio);
    expectHalvesShowTheirPipsAt(kRatio);
    EXPECT_NE(art::sideBack(0, kRatio).toImage(), art::sideBack(1, kRatio).toImage());
    // Asking for the set again keeps what it has.
    const qint64 kept = art::handFace(1, kRatio).cacheKey();
    art::drawTableSet(1, kRatio);
    EXPECT_EQ(art::handFace(1, kRatio).cacheKey(), kept);
}

TEST(Pictures, ColourfulPipsKeepToTheirOwnColour) {
    // A red two has red pixels and no green ones; a green four the reverse.
    const QImage two = art::halfH(7 + 2, 1).toImage();
    const QImage four = art::halfH(7 + 4, 1).toImage();
    EXPECT_GT(pipPixels(two, QColor(255, 0, 0)), 0);
    EXPECT_EQ(pipPixels(two, QColor(0, 255, 0)), 0);
    EXPECT_GT(pipPixels(four, QColor(0, 255, 0)), 0);
    EXPECT_EQ(pipPixels(four, QColor(255, 0, 0)), 0);
}

TEST(Pictures, SixRunsAlongTheTile) {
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
    const QImage standing = art::halfH(6, 2).toImage();
    const QImage lying = art::halfW(6, 2).toImage();
    EXPECT_EQ(darkAlong(standing, true), 0);
    EXPECT_GT(darkAlong(standing, false), 0);
    EXPECT_EQ(darkAlong(lying, false), 0);
    EXPECT_GT(darkAlong(lying, true), 0);
}

TEST(Pictures, FacesAroundTheHalvesMatchTheHalfBackground) {
    // Where the window puts a half, the face beneath has the half's colour, so the
    // half's edges do not show. Each case: picture, a point inside a half's place.
    struct Case {
        const char* name;
        QPixmap pm;
        QPointF inside;
        QColor colour;
    };
    const Case cases[] = {
        {"hand ivory", art::handFace(0, 2), {17.8, 12}, kIvoryHalf},
        {"hand colourful", art::handFace(1, 2), {13.8, 40}, kColourfulHalf},
        {"top revealed ivory", art::topRevealedFace(0, 2), {15.5, 45}, kIvoryHalf},
        {"side revealed colourful", art::sideRevealedFace(1, 2), {12, 13}, kColourfulHalf},
        {"table lying ivory", art::tableFaceW(0, 2), {40, 14}, kIvoryHalf},
        {"table standing colourful", art::tableFaceH(1, 2), {14, 12}, kColourfulHalf},
        {"floating ivory", art::floatingTile(0, 2), {13.5, 45}, kIvoryHalf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pixelAt(c.pm, c.inside.x(), c.inside.y()).rgb(), c.colour.rgb());
    }
}

TEST(Pictures, BacksDifferFromFacesAndBetweenStyles) {
    EXPECT_NE(art::sideBack(0, 1).toImage(), art::sideBack(1, 1).toImage());
    EXPECT_NE(art::topBack(0, 1).toImage(), art::topBack(1, 1).toImage());
    EXPECT_NE(art::plainBackH(0, 1).toImage(), art::floatingTile(0, 1).toImage());
    // The centre of a back is not the colour of a face.
    EXPECT_FALSE(near(pixelAt(art::pileBack(0, 1), 16, 14), kIvoryHalf, 30));
}

TEST(Pictures, TableBackgroundPutsTheFeltInTheTableArea) {
    const QPixmap bg = art::tableBackground(1);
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

// The recess behind the menu line reaches past its last command, "Estatísticas |"
// (3000 to 4365 twips, 200 to 291 pixels across).
TEST(Pictures, MenuRecessRunsUnderEveryCommand) {
    const QPixmap bg = art::tableBackground(1);
    const QColor recess = pixelAt(bg, 60, 79);
    for (int x : {100, 180, 220, 260, 270}) EXPECT_TRUE(near(pixelAt(bg, x, 79), recess, 20)) << x;
    EXPECT_FALSE(near(pixelAt(bg, 300, 79), recess, 20));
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
