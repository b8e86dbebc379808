/*
 * Tests the XP-style option button, a control made of a bullet picture box p and a caption label
 * lbl. It is checked against its compiled-in state pictures, its layout in twips, its grouping
 * across one window and its design-time values. The picture index shown follows Value, Enabled and
 * the mouse: 0 to 3 are the unchecked idle, hover, pressed and disabled looks, and 4 to 7 are the
 * checked ones. A click on the button or on either part chooses it and clears the other buttons of
 * its window, while setValue changes that one button alone. Timer1 checks the pointer on each tick
 * to raise MouseOut and restore the idle look, and the tests place the pointer with PointerAt.
 */
#include "controls/pictures.h"
#include "controls/xpradiobutton.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/designhost.h"
#include "controls/propertybag.h"
#include "controls/xpgroupbox.h"
#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/frame.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "platform/timer.h"
#include "tests/controls/designvalues.h"
#include "tests/controls/xpcontrols_testing.h"
#include "tests/support/printers.h"

namespace {

// Adds a button the way the designs place one: initialised from its host, on white, 80 by 17
// pixels, 8 pixels in from the left and `top` twips down.
xpradiobutton* addOption(QWidget* container, const QString& name, const QString& caption, float top)
{
    auto* option = new xpradiobutton(container, name);
    option->InitProperties(DesignHost::of(*option));
    option->setCaption(caption);
    option->setBackColor(0xFFFFFF);
    option->Move(120, top, 1200, 255);
    return option;
}

// Decodes entry `index` of the compiled-in picture table, which holds the images the button shows
// through p.
QImage pictureFile(int index)
{
    return CompiledInPicture(pictures::XpRadioButton[index]).toImage();
}

TEST(XpRadioButton, StatePicturesHaveTheirSizesAndColours)
{
    const auto colour = [](int index, int x, int y) { return pictureFile(index).pixelColor(x, y); };
    for (const int index : {0, 1, 2, 4, 5, 6})
        EXPECT_EQ(pictureFile(index).size(), QSize(12, 12)) << index;
    for (const int index : {3, 7})
        EXPECT_EQ(pictureFile(index).size(), QSize(13, 13)) << index;
    // The hover looks are copies of the idle ones, and the checked pressed look is a copy of the
    // checked idle one.
    EXPECT_EQ(pictureFile(1), pictureFile(0));
    EXPECT_EQ(pictureFile(5), pictureFile(4));
    EXPECT_EQ(pictureFile(6), pictureFile(4));

    EXPECT_EQ(colour(0, 0, 0).alpha(), 0) << "transparent around the bullet";
    EXPECT_EQ(colour(0, 5, 0), QColor(0x80, 0x80, 0x80));
    EXPECT_GT(colour(0, 4, 1).lightness(), colour(0, 7, 10).lightness()) << "shaded inside";
    EXPECT_GT(colour(0, 7, 10).lightness(), 200);
    EXPECT_EQ(colour(2, 0, 5), QColor(0xBC, 0xBC, 0xBC));
    EXPECT_EQ(colour(3, 6, 0), QColor(0xCA, 0xC8, 0xBB));
    EXPECT_EQ(colour(3, 6, 6), QColor(Qt::white));
    // The dots: 4 x 4 with cut corners, and 5 x 5.
    EXPECT_EQ(colour(4, 5, 4), QColor(0x46, 0x46, 0x46));
    EXPECT_EQ(colour(4, 6, 7), QColor(0x46, 0x46, 0x46));
    // The pixel at 4, 4 is a cut corner of the checked dot and row 3 lies above it, while 5, 4 and
    // 6, 7 lie inside the dot.
    EXPECT_NE(colour(4, 4, 4), QColor(0x46, 0x46, 0x46));
    EXPECT_NE(colour(4, 5, 3), QColor(0x46, 0x46, 0x46));
    EXPECT_EQ(colour(7, 6, 6), QColor(0xC0, 0xBF, 0xB5));
    EXPECT_EQ(colour(7, 6, 4), QColor(0xC0, 0xBF, 0xB5));
}

TEST(XpRadioButton, BulletAndCaptionFollowValueAndEnabled)
{
    const struct {
        bool value;
        bool enabled;
        int picture;
        unsigned caption;
    } cases[] = {
        {false, true, 0, 0xFF0000},
        {true, true, 4, 0xFF0000},
        {false, false, 3, 0x92A1A1},
        {true, false, 7, 0x92A1A1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << ", enabled " << c.enabled);
        Form form(QStringLiteral("fout"), 3000, 1500);
        xpradiobutton* option =
            addOption(&form, QStringLiteral("Option1"), QStringLiteral("是"), 0);
        option->setForeColor(0xFF0000);
        option->setValue(c.value);
        option->setEnabled(c.enabled);
        EXPECT_EQ(option->shownPicture(), c.picture);
        // Both images are converted to one format, so the comparison does not depend on the format
        // each was decoded in.
        EXPECT_EQ(option->p->Picture().toImage().convertToFormat(QImage::Format_ARGB32),
                  pictureFile(c.picture).convertToFormat(QImage::Format_ARGB32));
        EXPECT_EQ(option->lbl->ForeColor(), c.caption);
    }
    // A fore colour written while disabled waits for the button to be enabled.
    Form form(QStringLiteral("fout"), 3000, 1500);
    xpradiobutton* option = addOption(&form, QStringLiteral("Option1"), QStringLiteral("是"), 0);
    option->setValue(true);
    option->setEnabled(false);
    option->setForeColor(0x0000FF);
    EXPECT_EQ(option->lbl->ForeColor(), 0x92A1A1u);
    option->setEnabled(true);
    EXPECT_EQ(option->lbl->ForeColor(), 0x0000FFu);
    EXPECT_EQ(option->shownPicture(), 4);
}

// Bullet and caption are centred in whole twips: the difference rounded to a
// whole twip (halves to even), halved, the fraction dropped.
TEST(XpRadioButton, LayoutCentresBulletAndCaptionInWholeTwips)
{
    // Worked cases, with the bullet 240 twips high and the caption 180: at 262.5 the bullet gap of
    // 22.5 rounds to 22 and halves to 11; at 277.5 it rounds to 38 and halves to 19; at 225 the
    // gap of -15 halves to -7.5, which is cut toward zero to -7.
    const struct {
        float height;
        float bulletTop;
        float captionTop;
    } cases[] = {
        {255, 7, 37},  {240, 0, 30},     {300, 30, 60},
        {225, -7, 22}, {262.5f, 11, 41}, {277.5f, 19, 49},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.height);
        Form form(QStringLiteral("fout"), 3000, 1500);
        xpradiobutton option(&form);
        option.setCaption(QStringLiteral("不定"));
        option.Move(0, 0, 1200, c.height);
        form.show();
        ASSERT_FLOAT_EQ(option.lbl->Height(), 180);
        EXPECT_FLOAT_EQ(option.p->Left(), 0);
        EXPECT_FLOAT_EQ(option.p->Top(), c.bulletTop);
        // 480 twips is the 32 pixels the caption sits from the button's left edge.
        EXPECT_FLOAT_EQ(option.lbl->Left(), 480);
        EXPECT_FLOAT_EQ(option.lbl->Top(), c.captionTop);
    }
    // A new caption stays 480 twips in, centred again.
    Form form(QStringLiteral("fout"), 3000, 1500);
    xpradiobutton option(&form);
    option.Move(0, 0, 3000, 255);
    form.show();
    option.setCaption(QStringLiteral("我经常觉得自己很有吸引力"));
    EXPECT_FLOAT_EQ(option.lbl->Left(), 480);
    EXPECT_FLOAT_EQ(option.lbl->Top(), 37);
    // The long caption stays on one line, so the label keeps its height and the 37-twip top.
    EXPECT_EQ(option.lbl->layout().lineCount(), 1);
}

