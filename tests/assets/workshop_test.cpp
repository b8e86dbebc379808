#include <QDir>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include "assets/workshop/painters.h"
#include "assets/workshop/picturetable.h"

namespace {

QString deliveredPath(const Picture& picture)
{
    const QString path = QString::fromUtf8(picture.path);
    return picture.destination == Destination::Resource
               ? QStringLiteral(":/pictures/") + path
               : QDir(QStringLiteral(KERROWIN_PROGRAM_FOLDER)).filePath(path);
}

// The build must have painted every row into the place the programs read it from.
TEST(PictureWorkshop, DeliversEveryPictureOfTheTable)
{
    for (const Picture& picture : pictureTable()) {
        SCOPED_TRACE(picture.path);
        const QImage painted = picture.paint();
        ASSERT_FALSE(painted.isNull());
        const QImage delivered(deliveredPath(picture));
        ASSERT_FALSE(delivered.isNull());
        EXPECT_EQ(delivered.size(), painted.size());
    }
}

TEST(PictureWorkshop, MainBackgroundIsRuledPaperInAnOutline)
{
    const QImage painted = paintMainBackground();
    ASSERT_EQ(painted.size(), QSize(534, 360));
    const QImage delivered(QStringLiteral(":/pictures/main_background.jpg"));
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
        // JPEG blurs a 1-pixel line a little, never into its neighbour's colour.
        const QRgb got = delivered.pixel(s.x, s.y);
        EXPECT_NEAR(qRed(got), qRed(s.colour), 10);
        EXPECT_NEAR(qGreen(got), qGreen(s.colour), 10);
        EXPECT_NEAR(qBlue(got), qBlue(s.colour), 10);
    }
}

} // namespace
