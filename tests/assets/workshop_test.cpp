#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QString>

#include <gtest/gtest.h>

#include "assets/workshop/colour_pictures.h"
#include "assets/workshop/picturetable.h"
#include "assets/workshop/workshop.h"
#include "colour/cocha_texts.h"
#include "platform/pixelsfile.h"
#include "tests/support/linebreaks.h"
#include "tests/support/printers.h"

namespace {

QString deliveredPath(const Picture& picture)
{
    const QString path = QString::fromUtf8(picture.path);
    return picture.destination == Destination::Resource
               ? QStringLiteral(":/pictures/") + path
               : QDir(QStringLiteral(KERROWIN_PROGRAM_FOLDER)).filePath(path);
}

QByteArray formatName(Format format)
{
    switch (format) {
    case Format::Jpeg:
        return "jpeg";
    case Format::Gif:
        return "gif";
    case Format::Png:
        return "png";
    }
    return {};
}

QImage deliveredPixels(const Picture& picture)
{
    const QResource file(deliveredPath(picture));
    return pixelsfile::decode(QByteArrayView(file.data(), file.size())).copy();
}

// How far two pictures of one size are apart: the largest difference of one
// colour channel at one pixel.
int largestDifference(const QImage& a, const QImage& b)
{
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    int largest = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb l = left.pixel(x, y);
            const QRgb r = right.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(l) - qRed(r)),
                                std::abs(qGreen(l) - qGreen(r)), std::abs(qBlue(l) - qBlue(r))});
        }
    }
    return largest;
}

const Picture& row(std::string_view path)
{
    static const std::vector<Picture> table = pictureTable();
    const auto found = std::ranges::find(table, path, &Picture::path);
    if (found == table.end())
        throw std::invalid_argument("no picture row " + std::string(path));
    return *found;
}

// Every painter file's rows reach the table: the rows are gathered from files
// nothing else refers to, which a linker is free to leave out.
TEST(PictureTable, HoldsTheRowsOfEveryPainterFile)
{
    for (const char* path :
         {"main_background.pixels", "images/heart.jpg", "robutton_0.pixels",
          "msg_background.pixels", "xpgroupbox_frame.pixels", "personality/ifl.pixels",
          "quindlef/bar.pixels", "quindle/bar.pixels", "images/by.gif"}) {
        SCOPED_TRACE(path);
        EXPECT_NO_THROW(row(path));
    }
}

// Painter files are written apart; two rows of one name would overwrite each
// other's file and leave one window showing the other's picture.
TEST(PictureTable, NamesEachFileOnce)
{
    std::vector<std::pair<Destination, std::string_view>> names;
    for (const Picture& picture : pictureTable())
        names.emplace_back(picture.destination, picture.path);
    std::ranges::sort(names);
    const auto twice = std::ranges::adjacent_find(names);
    EXPECT_EQ(twice, names.end()) << "named twice: " << twice->second;
}

// The build must have painted every row, at its declared size and in its
// declared format, into the place the programs read it from.
TEST(PictureWorkshop, DeliversEveryPictureOfTheTable)
{
    for (const Picture& picture : pictureTable()) {
        SCOPED_TRACE(picture.path);
        const QImage painted = picture.paint();
        ASSERT_FALSE(painted.isNull());
        EXPECT_EQ(painted.size(), picture.size);
        if (QString::fromUtf8(picture.path).endsWith(QLatin1String(pixelsfile::Suffix))) {
            // Kept as drawn: the picture its format gives, to the pixel. (The
            // title's lettering is painted in the fonts of the process, and
            // its GIF's palette follows; here only its size is compared.)
            ASSERT_EQ(picture.destination, Destination::Resource);
            ASSERT_EQ(picture.animate, nullptr);
            const QImage delivered = deliveredPixels(picture);
            if (picture.format == Format::Gif)
                EXPECT_EQ(delivered.size(), picture.size);
            else
                EXPECT_EQ(delivered, asDrawn(painted, picture.format));
            continue;
        }
        QImageReader reader(deliveredPath(picture));
        // A program-folder file's name need not tell its format.
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), formatName(picture.format));
        if (picture.animate) {
            EXPECT_EQ(reader.imageCount(), static_cast<int>(picture.animate().size()));
        }
        const QImage delivered = reader.read();
        ASSERT_FALSE(delivered.isNull());
        ASSERT_EQ(delivered.size(), picture.size);
        // A still picture is what its painter paints now, readings and all:
        // a text edited since, or a painter, would show here. Written again
        // in its format and read back; a JPEG's decoding may round a step
        // apart, while a stroke of text moved or changed is far more.
        if (!picture.animate) {
            EXPECT_LE(largestDifference(delivered, asDrawn(painted, picture.format)), 8);
        }
    }
}

// The colour readings are lettered in lines the program's own layout breaks,
// and break where Chinese text may.
TEST(PictureWorkshop, ColourReadingsBreakTheirLinesAsChineseIsSet)
{
    for (int button = 1; button <= cocha_texts::ColourCount; ++button) {
        const QStringList lines = colourReadingLines(button);
        EXPECT_GT(lines.size(), 1) << button;
        EXPECT_EQ(forbiddenLineBreaks(lines), QStringList()) << button;
    }
}

TEST(PictureWorkshop, MainBackgroundIsRuledPaperInAnOutline)
{
    const Picture& background = row("main_background.pixels");
    const QImage painted = background.paint();
    ASSERT_EQ(painted.size(), QSize(534, 360));
    const QImage delivered = deliveredPixels(background);
    ASSERT_EQ(delivered.size(), painted.size());

    const struct {
        int x, y;
        QRgb colour;
    } samples[] = {
        {0, 0, qRgb(0xA0, 0xA0, 0xA0)},     {533, 359, qRgb(0xA0, 0xA0, 0xA0)},
        {0, 40, qRgb(0xA0, 0xA0, 0xA0)},    {267, 40, qRgb(0xE6, 0xE6, 0xE6)},
        {532, 340, qRgb(0xE6, 0xE6, 0xE6)}, {267, 20, qRgb(0xFF, 0xFF, 0xFF)},
        {267, 50, qRgb(0xFF, 0xFF, 0xFF)},  {1, 358, qRgb(0xFF, 0xFF, 0xFF)},
    };
    for (const auto& s : samples) {
        SCOPED_TRACE(testing::Message() << "pixel " << s.x << "," << s.y);
        EXPECT_EQ(painted.pixel(s.x, s.y), s.colour);
        // Its JPEG blurs a 1-pixel line a little, never into its neighbour's
        // colour.
        const QRgb got = delivered.pixel(s.x, s.y);
        EXPECT_NEAR(qRed(got), qRed(s.colour), 10);
        EXPECT_NEAR(qGreen(got), qGreen(s.colour), 10);
        EXPECT_NEAR(qBlue(got), qBlue(s.colour), 10);
    }
}

} // namespace
