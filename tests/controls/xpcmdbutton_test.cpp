/*
 * Tests a command button whose face is one 18 x 21 cell of a five-cell picture strip, stretched
 * around 3 x 3 corners onto a 63 x 20 button. Cell 0 is the idle look, 1 shows after a press, 2
 * when disabled, 3 on hover and 4 as the idle look when State is 1. The tests check the strip's
 * pixels, how PictureClip cuts it and how the face is drawn. They also check which cell shows
 * after state changes and mouse, key and timer events, where the caption sits, and which design
 * properties are read and saved. Most tests build a fresh ButtonOnWindow so that no look carries
 * over between cases.
 */
#include "platform/image.h"
#include "controls/pictures.h"
#include "controls/xpcmdbutton.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/designhost.h"
#include "controls/propertybag.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/label.h"
#include "platform/pictureclip.h"
#include "platform/timer.h"
#include "tests/controls/designvalues.h"
#include "tests/controls/xpcontrols_testing.h"
#include "tests/support/printers.h"

namespace {

// Unpacks a colour stored with red in the low byte: 0x743C00 gives red 0, green 0x3C, blue 0x74.
QColor bgr(unsigned value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// A window holding one button of the shipped size, 63 x 20 pixels.
struct ButtonOnWindow {
    // The form is declared before the button, so it is built first and destroyed last, since the
    // button is created on it.
    Form form{QStringLiteral("chbase"), 3000, 1500};
    xpcmdbutton button{&form, QStringLiteral("xpcmdbutton1")};

    ButtonOnWindow()
    {
        // Applies the design defaults (caption set to the control name, State 0) before the
        // caption is replaced.
        button.InitProperties(DesignHost::of(button));
        button.setCaption(QStringLiteral("返回"));
        // 945 x 300 at 15 units per pixel gives the shipped 63 x 20 pixels.
        button.Move(600, 300, 945, 300);
        form.show();
    }
};

TEST(XpCmdButton, FaceStripHoldsTheFiveLooks)
{
    const QImage strip = CompiledInPicture(pictures::XpCmdButtonStrip).toImage();
    // Five 18 x 21 cells side by side, so cell n starts at x = n * 18.
    ASSERT_EQ(strip.size(), QSize(90, 21));
    const QColor outline = bgr(0x743C00);
    // The outline shows on cell 0's left edge, cell 1's right edge, cell 3's top row and cell 4's
    // bottom row, while cell 2's edge has its own colour. Rows 1 and 19 of the middle column give
    // each look's own top and bottom shading.
    const struct {
        int cell, x, y;
        unsigned colour;
    } samples[] = {
        {0, 0, 10, 0x743C00}, {0, 9, 1, 0xFFFFFF},  {0, 9, 19, 0xC5D0D6}, {1, 17, 10, 0x743C00},
        {1, 9, 1, 0xCFD8DC},  {1, 9, 19, 0xEEF1F2}, {2, 0, 10, 0xBAC7C9}, {2, 9, 1, 0xEAF4F5},
        {2, 9, 19, 0xEAF4F5}, {3, 9, 0, 0x743C00},  {3, 9, 1, 0x89D8FD},  {3, 9, 19, 0x0097E5},
        {4, 9, 20, 0x743C00}, {4, 9, 1, 0xF6D4BC},  {4, 9, 19, 0xEE8269},
    };
    for (const auto& s : samples) {
        SCOPED_TRACE(testing::Message() << "cell " << s.cell << " at " << s.x << "," << s.y);
        EXPECT_EQ(strip.pixelColor(s.cell * 18 + s.x, s.y), bgr(s.colour));
    }
    // Hover and default put the normal face inside their rims.
    for (const int cell : {3, 4})
        for (const int y : {3, 10, 17})
            EXPECT_EQ(strip.pixelColor(cell * 18 + 9, y), strip.pixelColor(9, y)) << cell;
    // Softened corners: no cell shows its outline colour in its corner pixels.
    for (int cell = 0; cell < 5; ++cell)
        for (const QPoint corner : {QPoint(0, 0), QPoint(17, 0), QPoint(0, 20), QPoint(17, 20)})
            EXPECT_NE(strip.pixelColor(cell * 18 + corner.x(), corner.y()), outline) << cell;
}

TEST(XpCmdButton, PictureClipCutsTheStripIntoCells)
{
    // setCols(5) splits the 90-pixel width into five 18-pixel cells, and GraphicCell numbers them
    // from 0.
    PictureClip clip;
    clip.setPicture(CompiledInPicture(pictures::XpCmdButtonStrip));
    clip.setCols(5);
    const QImage strip = CompiledInPicture(pictures::XpCmdButtonStrip).toImage();
    for (std::int16_t n = 0; n < 5; ++n) {
        const QImage cell = clip.GraphicCell(n).toImage();
        ASSERT_EQ(cell.size(), QSize(18, 21));
        EXPECT_EQ(cell.pixelColor(9, 19), strip.pixelColor(n * 18 + 9, 19)) << n;
    }
    // Indexes outside 0 to 4 give a null picture rather than a cell.
    EXPECT_TRUE(clip.GraphicCell(5).isNull());
    EXPECT_TRUE(clip.GraphicCell(-1).isNull());
}

// At 63 x 20 the corners keep their 3 x 3 pixels and the edge strips and the
// middle are drawn 14 rows high instead of 15.
TEST(XpCmdButton, FaceIsTheCellStretchedAroundItsCorners)
{
    ButtonOnWindow w;
    const QImage strip = CompiledInPicture(pictures::XpCmdButtonStrip).toImage();
    // Each face pixel is paired with the cell pixel it must match. Corners map one to one from
    // their own corner, so face (62, 19) reads cell (17, 20), and face row 16, the last of the 14
    // squeezed middle rows, reads cell row 17.
    const struct {
        QPoint face;
        QPoint cell;
    } samples[] = {
        {{0, 0}, {0, 0}},   {{1, 1}, {1, 1}},     {{2, 2}, {2, 2}},     {{62, 0}, {17, 0}},
        {{61, 1}, {16, 1}}, {{62, 19}, {17, 20}}, {{61, 18}, {16, 19}}, {{60, 17}, {15, 18}},
        {{0, 19}, {0, 20}}, {{1, 18}, {1, 19}},   {{30, 1}, {7, 1}},    {{30, 18}, {7, 19}},
        {{1, 3}, {1, 3}},   {{1, 16}, {1, 17}},   {{61, 16}, {16, 17}}, {{4, 16}, {4, 17}},
    };
    // State 0 shows cell 0 and State 1 shows cell 4, while disabling shows cell 2 whatever the
    // state.
    const struct {
        int state;
        bool enabled;
        int cell;
    } looks[] = {{0, true, 0}, {1, true, 4}, {0, false, 2}};
    for (const auto& look : looks) {
        w.button.setState(look.state);
        w.button.setEnabled(look.enabled);
        ASSERT_EQ(w.button.shownCell(), look.cell);
        // grab() renders the button as shown, giving the whole 63 x 20 face to compare.
        const QImage face = w.button.grab().toImage();
        ASSERT_EQ(face.size(), QSize(63, 20));
        for (const auto& s : samples) {
            SCOPED_TRACE(testing::Message() << "cell " << look.cell << ", face pixel " << s.face.x()
                                            << "," << s.face.y());
            EXPECT_EQ(face.pixelColor(s.face),
                      strip.pixelColor(look.cell * 18 + s.cell.x(), s.cell.y()));
        }
    }
}

TEST(XpCmdButton, IdleLookFollowsStateAndEnabled)
{
    // Each case applies its states in order to a fresh button. Only 0 and 1 change the idle look,
    // so 2 and 5 keep the previous one, and disabling shows cell 2 with a grey caption whatever
    // the state.
    const struct {
        std::vector<int> states;
        bool enabled;
        int cell;
    } cases[] = {
        {{}, true, 0},     {{1}, true, 4},       {{0}, true, 0},  {{1, 2}, true, 4}, {{2}, true, 0},
        {{1, 0}, true, 0}, {{1, 5, 0}, true, 0}, {{1}, false, 2}, {{0}, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "states " << testing::PrintToString(c.states)
                                        << (c.enabled ? " enabled" : " disabled"));
        ButtonOnWindow w;
        for (const int state : c.states)
            w.button.setState(state);
        w.button.setEnabled(c.enabled);
        EXPECT_EQ(w.button.shownCell(), c.cell);
        EXPECT_EQ(w.button.lbl->ForeColor(), c.enabled ? 0x000000u : 0x92A1A1u);
    }
    // Enabled again: the idle look and a black caption.
    ButtonOnWindow w;
    // Re-enabling must bring back the State 1 look, cell 4, not cell 0.
    w.button.setState(1);
    w.button.setEnabled(false);
    w.button.setEnabled(true);
    EXPECT_EQ(w.button.shownCell(), 4);
    EXPECT_EQ(w.button.lbl->ForeColor(), 0x000000u);
}

// Each mouse event raises its designed event first and then changes the look.
TEST(XpCmdButton, PressesMovesAndReleasesChooseTheLook)
{
    // The logged text gives the kind, a button mask (left 1, right 2, middle 4, so left and right
    // held gives 3), a value that stays 0 here, then x and y. Any press shows cell 1. A move shows
    // cell 1 only with the left button alone held, and the hover cell 3 otherwise. A release
    // returns to the idle cell 4.
    const struct {
        const char* name;
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::MouseButtons held;
        const char* raised;
        int cell;
    } cases[] = {
        {"left press", QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, "down 1 0 5 6", 1},
        {"right press", QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, "down 2 0 5 6",
         1},
        {"middle press", QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton,
         "down 4 0 5 6", 1},
        {"move", QEvent::MouseMove, Qt::NoButton, Qt::NoButton, "move 0 0 5 6", 3},
        {"move, left held", QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, "move 1 0 5 6", 1},
        {"move, right held", QEvent::MouseMove, Qt::NoButton, Qt::RightButton, "move 2 0 5 6", 3},
        {"move, left and right held", QEvent::MouseMove, Qt::NoButton,
         Qt::LeftButton | Qt::RightButton, "move 3 0 5 6", 3},
        {"right release", QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, "up 2 0 5 6",
         4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonOnWindow w;
        w.button.setState(1);
        w.button.setEnabled(true);
        QStringList events;
        logMouseEvents(w.button, events);
        // The look while the event is raised: the one from before.
        int cellWhileRaised = -1;
        // Records the look at the moment a handler runs; every case expects 4, the look from
        // before the event.
        const auto look = [&](int, int, float, float) { cellWhileRaised = w.button.shownCell(); };
        QObject::connect(&w.button, &Control::MouseDown, look);
        QObject::connect(&w.button, &Control::MouseMove, look);
        QObject::connect(&w.button, &Control::MouseUp, look);
        if (c.type == QEvent::MouseButtonRelease)
            w.button.setState(1);
        sendMouse(w.button, c.type, QPoint(5, 6), c.button, c.held);
        EXPECT_EQ(events, QStringList{QString::fromLatin1(c.raised)});
        EXPECT_EQ(cellWhileRaised, 4);
        EXPECT_EQ(w.button.shownCell(), c.cell);
    }
}

TEST(XpCmdButton, AClickOnTheButtonOrItsCaption)
{
    ButtonOnWindow w;
    QStringList events;
    logMouseEvents(w.button, events);

    // A left click raises down, up and then Click, while the right click below raises no Click.
    QTest::mouseClick(&w.button, Qt::LeftButton, {}, QPoint(5, 6));
    EXPECT_EQ(events, (QStringList{"down 1 0 5 6", "up 1 0 5 6", "click"}));
    // After a release the idle look shows although the pointer is still over
    // the button, until it moves again.
    EXPECT_EQ(w.button.shownCell(), 0);
    events.clear();

    QTest::mouseClick(&w.button, Qt::RightButton, {}, QPoint(5, 6));
    EXPECT_EQ(events, (QStringList{"down 2 0 5 6", "up 2 0 5 6"}));
    events.clear();

    // The caption passes its own coordinates, except that a move counts from
    // its corner, wherever the pointer is on it.
    const QPoint corner = w.button.lbl->geometry().topLeft();
    QTest::mouseClick(w.button.lbl, Qt::LeftButton, {}, QPoint(3, 4));
    moveTo(*w.button.lbl, QPoint(7, 8));
    EXPECT_EQ(events,
              (QStringList{"down 1 0 3 4", "up 1 0 3 4", "click",
                           QStringLiteral("move 0 0 %1 %2").arg(corner.x()).arg(corner.y())}));
    EXPECT_EQ(w.button.shownCell(), 3);
    // A move over the caption starts the leave watch just as a move over the button does.
    EXPECT_TRUE(w.button.Timer1->Enabled());
}

TEST(XpCmdButton, CaptionIsCentredAndAChangeShowsTheIdleLook)
{
    ButtonOnWindow w;
    w.button.setCaption(QStringLiteral("相 惜"));
    // A move shows the hover cell 3, so the caption change below has a look to reset to cell 0.
    moveTo(w.button, QPoint(5, 6));
    ASSERT_EQ(w.button.shownCell(), 3);
    w.button.setCaption(QStringLiteral("关 于"));
    EXPECT_EQ(w.button.shownCell(), 0);
    const QRect caption = w.button.lbl->geometry();
    // A 12-pixel label starting 4 pixels down leaves 4 pixels below it on the 20-pixel face.
    EXPECT_EQ(caption.height(), 12);
    EXPECT_GT(caption.width(), 24);
    // QRect::center rounds down, so adding 0.5 estimates the true middle, which must lie within 1
    // of the face's middle at 63 / 2 = 31.5.
    EXPECT_NEAR(caption.center().x() + 0.5, 31.5, 1.0);
    EXPECT_EQ(caption.top(), 4);
    // The whole caption is on the face: ink in its left and right halves.
    const QImage face = w.button.grab().toImage();
    // Reports whether any pixel darker than lightness 80 lies in columns from to to - 1 of the
    // caption rows. Ink near both edges shows the text reaches across the whole label.
    const auto inked = [&](int from, int to) {
        for (int y = caption.top(); y <= caption.bottom(); ++y)
            for (int x = from; x < to; ++x)
                if (face.pixelColor(x, y).lightness() < 80)
                    return true;
        return false;
    };
    EXPECT_TRUE(inked(caption.left(), caption.left() + 6));
    EXPECT_TRUE(inked(caption.right() - 6, caption.right() + 1));
}

// The watch counts the column and row just past the button as inside.
TEST(XpCmdButton, LeaveWatchEndsTheHoverOnlyOutside)
{
    // A pointer at x 63 or y 20, one past the last pixel, still counts as inside; only x 64, y 21
    // or negative positions end the hover.
    const struct {
        QPoint pointer;
        bool outside;
    } cases[] = {
        {{10, 10}, false}, {{0, 0}, false},  {{63, 20}, false}, {{63, 5}, false},
        {{64, 10}, true},  {{10, 21}, true}, {{-1, 5}, true},   {{5, -1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pointer at " << c.pointer.x() << "," << c.pointer.y());
        ButtonOnWindow w;
        w.button.setState(1);
        // With State 1, a move starts Timer1 and shows the hover cell 3.
        moveTo(w.button, QPoint(10, 10));
        ASSERT_TRUE(w.button.Timer1->Enabled());
        QStringList events;
        QObject::connect(&w.button, &xpcmdbutton::MouseOut, [&] {
            events << QStringLiteral("out, cell %1").arg(w.button.shownCell());
        });
        PointerAt pointer(w.button, c.pointer);
        // The tick is emitted by hand so the check runs exactly once without waiting for the
        // timer.
        emit w.button.Timer1->Tick();
        if (c.outside) {
            // MouseOut is raised while the hover cell still shows. Only after it does the look
            // fall back to the State 1 idle cell 4 and the timer stop.
            EXPECT_EQ(events, QStringList{"out, cell 3"});
            EXPECT_EQ(w.button.shownCell(), 4);
            EXPECT_FALSE(w.button.Timer1->Enabled());
        } else {
            EXPECT_TRUE(events.isEmpty());
            EXPECT_EQ(w.button.shownCell(), 3);
            EXPECT_TRUE(w.button.Timer1->Enabled());
        }
    }
}

TEST(XpCmdButton, LeaveWatchRunsOnItsOwnTimer)
{
    ButtonOnWindow w;
    EXPECT_FALSE(w.button.Timer1->Enabled());
    // With the pointer placed outside, the running timer must raise MouseOut on its own within one
    // second, show cell 0 and then stop.
    EXPECT_EQ(w.button.Timer1->Interval(), 10);
    QSignalSpy out(&w.button, &xpcmdbutton::MouseOut);
    PointerAt pointer(w.button, QPoint(100, 100));
    moveTo(w.button, QPoint(5, 5));
    EXPECT_TRUE(out.wait(1000));
    EXPECT_EQ(w.button.shownCell(), 0);
    EXPECT_FALSE(w.button.Timer1->Enabled());
}

TEST(XpCmdButton, DraggingOutWithTheButtonHeld)
{
    ButtonOnWindow w;
    QStringList events;
    logMouseEvents(w.button, events);
    QObject::connect(&w.button, &xpcmdbutton::MouseOut, [&] { events << "out"; });
    PointerAt pointer(w.button, QPoint(80, 10));

    press(w.button, QPoint(5, 5));
    // Dragging out with the left button held raises no MouseMove and keeps the pressed cell 1
    // until the watch notices.
    moveTo(w.button, QPoint(80, 10), Qt::LeftButton);
    EXPECT_EQ(events, QStringList{"down 1 0 5 5"}) << "no move raised outside";
    EXPECT_EQ(w.button.shownCell(), 1);
    // The tick sees the pointer outside, raises MouseOut and shows the idle cell 0 although the
    // button is still held; moving back in restores cell 1.
    emit w.button.Timer1->Tick();
    EXPECT_EQ(events.last(), "out");
    EXPECT_EQ(w.button.shownCell(), 0);
    moveTo(w.button, QPoint(6, 6), Qt::LeftButton);
    EXPECT_EQ(w.button.shownCell(), 1);
    // Released outside: MouseUp and no Click.
    events.clear();
    release(w.button, QPoint(80, 10));
    EXPECT_EQ(events, QStringList{"up 1 0 80 10"});
}

TEST(XpCmdButton, KeysRaiseOnlyTheKeyEvents)
{
    ButtonOnWindow w;
    QStringList events;
    logMouseEvents(w.button, events);
    QObject::connect(&w.button, &xpcmdbutton::KeyDown, [&](int code, int shift) {
        events << QStringLiteral("keydown %1 %2").arg(code).arg(shift);
    });
    QObject::connect(&w.button, &xpcmdbutton::KeyPress,
                     [&](int ascii) { events << QStringLiteral("keypress %1").arg(ascii); });
    QObject::connect(&w.button, &xpcmdbutton::KeyUp, [&](int code, int shift) {
        events << QStringLiteral("keyup %1 %2").arg(code).arg(shift);
    });
    w.button.setFocus();
    // Space and Return must not change the look. Keys only raise KeyDown, KeyPress and KeyUp, and
    // KeyPress carries the character, so A gives 65 as its key and 97 for lower-case a.
    const int cell = w.button.shownCell();
    QTest::keyClick(&w.button, Qt::Key_Space);
    QTest::keyClick(&w.button, Qt::Key_Return);
    QTest::keyClick(&w.button, Qt::Key_A);
    EXPECT_EQ(events, (QStringList{"keydown 32 0", "keypress 32", "keyup 32 0", "keydown 13 0",
                                   "keypress 13", "keyup 13 0", "keydown 65 0", "keypress 97",
                                   "keyup 65 0"}));
    EXPECT_EQ(w.button.shownCell(), cell);
}

TEST(XpCmdButton, KeepsItsDesignValues)
{
    // One button serves every case below, so each read must replace whatever the previous case
    // set.
    Form form(QStringLiteral("main"), 8010, 5400);
    xpcmdbutton button(&form, QStringLiteral("xpcmdbutton1"));
    button.Move(0, 0, 945, 300);
    const DesignHost host = DesignHost::of(button);
    MarkedKeys marked(button);

    button.InitProperties(host);
    // Initialising marks Enabled, Caption and Font and sets the caption to the control name and
    // State 0. It writes nothing, since every value equals its default.
    EXPECT_EQ(marked.take(), (QStringList{"Enabled", "Caption", "Font"}));
    EXPECT_EQ(button.Caption(), QStringLiteral("xpcmdbutton1"));
    EXPECT_EQ(button.State(), 0);
    EXPECT_TRUE(writtenKeys(button, host).isEmpty());

    const QFont kai = fonts::designFont(fonts::Kai, 10.5);
    // The stored key "state" sets State, so keys match regardless of case. Saving lists only keys
    // whose values differ from their defaults, in the order State, Enabled, Caption, Font.
    const struct {
        const char* name;
        PropertyBag stored;
        QString caption;
        int state;
        bool enabled;
        int cell;
        QStringList saved;
    } cases[] = {
        {"nothing stored", {}, "xpcmdbutton1", 0, true, 0, {}},
        {"shipped",
         {{"Caption", QStringLiteral("返回")}, {"Font", kai}},
         "返回",
         0,
         true,
         0,
         {"Caption", "Font"}},
        {"default state", {{"state", 1}}, "xpcmdbutton1", 1, true, 4, {"State"}},
        {"everything",
         {{"Font", kai}, {"Caption", QStringLiteral("退 出")}, {"Enabled", false}, {"State", 1}},
         "退 出",
         1,
         false,
         2,
         {"State", "Enabled", "Caption", "Font"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Keys missing from the bag go back to their defaults: the third case expects the caption
        // to be the control name again after the second case set it.
        button.ReadProperties(c.stored, host);
        // The state is taken quietly; Enabled paints it.
        EXPECT_EQ(marked.take(), (QStringList{"Enabled", "Caption", "Font"}));
        EXPECT_EQ(button.Caption(), c.caption);
        EXPECT_EQ(button.State(), c.state);
        EXPECT_EQ(button.Enabled(), c.enabled);
        EXPECT_EQ(button.shownCell(), c.cell);
        EXPECT_EQ(writtenKeys(button, host), c.saved);
    }
}

} // namespace