// Two sets of option buttons in different containers of one window form one
// group; another window's buttons are not touched.
struct Questionnaire {
    // Parents are declared before their children, so each container exists before the frame, panel
    // or buttons built inside it.
    Form form{QStringLiteral("fout"), 8010, 5400};
    xpgroupbox box{&form, QStringLiteral("Frame1")};
    Frame frame{&box, QStringLiteral("Frame2")};
    PictureBox panel{&form, QStringLiteral("Picture1")};
    xpradiobutton* yes;
    xpradiobutton* no;
    xpradiobutton* maybe;
    xpradiobutton* tabA;
    xpradiobutton* tabB;

    Questionnaire()
    {
        box.Move(120, 480, 6000, 3000);
        frame.Move(120, 300, 3000, 2000);
        panel.Move(120, 3600, 6000, 1000);
        yes = addOption(&frame, QStringLiteral("Option1"), QStringLiteral("是"), 120);
        no = addOption(&frame, QStringLiteral("Option2"), QStringLiteral("否"), 480);
        maybe = addOption(&box, QStringLiteral("Option3"), QStringLiteral("不定"), 2400);
        tabA = addOption(&panel, QStringLiteral("Option4"), QStringLiteral("A"), 120);
        tabB = addOption(&panel, QStringLiteral("Option5"), QStringLiteral("B"), 480);
        form.show();
    }

