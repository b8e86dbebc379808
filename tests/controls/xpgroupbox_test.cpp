/*
 * Checks the XP-style group box by rendering it to an image and probing single pixels, and by
 * driving it with mouse events and design-time property bags. Sizes go in as twips and come back
 * as pixels at 15 twips per pixel, so Move(0, 0, 3000, 1500) gives a 200 by 100 image. The frame
 * is drawn from eight pieces whose rectangles framePieces computes. The caption is a child label,
 * lbl, laid over the top line, and only it raises clicks and takes the disabled colour. Each test
 * builds its own box, except the design-value test, which reuses one box so that each read must
 * reset what the read before it set.
 */
#include "controls/xpgroupbox.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/designhost.h"
#include "controls/propertybag.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/label.h"
#include "tests/controls/designvalues.h"
#include "tests/controls/xpcontrols_testing.h"
#include "tests/support/printers.h"

namespace {

// The colour every probed line pixel must match exactly, so any blending of the line into the
// background would fail these checks.
const QColor kLine(0xD0, 0xD0, 0xBF);

// Forces the design font to an exact pixel size, so the caption label is exactly `pixels` high and
// the top line's row follows from it.
QFont songOfPixels(int pixels)
{
    QFont font = fonts::designFont(fonts::Song, 9);
    font.setPixelSize(pixels);
    return font;
}

// Shows the frame line's rows and columns: where the top line lies for a
// caption of each height, and that the four sides meet the corners.
TEST(XpGroupBox, FrameLineRunsThroughTheMiddleOfTheCaption)
{
    // The top line lies at half the caption height with the fraction dropped: a 13-pixel caption
    // gives row 6, and a 20-pixel caption gives row 10.
    const struct {
        int fontPixels;
        int t;
    } cases[] = {{12, 6}, {13, 6}, {16, 8}, {20, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fontPixels << " px caption");
        xpgroupbox box(nullptr, QStringLiteral("Frame"));
        box.setBackColor(0xFFFFFF);
        box.setFont(songOfPixels(c.fontPixels));
        box.setCaption(QStringLiteral("自述"));
        // At 15 twips per pixel this is a 200 by 120 pixel box.
        box.Move(0, 0, 200 * 15, 120 * 15);
        ASSERT_EQ(box.lbl->height(), c.fontPixels);
        const QImage shot = box.grab().toImage();
        const int w = 200;
        const int h = 120;
        const int t = c.t;
        const QColor white(Qt::white);

        // Top corners and the top line on row t, left of the caption and past it.
        EXPECT_EQ(shot.pixelColor(2, t), kLine);
        // Each corner is a 3 by 3 bend: the line reaches row t at x = 2 and column 0 at y = t + 2,
        // and the corner pixel itself stays background.
        EXPECT_EQ(shot.pixelColor(0, t + 2), kLine);
        EXPECT_EQ(shot.pixelColor(0, t), white) << "the corner is bent";
        EXPECT_EQ(shot.pixelColor(10, t), kLine);
        EXPECT_EQ(shot.pixelColor(w - 10, t), kLine);
        EXPECT_EQ(shot.pixelColor(w - 3, t), kLine);
        EXPECT_EQ(shot.pixelColor(w - 1, t + 2), kLine);
        // Side lines from t + 3 down to h - 4, then the bottom corners.
        for (const int x : {0, w - 1}) {
            EXPECT_EQ(shot.pixelColor(x, t + 3), kLine) << x;
            EXPECT_EQ(shot.pixelColor(x, h - 4), kLine) << x;
            // The row just above the top line stays background at both sides.
            EXPECT_EQ(shot.pixelColor(x, t - 1), white) << x;
        }
        EXPECT_EQ(shot.pixelColor(0, h - 3), kLine);
        EXPECT_EQ(shot.pixelColor(2, h - 1), kLine);
        EXPECT_EQ(shot.pixelColor(w - 1, h - 3), kLine);
        EXPECT_EQ(shot.pixelColor(w - 3, h - 1), kLine);
        EXPECT_EQ(shot.pixelColor(w / 2, h - 1), kLine);
        // Inside and outside the line, the background.
        EXPECT_EQ(shot.pixelColor(w / 2, h / 2), white);
        // The outer bottom-left pixel is cut off, like the top corners.
        EXPECT_EQ(shot.pixelColor(0, h - 1), white);
        EXPECT_EQ(shot.pixelColor(5, t - 2), white);
        // The caption's opaque ground covers the line where it stands.
        EXPECT_EQ(box.lbl->geometry().topLeft(), QPoint(15, 0));
        // Column 16 lies one pixel inside the caption, which starts at x = 15, so the line is
        // hidden under the caption's ground there.
        EXPECT_NE(shot.pixelColor(16, t), kLine);
    }
}

// Pieces come in order: the four corners clockwise from top left, then the top, right, bottom and
// left lines. For a 100 by 50 box at t = 6 the top runs 100 - 2 * 3 = 94 wide, and each side runs
// from t + 3 = 9 for 50 - 6 - 6 = 38 rows, ending where the bottom corners start at 47. Source
// rectangles take each 3-pixel corner or 1-pixel strip from fixed places in the frame picture.
TEST(XpGroupBox, FramePiecesForTheCaptionOfTheDesigns)
{
    // 12-pixel caption: t = 6.
    const auto pieces = xpgroupbox::framePieces(100, 50, 6);
    const QRectF expected[8][2] = {
        {{0, 6, 3, 3}, {0, 0, 3, 3}},     {{97, 6, 3, 3}, {19, 0, 3, 3}},
        {{97, 47, 3, 3}, {19, 17, 3, 3}}, {{0, 47, 3, 3}, {0, 17, 3, 3}},
        {{3, 6, 94, 1}, {3, 0, 16, 1}},   {{99, 9, 1, 38}, {21, 3, 1, 14}},
        {{3, 49, 94, 1}, {3, 19, 16, 1}}, {{0, 9, 1, 38}, {0, 3, 1, 14}},
    };
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(pieces[i].target, expected[i][0]) << "piece " << i;
        EXPECT_EQ(pieces[i].source, expected[i][1]) << "piece " << i;
    }
}

