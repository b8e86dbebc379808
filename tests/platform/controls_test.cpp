/*
 * Exercises the twip-based controls as widgets: positions kept in twips and shown in whole pixels,
 * offsets from a container's client area, stacking of windowless controls, mouse signals reported
 * in twips, picture sizing and animation, and text layout in labels and text boxes. Each test
 * builds its own Form of 8010 by 5400 twips, which is 534 by 360 pixels. Only the mouse and
 * animation tests show the form on screen.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/form.h"
#include "platform/frame.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "tests/support/printers.h"

TEST(Controls, KeepFractionalTwipsAndPlacePixels)
{
    Form form("main", 8010, 5400);
    EXPECT_EQ(form.size(), QSize(534, 360));
    Label label(&form, "msga");
    // 75, 3975 and 1845 twips divide by 15 to 5, 265 and 123 pixels, and -188.6 rounds to -13. Top
    // still returns the fraction.
    label.Move(75, -188.6f, 3975, 1845);
    EXPECT_FLOAT_EQ(label.Top(), -188.6f);
    EXPECT_EQ(label.geometry(), QRect(5, -13, 265, 123));
    EXPECT_EQ(label.objectName(), QStringLiteral("msga"));
}

TEST(Controls, ChildrenCountFromTheContainersClientArea)
{
    Form form("fbase", 8010, 5400);
    PictureBox bordered(&form, "Pgo");
    bordered.Move(2280, 4980, 3000, 210);
    Image fill(&bordered, "Igo");
    fill.Move(0, 0);
    // The border shifts a child placed at 0,0 by two pixels. Taking the border away moves the
    // child back at once.
    EXPECT_EQ(fill.pos(), QPoint(2, 2));
    bordered.setBorder(false);
    EXPECT_EQ(fill.pos(), QPoint(0, 0));

    Frame frame(&form, "Frame1");
    frame.Move(240, 420, 2535, 1215);
    Label inFrame(&frame);
    inFrame.Move(120, 120, 600, 300);
    // 120 twips is 8 pixels, so the frame adds no offset of its own to its child.
    EXPECT_EQ(inFrame.pos(), QPoint(8, 8));
}

TEST(Controls, LabelsAndImagesLieBelowOtherControls)
{
    Form form("main", 8010, 5400);
    PictureBox box(&form, "box");
    Label first(&form, "first");
    TextBox text(&form, "text");
    Image second(&form, "second");
    // QObject::children lists widgets in stacking order, bottom first, which the comparisons below
    // rely on.
    const QObjectList order = form.children();
    const auto at = [&](QObject* o) { return order.indexOf(o); };
    // Bottom to top: the windowless controls in their own order, then the rest.
    EXPECT_LT(at(&first), at(&second));
    EXPECT_LT(at(&second), at(&box));
    EXPECT_LT(at(&box), at(&text));
}

TEST(Controls, MouseEventsInTwipsInTheirDesignedOrder)
{
    Form form("main", 8010, 5400);
    Image image(&form, "Imclose");
    image.Move(7680, 120, 255, 240);
    form.show();
    QStringList events;
    QObject::connect(&image, &Control::MouseDown, [&](int b, int s, float x, float y) {
        events << QStringLiteral("down %1 %2 %3 %4").arg(b).arg(s).arg(x).arg(y);
    });
    QObject::connect(&image, &Control::MouseUp,
                     [&](int b, int, float, float) { events << QStringLiteral("up %1").arg(b); });
    QObject::connect(&image, &Control::Click, [&] { events << "click"; });
    QObject::connect(&image, &Control::DblClick, [&] { events << "dblclick"; });
    QSignalSpy formDowns(&form, &Control::MouseDown);

    // The point 3,4 in pixels is reported as 45,60 in twips. Shift sets the shift argument to 1,
    // and the left button is 1.
    QTest::mouseClick(&image, Qt::LeftButton, Qt::ShiftModifier, QPoint(3, 4));
    EXPECT_EQ(events, (QStringList{"down 1 1 45 60", "up 1", "click"}));
    events.clear();
    // What the window system delivers for a double click: the second press
    // comes as a double-click event alone, and its release raises no second
    // Click.
    QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(3, 4));
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(3, 4),
                            image.mapToGlobal(QPointF(3, 4)), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&image, &doubleClick);
    QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(3, 4));
    // The plain click reports shift 0. The hand-made double-click event adds only dblclick, and
    // the release after it adds only an up.
    EXPECT_EQ(events, (QStringList{"down 1 0 45 60", "up 1", "click", "dblclick", "up 1"}));
    events.clear();
    QTest::mouseClick(&image, Qt::RightButton, {}, QPoint(3, 4));
    EXPECT_EQ(events, (QStringList{"down 2 0 45 60", "up 2"})); // no Click for the right button
    // The spy on the form shows that the image kept its presses rather than passing them to its
    // parent.
    EXPECT_EQ(formDowns.count(), 0); // nothing passed on to the window beneath
}

TEST(Controls, AMouseMoveHandlerHearsThePointerWithoutAButton)
{
    Form form("main", 8010, 5400);
    Label plain(&form);
    Label listened(&form);
    EXPECT_FALSE(listened.hasMouseTracking());
    // Connecting to MouseMove alone switches tracking on, so moves arrive with no button held. An
    // unconnected label is left as it was.
    QObject::connect(&listened, &Control::MouseMove, [](int, int, float, float) {});
    EXPECT_TRUE(listened.hasMouseTracking());
    EXPECT_FALSE(plain.hasMouseTracking());
}

TEST(Controls, ImageTakesThePicturesSizeUnlessStretched)
{
    Form form("main", 8010, 5400);
    QPixmap picture(92, 21);
    picture.fill(Qt::red);
    Image natural(&form);
    natural.Move(0, 0, 7365, 3975);
    natural.setPicture(picture);
    // 92 by 21 pixels at 15 twips each is 1380 by 315 twips, which replaces the size set by Move.
    EXPECT_FLOAT_EQ(natural.Width(), 1380);
    EXPECT_FLOAT_EQ(natural.Height(), 315);

    Image stretched(&form);
    stretched.setStretch(true);
    stretched.Move(0, 0, 120, 180);
    stretched.setPicture(picture);
    EXPECT_FLOAT_EQ(stretched.Width(), 120);
    const QImage shot = stretched.grab().toImage();
    // 120 by 180 twips is 8 by 12 pixels. A red bottom-right pixel shows the 92 by 21 picture
    // scaled over the whole box.
    EXPECT_EQ(shot.size(), QSize(8, 12));
    EXPECT_EQ(shot.pixelColor(7, 11), QColor(Qt::red));
}

// Frames that differ in colour and delay: the image shows each in turn only
// while it is on screen, and hands all of them on when copied.
TEST(Controls, ImagePlaysAnAnimatedPictureWhileOnScreen)
{
    Form form("main", 8010, 5400);
    QPixmap red(9, 8);
    red.fill(Qt::red);
    QPixmap blue(9, 8);
    blue.fill(Qt::blue);
    Image image(&form);
    image.setFrames({{red, 40}, {blue, 60}});
    EXPECT_EQ(image.Picture().cacheKey(), red.cacheKey());
    // The first frame is 9 pixels wide, which gives 135 twips.
    EXPECT_FLOAT_EQ(image.Width(), 135);
    const auto waitFor = [](const Image& shown, int frame) {
        // Polls in 10 ms steps for up to about two seconds and returns whether the frame came up,
        // rather than failing at once.
        for (int waited = 0; shown.shownFrame() != frame && waited < 2000; waited += 10)
            QTest::qWait(10);
        return shown.shownFrame() == frame;
    };

    // Waits longer than one full cycle of 40 + 60 ms, so a hidden image that played would have
    // moved off frame 0.
    QTest::qWait(120);
    EXPECT_EQ(image.shownFrame(), 0) << "played off screen";
    form.show();
    ASSERT_TRUE(waitFor(image, 1));
    EXPECT_EQ(image.grab().toImage().pixelColor(4, 4), QColor(Qt::blue));
    ASSERT_TRUE(waitFor(image, 0));

    Image copy(&form);
    // Frames carries each picture with its delay, so the copy plays at the same pace.
    copy.setFrames(image.Frames());
    ASSERT_EQ(copy.Frames().size(), 2);
    EXPECT_EQ(copy.Frames()[1].delayMs, 60);
    copy.show();
    EXPECT_TRUE(waitFor(copy, 1));

    // A still picture ends the animation.
    image.setPicture(red);
    QTest::qWait(120);
    EXPECT_EQ(image.shownFrame(), 0);
    EXPECT_EQ(image.Frames().size(), 1);
}

TEST(Controls, LabelPaintsItsCaptionOnItsBackColour)
{
    Form form("main", 8010, 5400);
    Label label(&form);
    label.Move(0, 0, 600, 300);
    label.setBackColor(0xFFFFFF);
    // 0x0000FF is red in the stored byte order, so the count below looks for strongly red pixels.
    label.setForeColor(0x0000FF);
    label.setCaption(QStringLiteral("国"));
    const QImage shot = label.grab().toImage();
    int red = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            red += shot.pixelColor(x, y).red() > 200 && shot.pixelColor(x, y).green() < 80;
    EXPECT_GT(red, 10);
    EXPECT_EQ(shot.pixelColor(shot.width() - 1, shot.height() - 1), QColor(Qt::white));
}

TEST(Controls, TextBoxWrapsInsideItsBorder)
{
    Form form("main", 8010, 5400);
    TextBox box(&form, "la2a");
    box.setMultiLine(true);
    box.setBorder(false);
    box.Move(0, 0, 1500, 3000);
    // Forty ideographs of 12 pixels need 480 pixels, far wider than the 100-pixel box.
    box.setText(QString(40, QChar(0x5B57)));
    // A margin before the text, none after it: a line as wide as the box fits.
    EXPECT_EQ(box.textArea(), QRect(1, 1, 99, 199));
    EXPECT_GT(box.layout().lineCount(), 4);

    TextBox single(&form);
    single.Move(0, 0, 1500, 300);
    single.setText(QString(40, QChar(0x5B57)));
    // Without multiline, the same text stays on one line even though it is wider than the box.
    EXPECT_EQ(single.layout().lineCount(), 1);
}

TEST(Controls, TextsLayOutAgainWhenSizedWhileHidden)
{
    // Windows are built hidden, their texts set before or after the sizes: the
    // layout follows each size at once, without waiting to be shown.
    Form form("main", 8010, 5400);
    const QString twentyWide(20, QChar(0x5B57)); // 240 px
    Label label(&form);
    label.setCaption(twentyWide);
    TextBox box(&form);
    box.setMultiLine(true);
    box.setBorder(false);
    box.setText(twentyWide);
    struct Case {
        float twips;
        int lines;
    };
    // 3600, 1800 and 900 twips are 240, 120 and 60 pixels, giving 1, 2 and 4 lines of the
    // 240-pixel text. The last case checks that widening the control again joins the lines back
    // up.
    for (const Case c : {Case{3600, 1}, Case{1800, 2}, Case{900, 4}, Case{3600, 1}}) {
        label.Move(0, 0, c.twips, 600);
        // The box keeps a pixel of air on either side.
        box.Move(0, 0, c.twips + 30, 600);
        EXPECT_EQ(label.layout().lineCount(), c.lines) << c.twips;
        EXPECT_EQ(box.layout().lineCount(), c.lines) << c.twips;
    }
    box.setBorder(true); // the border takes the width of a character
    EXPECT_EQ(box.layout().lineCount(), 2);
    // Every layout above was made while the form was never shown.
    EXPECT_TRUE(form.isHidden());
}
