/*
 * Checks the nine-slice split that stretches a skin picture onto a control. The first test checks
 * the nine source and target rectangles computed from a target size, a source size and a corner
 * size. The second draws those pieces and checks that the corners keep their pixels unscaled and
 * that transparent source pixels leave the target as it was.
 */
#include "controls/skinpieces.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

TEST(SkinPieces, NineSliceOfAButtonInTwips)
{
    // 945 x 300 is a 63 x 20 pixel button and 270 x 315 an 18 x 21 pixel picture, both at 15 units
    // per pixel, so the corner size 45 is 3 pixels.
    const auto pieces = nineSlice({945, 300}, {270, 315}, 45);
    // Order: the four corners clockwise from top left, then the top, right, left and bottom edges,
    // then the middle. For example, the right column starts at 945 - 45 = 900 in the target and
    // 270 - 45 = 225 in the source, and the target middle is 945 - 90 = 855 by 300 - 90 = 210.
    const QRectF expected[9][2] = {
        {{0, 0, 45, 45}, {0, 0, 45, 45}},         {{900, 0, 45, 45}, {225, 0, 45, 45}},
        {{900, 255, 45, 45}, {225, 270, 45, 45}}, {{0, 255, 45, 45}, {0, 270, 45, 45}},
        {{45, 0, 855, 45}, {45, 0, 180, 45}},     {{900, 45, 45, 210}, {225, 45, 45, 225}},
        {{0, 45, 45, 210}, {0, 45, 45, 225}},     {{45, 255, 855, 45}, {45, 270, 180, 45}},
        {{45, 45, 855, 210}, {45, 45, 180, 225}},
    };
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(pieces[i].target, expected[i][0]) << "piece " << i;
        EXPECT_EQ(pieces[i].source, expected[i][1]) << "piece " << i;
    }
}

TEST(SkinPieces, CornersKeepTheirPixelsAndTransparencyStays)
{
    // An 18 x 21 picture: a distinct colour in each corner zone, a transparent
    // top-left pixel, grey elsewhere.
    QImage source(18, 21, QImage::Format_ARGB32);
    source.fill(Qt::gray);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            source.setPixelColor(x, y, Qt::red);
            source.setPixelColor(15 + x, 18 + y, Qt::blue);
        }
    // Drawn over a white target, this pixel must leave the white showing, so the drawing blends
    // rather than replaces.
    source.setPixelColor(0, 0, Qt::transparent);

    // The first size draws the picture 1:1. At 63 x 20 the width stretches and the middle rows
    // shrink from 15 to 14, yet the 3 x 3 corners must come out identical.
    for (const QSize size : {QSize(18, 21), QSize(63, 20)}) {
        QImage target(size, QImage::Format_ARGB32);
        target.fill(Qt::white);
        QPainter painter(&target);
        drawPieces(painter, QPixmap::fromImage(source),
                   nineSlice(QSizeF(size.width() * 15, size.height() * 15), {270, 315}, 45),
                   1.0 / 15);
        painter.end();
        EXPECT_EQ(target.pixelColor(0, 0), QColor(Qt::white)) << size.width();
        EXPECT_EQ(target.pixelColor(2, 2), QColor(Qt::red)) << size.width();
        EXPECT_EQ(target.pixelColor(3, 3), QColor(Qt::gray)) << size.width();
        EXPECT_EQ(target.pixelColor(size.width() - 1, size.height() - 1), QColor(Qt::blue));
        EXPECT_EQ(target.pixelColor(size.width() - 3, size.height() - 3), QColor(Qt::blue));
        EXPECT_EQ(target.pixelColor(size.width() - 4, size.height() - 4), QColor(Qt::gray));
    }
}