    // Gives one mark per button in the fixed order yes, no, maybe, tabA, tabB: X when its Value is
    // true, a dot otherwise.
    QString chosen() const
    {
        QString marks;
        for (const xpradiobutton* option : {yes, no, maybe, tabA, tabB})
            marks += option->Value() ? QLatin1Char('X') : QLatin1Char('.');
        return marks;
    }
};

TEST(XpRadioButton, AClickChoosesOneButtonOfTheWholeWindow)
{
    Questionnaire q;
    // A second window whose chosen button must survive every click made in the first.
    Form other(QStringLiteral("cocha"), 3000, 1500);
    xpradiobutton* elsewhere =
        addOption(&other, QStringLiteral("Option1"), QStringLiteral("红"), 0);
    elsewhere->setValue(true);

    QStringList seen;
    // Each Click handler records the button's name and all five values as they stand when Click is
    // raised.
    for (xpradiobutton* option : {q.yes, q.no, q.maybe, q.tabA, q.tabB})
        QObject::connect(option, &Control::Click,
                         [&, option] { seen << option->objectName() + ' ' + q.chosen(); });

    // Clicks on the body, on the caption and on the bullet all choose the button; the last click
    // chooses maybe again and still raises Click.
    QTest::mouseClick(q.tabA, Qt::LeftButton, {}, QPoint(40, 8));
    QTest::mouseClick(q.yes->lbl, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(q.maybe->p, Qt::LeftButton, {}, QPoint(2, 2));
    QTest::mouseClick(q.maybe, Qt::LeftButton, {}, QPoint(40, 8));
    // Each handler still sees the values from before its click.
    EXPECT_EQ(seen,
              (QStringList{"Option4 .....", "Option1 ...X.", "Option3 X....", "Option3 ..X.."}));
    // Only maybe is left chosen: choosing yes cleared tabA in another container, then choosing
    // maybe cleared yes.
    EXPECT_EQ(q.chosen(), "..X..");
    EXPECT_EQ(q.maybe->shownPicture(), 4);
    EXPECT_EQ(q.yes->shownPicture(), 0);
    EXPECT_TRUE(elsewhere->Value());
}

TEST(XpRadioButton, WritingValueChangesThatButtonOnly)
{
    Questionnaire q;
    QSignalSpy clicks(q.no, &Control::Click);
    // setValue touches only its own button: two buttons of one group can both be true, and no
    // Click is raised.
    q.yes->setValue(true);
    q.no->setValue(true);
    EXPECT_EQ(q.chosen(), "XX...");
    q.no->setValue(false);
    EXPECT_EQ(q.chosen(), "X....");
    EXPECT_EQ(q.no->shownPicture(), 0);
    EXPECT_EQ(clicks.count(), 0);

    // Disabled: the value can still be written, and the picture follows.
    q.tabB->setEnabled(false);
    q.tabB->setValue(true);
    EXPECT_EQ(q.tabB->shownPicture(), 7);
    // The click on the disabled tabB is ignored, but choosing tabA still clears it, so its picture
    // goes from disabled checked (7) to disabled unchecked (3).
    QTest::mouseClick(q.tabB, Qt::LeftButton, {}, QPoint(40, 8));
    QTest::mouseClick(q.tabA, Qt::LeftButton, {}, QPoint(40, 8));
    EXPECT_EQ(q.chosen(), "...X.");
    EXPECT_EQ(q.tabB->shownPicture(), 3);
}

TEST(XpRadioButton, PressMoveAndReleaseLooks)
{
    // The pressed and hover pictures for each Value: 2 and 1 unchecked, 6 and 5 checked.
    const struct {
        bool value;
        int pressed;
        int hover;
    } cases[] = {{false, 2, 1}, {true, 6, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value);
        Questionnaire q;
        xpradiobutton& option = *q.yes;
        option.setValue(c.value);
        QStringList events;
        logMouseEvents(option, events);
        int pictureWhileDown = -1;
        QObject::connect(&option, &Control::MouseDown,
                         [&](int, int, float, float) { pictureWhileDown = option.shownPicture(); });

        // The pressed picture shows before MouseDown is raised.
        press(option, QPoint(3, 4), Qt::RightButton);
        EXPECT_EQ(pictureWhileDown, c.pressed);
        moveTo(option, QPoint(5, 6));
        EXPECT_EQ(option.shownPicture(), c.hover);
        // Button masks are reported as 1 for left, 2 for right and 3 for both; only the left
        // button alone gives the pressed look, while no button or both buttons give the hover
        // look.
        moveTo(option, QPoint(5, 6), Qt::LeftButton);
        EXPECT_EQ(option.shownPicture(), c.pressed);
        moveTo(option, QPoint(5, 6), Qt::LeftButton | Qt::RightButton);
        EXPECT_EQ(option.shownPicture(), c.hover);
        press(option, QPoint(5, 6));
        // Released 500 pixels to the right of the button: the press still raises down and up, but
        // the value does not change.
        release(option, QPoint(500, 6));
        EXPECT_EQ(option.shownPicture(), c.pressed) << "a release alone keeps the pressed look";
        EXPECT_EQ(option.Value(), c.value) << "released outside: no click";
        EXPECT_EQ(events, (QStringList{"down 2 0 3 4", "move 0 0 5 6", "move 1 0 5 6",
                                       "move 3 0 5 6", "down 1 0 5 6", "up 1 0 500 6"}));

        // A move over a part counts from its corner.
        events.clear();
        moveTo(*option.lbl, QPoint(9, 9));
        moveTo(*option.p, QPoint(9, 9));
        // The position inside the part is dropped: the caption reports its 32-pixel left and the
        // bullet reports 0, each with its own top.
        EXPECT_EQ(events, (QStringList{QStringLiteral("move 0 0 32 %1").arg(option.lbl->y()),
                                       QStringLiteral("move 0 0 0 %1").arg(option.p->y())}));

        // The leave watch brings the idle picture back.
        QStringList outs;
        QObject::connect(&option, &xpradiobutton::MouseOut,
                         [&] { outs << QString::number(option.shownPicture()); });
        // Places the pointer one pixel right of the button; the placement ends with this loop
        // pass, before q is destroyed.
        PointerAt pointer(option, QPoint(option.width() + 1, 0));
        // Raising Tick by hand runs one leave check without waiting for the interval.
        emit option.Timer1->Tick();
        // MouseOut is raised while the hover picture is still shown; after it the idle picture
        // returns and the timer stops.
        EXPECT_EQ(outs, QStringList{QString::number(c.hover)});
        EXPECT_EQ(option.shownPicture(), c.value ? 4 : 0);
        EXPECT_FALSE(option.Timer1->Enabled());
    }
}

TEST(XpRadioButton, LeaveWatchRunsFromCreation)
{
    // Declared before the form, so the pointer stays far outside for the button's whole life.
    PointerAt pointer([] { return QPoint(-1000, -1000); });
    Form form(QStringLiteral("fout"), 3000, 1500);
    xpradiobutton option(&form, QStringLiteral("Option1"));
    EXPECT_TRUE(option.Timer1->Enabled());
    EXPECT_EQ(option.Timer1->Interval(), 10);
    QSignalSpy out(&option, &xpradiobutton::MouseOut);
    // The leave watch starts with the button, so MouseOut comes on its own within a second, with
    // no hover or click before it.
    EXPECT_TRUE(out.wait(1000));
    EXPECT_FALSE(option.Timer1->Enabled());
}

TEST(XpRadioButton, KeysChooseNothing)
{
    Questionnaire q;
    QStringList events;
    QObject::connect(q.no, &xpradiobutton::KeyDown,
                     [&](int code, int) { events << QStringLiteral("keydown %1").arg(code); });
    QObject::connect(q.no, &xpradiobutton::KeyPress,
                     [&](int ascii) { events << QStringLiteral("keypress %1").arg(ascii); });
    QObject::connect(q.no, &xpradiobutton::KeyUp,
                     [&](int code, int) { events << QStringLiteral("keyup %1").arg(code); });
    q.no->setFocus();
    // Space and Down raise key events with codes 32 and 40 but choose nothing; Down has no
    // character, so it raises no KeyPress.
    QTest::keyClick(q.no, Qt::Key_Space);
    QTest::keyClick(q.no, Qt::Key_Down);
    EXPECT_EQ(events,
              (QStringList{"keydown 32", "keypress 32", "keyup 32", "keydown 40", "keyup 40"}));
    EXPECT_EQ(q.chosen(), ".....");
}

TEST(XpRadioButton, KeepsItsDesignValues)
{
    Form form(QStringLiteral("fout"), 8010, 5400);
    xpradiobutton option(&form, QStringLiteral("Option1"));
    const DesignHost host = DesignHost::of(option);
    MarkedKeys marked(option);

    // Initialising marks all six properties, and with every value at its default no key is
    // written.
    option.InitProperties(host);
    EXPECT_EQ(marked.take(),
              (QStringList{"Caption", "Enabled", "Value", "Font", "BackColor", "ForeColor"}));
    EXPECT_EQ(option.Caption(), QStringLiteral("Option1"));
    EXPECT_EQ(option.BackColor(), colors::ButtonFace);
    EXPECT_EQ(option.ForeColor(), 0u);
    EXPECT_TRUE(writtenKeys(option, host).isEmpty());

    const QFont kai = fonts::designFont(fonts::Kai, 10.5);
    // The cases run in sequence on one button, so each read must also reset what the previous case
    // set; stored keys match whatever their case.
    const struct {
        const char* name;
        PropertyBag stored;
        QString caption;
        bool value;
        bool enabled;
        unsigned back;
        unsigned fore;
        QStringList saved;
    } cases[] = {
        {"nothing stored", {}, "Option1", false, true, colors::ButtonFace, 0, {}},
        {"questionnaire answer",
         {{"Caption", QStringLiteral("是")}, {"Font", kai}, {"BackColor", 0xFFFFFFu}},
         "是",
         false,
         true,
         0xFFFFFF,
         0,
         {"Font", "Caption", "BackColor"}},
        {"everything",
         {{"forecolor", 0xFF8080u},
          {"backcolor", 0xE0E0E0u},
          {"font", kai},
          {"enabled", false},
          {"caption", QStringLiteral("A型")},
          {"value", true}},
         "A型",
         true,
         false,
         0xE0E0E0,
         0xFF8080,
         {"Font", "Value", "Caption", "Enabled", "BackColor", "ForeColor"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        option.ReadProperties(c.stored, host);
        // Reading marks all six keys in this fixed order, whatever the bag holds.
        EXPECT_EQ(marked.take(),
                  (QStringList{"Value", "Caption", "Enabled", "Font", "BackColor", "ForeColor"}));
        EXPECT_EQ(option.Caption(), c.caption);
        EXPECT_EQ(option.Value(), c.value);
        EXPECT_EQ(option.Enabled(), c.enabled);
        EXPECT_EQ(option.BackColor(), c.back);
        EXPECT_EQ(option.ForeColor(), c.fore);
        // Written keys keep one fixed order, Font, Value, Caption, Enabled, BackColor, ForeColor,
        // and include only values that differ from the defaults.
        EXPECT_EQ(writtenKeys(option, host), c.saved);
    }
}

} // namespace