// Boxes smaller than the corners and the caption must still paint, and the grab must match the
// requested pixel size, down to an empty 0 by 0 box.
TEST(XpGroupBox, TooSmallABoxDrawsWhatFitsWithoutFailing)
{
    xpgroupbox box(nullptr);
    box.setCaption(QStringLiteral("自述"));
    for (const QSize size : {QSize(0, 0), QSize(4, 4), QSize(40, 8)}) {
        box.Move(0, 0, float(size.width() * 15), float(size.height() * 15));
        EXPECT_EQ(box.grab().size(), size);
    }
}

TEST(XpGroupBox, EnabledColoursOnlyTheCaption)
{
    xpgroupbox box(nullptr);
    box.setBackColor(0xFFFFFF);
    box.setCaption(QStringLiteral("自述"));
    box.Move(0, 0, 3000, 1500);
    EXPECT_EQ(box.lbl->ForeColor(), 0xD54600u);
    const QImage before = box.grab().toImage();

    box.setEnabled(false);
    EXPECT_FALSE(box.Enabled());
    EXPECT_EQ(box.lbl->ForeColor(), 0x92A1A1u);
    const QImage disabled = box.grab().toImage();
    // The band from row 20 down lies below the caption, so comparing it pixel for pixel shows that
    // the frame itself does not change when the box is disabled.
    EXPECT_EQ(disabled.copy(0, 20, 200, 80), before.copy(0, 20, 200, 80));

    box.setEnabled(true);
    EXPECT_EQ(box.lbl->ForeColor(), 0xD54600u);
}

TEST(XpGroupBox, BackColourFillsTheBoxAndTheCaptionGround)
{
    xpgroupbox box(nullptr);
    box.Move(0, 0, 3000, 1500);
    box.setBackColor(colors::WindowBackground);
    // The back colour is passed on to the caption, so its opaque ground matches the box around it.
    EXPECT_EQ(box.lbl->BackColor(), colors::WindowBackground);
    EXPECT_EQ(box.grab().toImage().pixelColor(100, 50), colors::toQColor(colors::WindowBackground));
}

TEST(XpGroupBox, HoldsTheControlsPlacedInIt)
{
    Form form(QStringLiteral("main"), 8010, 5400);
    xpgroupbox box(&form, QStringLiteral("Frame1"));
    box.Move(240, 480, 3000, 1500);
    Label inside(&box, QStringLiteral("la"));
    inside.Move(150, 300, 6000, 300);
    form.show();
    // The box sits at 16, 32 pixels on the form. The label's 150, 300 twips become 10, 20 pixels
    // inside the box, and its 400-pixel width is clipped to the 200 - 10 = 190 pixels the box
    // leaves it.
    EXPECT_EQ(inside.geometry(), QRect(10, 20, 400, 20));
    EXPECT_EQ(inside.visibleRegion().boundingRect(), QRect(0, 0, 190, 20));
    box.hide();
    EXPECT_FALSE(inside.isVisible());
}

