#include "companions/bar/barform.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include "companions/bar/edgesnap.h"
#include "platform/twips.h"

namespace {

TEST(MoveControl, SnapsToTheScreenEdgesWithin200Twips)
{
    const TwipsSize screen{15360, 11520};
    const TwipsSize bar{8070, 315};
    const struct {
        const char* what;
        float x, y;
        float snappedX, snappedY;
    } cases[] = {
        {"far from every edge", 5000, 5000, 5000, 5000},
        {"near the left edge", 150, 5000, 0, 5000},
        {"just inside the left snap", 199.9f, 5000, 0, 5000},
        {"at the left snap's limit", 200, 5000, 200, 5000},
        {"a little past the left edge", -150, 5000, 0, 5000},
        {"far past the left edge", -250, 5000, -250, 5000},
        {"near the top edge", 5000, 150, 5000, 0},
        {"just inside the top snap", 5000, 199.9f, 5000, 0},
        {"at the top snap's limit", 5000, 200, 5000, 200},
        {"a little above the top edge", 5000, -150, 5000, 0},
        {"far above the top edge", 5000, -250, 5000, -250},
        {"near the right edge", 7100, 5000, 7290, 5000},
        {"just beyond the right snap", 7089, 5000, 7089, 5000},
        {"a little past the right edge", 7400, 5000, 7290, 5000},
        {"near the bottom edge", 5000, 11010, 5000, 11205},
        {"near the top-left corner", 120, 90, 0, 0},
        {"near the bottom-right corner", 7200, 11300, 7290, 11205},
        {"far off the screen", 30000, 20000, 30000, 20000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        float x = c.x;
        float y = c.y;
        SnapToScreenEdges(x, y, screen, bar);
        EXPECT_FLOAT_EQ(x, c.snappedX);
        EXPECT_FLOAT_EQ(y, c.snappedY);
    }
}

TEST(MoveControl, TheFarEdgeWinsOnAScreenBarelyBiggerThanTheBar)
{
    float x = 150;
    float y = 100;
    SnapToScreenEdges(x, y, {8200, 400}, {8070, 315});
    EXPECT_FLOAT_EQ(x, 130);
    EXPECT_FLOAT_EQ(y, 85);
}

TEST(MoveControl, MovesTheBarToTheSnappedPlaceOnThePrimaryScreen)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    BarForm bar(QStringLiteral("Form1"));
    float x = twips::fromPixels(screen.width()) - 8070 - 120;
    float y = 150;
    bar.MoveControl(x, y);
    EXPECT_FLOAT_EQ(x, twips::fromPixels(screen.width()) - 8070);
    EXPECT_FLOAT_EQ(y, 0);
    EXPECT_EQ(bar.frameGeometry().topLeft(), QPoint(screen.width() - 538, 0));
    EXPECT_EQ(bar.size(), QSize(538, 21));
}

TEST(BarDrag, OnlyALeftPressArmsTheDrag)
{
    BarForm bar(QStringLiteral("Form1"));
    bar.BeginBarDrag(2, 600, 150);
    bar.BeginBarDrag(4, 600, 150);
    EXPECT_FALSE(bar.DragArmed());
    EXPECT_FLOAT_EQ(bar.DownX(), 0);

    bar.BeginBarDrag(1, 300, 60);
    EXPECT_TRUE(bar.DragArmed());
    EXPECT_FLOAT_EQ(bar.DownX(), 300);
    EXPECT_FLOAT_EQ(bar.DownY(), 60);
    // Armed for good: a later press of another button leaves the anchor.
    bar.BeginBarDrag(2, 900, 90);
    EXPECT_TRUE(bar.DragArmed());
    EXPECT_FLOAT_EQ(bar.DownX(), 300);
}

TEST(BarDrag, TheBarFollowsThePointerOnlyWhileTheLeftButtonAloneIsHeld)
{
    BarForm bar(QStringLiteral("Form1"));
    bar.Move(1500, 3000);
    bar.TrackBarDrag(1, 600, 90);
    EXPECT_EQ(bar.frameGeometry().topLeft(), QPoint(100, 200)) << "moved before any press";

    bar.BeginBarDrag(1, 300, 60);
    const struct {
        const char* what;
        int buttons;
        float x, y;
        QPoint place; // pixels
    } moves[] = {
        {"left and right held", 3, 600, 90, {100, 200}},
        {"right held", 2, 600, 90, {100, 200}},
        {"no button held", 0, 600, 90, {100, 200}},
        {"at the press point", 1, 300, 60, {100, 200}},
        {"left held, 300 right and 30 down", 1, 600, 90, {120, 202}},
        // The anchor stays: the bar is now under the pointer at the press point.
        {"left held, back to the press point", 1, 300, 60, {120, 202}},
        {"left held, 150 left", 1, 150, 60, {110, 202}},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.what);
        bar.TrackBarDrag(move.buttons, move.x, move.y);
        EXPECT_EQ(bar.frameGeometry().topLeft(), move.place);
        EXPECT_FLOAT_EQ(bar.Left(), twips::fromPixels(bar.frameGeometry().x()));
    }
}

} // namespace
