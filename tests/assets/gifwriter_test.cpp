/*
 * Tests saveGif and saveAnimatedGif by writing pictures into a temporary folder and reading them
 * back with Qt's own GIF reader. Pictures are built pixel by pixel from colour functions, and
 * worstDifference measures how far a read-back picture strays from its source. Pictures whose
 * colours fit one GIF palette must come back exactly, richer ones within half a colour-cube step,
 * and repeated writes must give identical bytes. Bad input or an impossible frame placement must
 * return false.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "assets/gifwriter.h"

namespace {

// Zero is alpha 0 with black channels, a fully transparent pixel.
constexpr QRgb kClear = 0;

QImage makeImage(int width, int height, const std::function<QRgb(int, int)>& pixel)
{
    // ARGB32 keeps the alpha each colour function returns, so transparent pixels survive into the
    // source picture.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, pixel(x, y));
    return image;
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so a byte comparison fails instead of
    // throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// 256 different colours on a 16 x 16 grid, a full GIF palette.
QRgb distinctColour(int x, int y)
{
    // Red 16 * y + x takes each value from 0 to 255 once over the grid; for example (3, 2) gives
    // red 35 and blue 252.
    return qRgb(16 * y + x, 7, 255 - x);
}

QRgb fewColours(int x, int y)
{
    const QRgb colours[] = {qRgb(200, 30, 40), qRgb(0, 128, 255), qRgb(255, 255, 255), kClear};
    // (x + 2 * y) % 4 shifts the pattern two places each row; for example (1, 1) gives index 3,
    // the transparent entry.
    return colours[(x + 2 * y) % 4];
}

struct GifCase {
    const char* name;
    QImage image;
};

// Palettes at their edges: the smallest table, no visible colour at all, and
// exactly full with and without a transparent entry.
std::vector<GifCase> exactCases()
{
    // Pixel (15, 15) turns transparent, leaving 255 visible colours plus one transparent entry,
    // 256 in all.
    const auto lastClear = [](int x, int y) {
        return x == 15 && y == 15 ? kClear : distinctColour(x, y);
    };
    return {
        {"few colours and transparency", makeImage(7, 5, fewColours)},
        {"one colour", makeImage(3, 2, [](int, int) { return qRgb(12, 34, 56); })},
        {"all transparent", makeImage(4, 4, [](int, int) { return kClear; })},
        {"256 colours", makeImage(16, 16, distinctColour)},
        {"255 colours and transparency", makeImage(16, 16, lastClear)},
    };
}

// A transparent pixel has no colour to keep: only its alpha is compared.
int worstDifference(const QImage& expected, const QImage& actual)
{
    int worst = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb e = expected.pixel(x, y);
            const QRgb a = actual.pixel(x, y);
            // Colour is ignored where either side is transparent, but the alphas must match, or
            // the worst possible 255 is returned at once.
            if (qAlpha(e) == 0 || qAlpha(a) == 0) {
                if (qAlpha(e) != qAlpha(a))
                    return 255;
                continue;
            }
            // Keeps the largest single-channel difference seen so far across all pixels.
            worst = std::max({worst, qAbs(qRed(e) - qRed(a)), qAbs(qGreen(e) - qGreen(a)),
                              qAbs(qBlue(e) - qBlue(a)), qAbs(qAlpha(e) - qAlpha(a))});
        }
    return worst;
}

class GifWriterTest : public testing::Test {
protected:
    QString path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    // Each test gets its own QTemporaryDir, so its file names cannot meet another test's files.
    QTemporaryDir folder;
};

TEST_F(GifWriterTest, QtReadsBackEveryPixelExactly)
{
    for (const GifCase& c : exactCases()) {
        SCOPED_TRACE(c.name);
        // One file name serves every case and is overwritten each round.
        ASSERT_TRUE(saveGif(c.image, path("exact.gif")));
        // The "gif" format is forced, and ARGB32 makes pixel() comparable with the source.
        const QImage back = QImage(path("exact.gif"), "gif").convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(back.size(), c.image.size());
        EXPECT_EQ(worstDifference(c.image, back), 0);
    }
}

TEST_F(GifWriterTest, ReducesRichImagesToTheColourCube)
{
    const auto gradient = [](int x, int y) {
        // A 64 x 64 gradient has far more than 256 colours, so the writer must reduce them.
        return x == 0 && y == 0 ? kClear : qRgb(4 * x, 4 * y, 2 * (x + y));
    };
    // The top 16 rows already fill 256 entries; the transparent 17th row would need a 257th.
    const auto clearRowBelow = [](int x, int y) { return y == 16 ? kClear : distinctColour(x, y); };
    const GifCase cases[] = {
        {"many colours and transparency", makeImage(64, 64, gradient)},
        {"256 colours leave no room for transparency", makeImage(16, 17, clearRowBelow)},
    };
    for (const GifCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(saveGif(c.image, path("rich.gif")));
        const QImage back = QImage(path("rich.gif"), "gif").convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(back.size(), c.image.size());
        // Cube levels lie 51 apart, so no channel is off by more than half of that.
        EXPECT_LE(worstDifference(c.image, back), 25);
    }
}

TEST_F(GifWriterTest, WritesTheSameGif89aBytesEveryTime)
{
    for (const GifCase& c : exactCases()) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(saveGif(c.image, path("first.gif")));
        ASSERT_TRUE(saveGif(c.image, path("second.gif")));
        // Two separate writes of one picture are compared byte for byte.
        const QByteArray first = readBytes(path("first.gif"));
        EXPECT_TRUE(first.startsWith("GIF89a"));
        EXPECT_EQ(first, readBytes(path("second.gif")));
    }
}

TEST_F(GifWriterTest, ReportsWhatItCannotWrite)
{
    EXPECT_FALSE(saveGif(QImage(), path("null.gif")));
    // The folder named in the path does not exist, so the file cannot be created.
    EXPECT_FALSE(saveGif(exactCases().front().image, path("missing/folder.gif")));
}

// Two frames as the flowers have them: a full one, then a smaller one inside
// it, on a canvas that must be cleared between them.
TEST_F(GifWriterTest, AnimationRepeatsItsFramesInPlaceWithTheirDelays)
{
    const QImage full = makeImage(9, 8, fewColours);
    const QImage inner =
        makeImage(6, 6, [](int x, int) { return x < 3 ? qRgb(0, 200, 0) : kClear; });
    const GifFrame frames[] = {{full, {0, 0}, 80}, {inner, {1, 1}, 120}};
    ASSERT_TRUE(saveAnimatedGif(frames, path("animated.gif")));

    QImageReader reader(path("animated.gif"), "gif");
    EXPECT_TRUE(reader.supportsAnimation());
    EXPECT_EQ(reader.imageCount(), 2);
    EXPECT_EQ(reader.loopCount(), -1); // for ever
    const QImage first = reader.read().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(reader.nextImageDelay(), 80);
    EXPECT_EQ(worstDifference(full, first), 0);

    const QImage second = reader.read().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(reader.nextImageDelay(), 120);
    ASSERT_EQ(second.size(), full.size());
    // The second frame must show on a cleared canvas: transparent everywhere except the 6 x 6
    // picture at (1, 1), with none of the first frame left.
    QImage expected(full.size(), QImage::Format_ARGB32);
    expected.fill(Qt::transparent);
    for (int y = 0; y < inner.height(); ++y)
        for (int x = 0; x < inner.width(); ++x)
            expected.setPixel(x + 1, y + 1, inner.pixel(x, y));
    EXPECT_EQ(worstDifference(expected, second), 0);
}

TEST_F(GifWriterTest, RefusesAnAnimationItCannotPlace)
{
    const QImage small = makeImage(4, 4, fewColours);
    // The second frame, one pixel to the right, reaches past the 4 x 4 first frame.
    const GifFrame outside[] = {{small, {0, 0}, 80}, {small, {1, 0}, 80}};
    const GifFrame noPicture[] = {{small, {0, 0}, 80}, {QImage(), {0, 0}, 80}};
    EXPECT_FALSE(saveAnimatedGif({}, path("none.gif")));
    EXPECT_FALSE(saveAnimatedGif(outside, path("outside.gif")));
    EXPECT_FALSE(saveAnimatedGif(noPicture, path("null.gif")));
    // A refused animation leaves no file behind.
    EXPECT_FALSE(QFile::exists(path("outside.gif")));
}

} // namespace