TEST(XpGroupBox, OnlyTheCaptionIsClicked)
{
    Form form(QStringLiteral("main"), 8010, 5400);
    xpgroupbox box(&form, QStringLiteral("Frame1"));
    box.setCaption(QStringLiteral("自述"));
    box.Move(0, 0, 3000, 1500);
    form.show();
    QStringList events;
    logMouseEvents(box, events);

    // A click on the body raises MouseDown and MouseUp in box pixels, with button 1 and shift 0,
    // but no Click.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(100, 60));
    EXPECT_EQ(events, (QStringList{"down 1 0 100 60", "up 1 0 100 60"}));
    events.clear();
    QTest::mouseDClick(&box, Qt::LeftButton, {}, QPoint(100, 60));
    EXPECT_FALSE(events.contains("click") || events.contains("dblclick"))
        << events.join(", ").toStdString();
    events.clear();

    // On the caption: its own pixel coordinates, and the clicks.
    QTest::mouseClick(box.lbl, Qt::LeftButton, {}, QPoint(3, 4));
    EXPECT_EQ(events, (QStringList{"down 1 0 3 4", "up 1 0 3 4", "click"}));
    events.clear();
    QTest::mouseDClick(box.lbl, Qt::LeftButton, {}, QPoint(3, 4));
    EXPECT_TRUE(events.contains("dblclick")) << events.join(", ").toStdString();
    events.clear();
    // Moves over the caption and over the body are both raised by the box, each in the pixel
    // coordinates of the widget the event went to.
    moveTo(*box.lbl, QPoint(5, 6));
    moveTo(box, QPoint(50, 70));
    EXPECT_EQ(events, (QStringList{"move 0 0 5 6", "move 0 0 50 70"}));
    events.clear();

    // While disabled, neither the caption nor the body raises any event.
    box.setEnabled(false);
    QTest::mouseClick(box.lbl, Qt::LeftButton, {}, QPoint(3, 4));
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(100, 60));
    EXPECT_TRUE(events.isEmpty()) << events.join(", ").toStdString();
}

TEST(XpGroupBox, KeepsItsDesignValues)
{
    Form form(QStringLiteral("main"), 8010, 5400);
    xpgroupbox box(&form, QStringLiteral("xpgroupbox1"));
    const DesignHost host = DesignHost::of(box);
    // Collects the property keys the box marks as changed; each take() returns only the keys
    // marked since the last one.
    MarkedKeys marked(box);

    // A new instance: its own name on yellow, nothing worth storing.
    box.InitProperties(host);
    EXPECT_EQ(marked.take(), (QStringList{"Caption", "Enabled", "Font", "BackColor"}));
    EXPECT_EQ(box.Caption(), QStringLiteral("xpgroupbox1"));
    EXPECT_EQ(box.BackColor(), 0x00FFFFu);
    EXPECT_EQ(box.Font(), host.ambientFont);
    // Only values that differ from the defaults are written, so a freshly initialised box writes
    // no key.
    EXPECT_TRUE(writtenKeys(box, host).isEmpty());

    // What the designs store comes back as it was stored; missing keys take
    // the defaults.
    const QFont kai = fonts::designFont(fonts::Kai, 10.5);
    // Stored keys are matched whatever their case: the shipped designs use lower case, while the
    // disabled case uses the mixed-case name.
    const struct {
        const char* name;
        PropertyBag stored;
        QString caption;
        unsigned back;
        bool enabled;
        unsigned captionColour;
        QStringList saved;
    } cases[] = {
        {"shipped",
         {{"caption", QStringLiteral("自述")},
          {"font", kai},
          {"backcolor", colors::WindowBackground}},
         "自述",
         colors::WindowBackground,
         true,
         0xD54600,
         {"Caption", "Font", "BackColor"}},
        {"disabled", {{"Enabled", false}}, "xpgroupbox1", 0x00FFFF, false, 0x92A1A1, {"Enabled"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same box is read again for each case, so the disabled case also proves that the
        // caption, font and back colour set by the shipped case return to their defaults.
        box.ReadProperties(c.stored, host);
        // Reading marks all four properties in this fixed order, whatever the bag holds.
        EXPECT_EQ(marked.take(), (QStringList{"Enabled", "Font", "BackColor", "Caption"}));
        EXPECT_EQ(box.Caption(), c.caption);
        EXPECT_EQ(box.BackColor(), c.back);
        EXPECT_EQ(box.Enabled(), c.enabled);
        EXPECT_EQ(box.lbl->ForeColor(), c.captionColour);
        EXPECT_EQ(writtenKeys(box, host), c.saved);
    }
    // The shipped values are written back as the designs hold them: the
    // window colour as its system-colour number.
    PropertyBag saved;
    // Reading the shipped case again undoes the disabled values the loop left behind.
    box.ReadProperties(cases[0].stored, host);
    box.WriteProperties(saved, host);
    EXPECT_EQ(saved.ReadProperty(QStringLiteral("Font")).value<QFont>(), kai);
    EXPECT_EQ(saved.ReadProperty(QStringLiteral("BackColor")).toLongLong(),
              colors::WindowBackground);
}

} // namespace
