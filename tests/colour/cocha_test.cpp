#include "colour/cocha.h"

#include <functional>

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include "colour/pictures.h"
#include "controls/xpcmdbutton.h"
#include "controls/xpgroupbox.h"
#include "controls/xpradiobutton.h"
#include "platform/frame.h"
#include "platform/image.h"
#include "shell/main.h"
#include "tests/colour/colourwindows.h"
#include "tests/support/clicks.h"
#include "tests/support/menuentries.h"
#include "tests/support/printers.h"
#include "tests/support/programwindowsfixture.h"

using colourwindows::marked;
using colourwindows::shows;

namespace {

class CochaWindow : public ProgramWindowsTest {
protected:
    CochaWindow()
    {
        for (const QLatin1StringView picture : pictures::CharacterColours)
            folder.copyFromBuild(picture);
        folder.copyFromBuild(pictures::CharacterRest);
    }

    Main* main() { return window<Main>("main"); }
    Cocha* cocha() { return window<Cocha>("cocha"); }
    // As the main window's menu opens it.
    Cocha* open()
    {
        main()->Show();
        main()->SmartNetXpButton1_ItemClick(menuEntry("色彩与性格（测试）"));
        return cocha();
    }
    void choose(int index) { colourwindows::choose(cocha()->x[std::size_t(index)]); }
    bool showsColour(int index) { return shows(cocha()->vw, colourPath(index)); }
    bool showsRest() { return shows(cocha()->vw, folder.path(pictures::CharacterRest)); }
    QString colourPath(int index) const { return folder.path(pictures::CharacterColours[index]); }
};

} // namespace

TEST_F(CochaWindow, TheFirstShowMarksNothingAndShowsTheRestPicture)
{
    open();
    EXPECT_TRUE(cocha()->isVisible());
    EXPECT_EQ(marked(cocha()->x), -1);
    EXPECT_TRUE(showsRest());
}

TEST_F(CochaWindow, EachButtonMarksItselfAloneAndShowsItsColour)
{
    // 白色 is written in black, like 黑色; the others in their own colour.
    const struct {
        int index;
        const char* caption;
        std::uint32_t fore;
    } cases[] = {
        {3, "蓝色", 0xFF0000}, {7, "红色", 0x0000FF}, {0, "黑色", 0x000000}, {1, "白色", 0x000000},
        {2, "紫色", 0xFFC0C0}, {4, "粉色", 0xFF80FF}, {5, "绿色", 0x00C000}, {6, "黄色", 0x80FFFF},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        xpradiobutton* button = cocha()->x[std::size_t(c.index)];
        EXPECT_EQ(button->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(button->ForeColor(), c.fore);
        choose(c.index);
        EXPECT_EQ(marked(cocha()->x), c.index);
        EXPECT_TRUE(showsColour(c.index));
    }
}

TEST_F(CochaWindow, AClickOnTheMarkedButtonReadsItsFileAgain)
{
    open();
    choose(2);
    ASSERT_TRUE(QFile::remove(colourPath(2)));
    ASSERT_TRUE(QFile::copy(colourPath(4), colourPath(2)));
    choose(2);
    EXPECT_EQ(marked(cocha()->x), 2);
    EXPECT_TRUE(showsColour(4));
}

TEST_F(CochaWindow, AColourWhosePictureIsMissingIsMarkedAndKeepsThePictureOnShow)
{
    ASSERT_TRUE(QFile::remove(colourPath(2)));
    open();
    choose(2);
    EXPECT_EQ(marked(cocha()->x), 2);
    EXPECT_TRUE(showsRest());

    choose(0);
    choose(2);
    EXPECT_EQ(marked(cocha()->x), 2);
    EXPECT_TRUE(showsColour(0));
}

TEST_F(CochaWindow, EveryWayOutButExitComesBackToRest)
{
    main();
    started.clear(); // the main window's own start at its load
    for (const colourwindows::WayOut& c :
         colourwindows::waysOut("色彩与性格（测试）", "色彩与生活（测试）")) {
        SCOPED_TRACE(c.way.toStdString());
        open();
        choose(5);
        c.leave(cocha());
        EXPECT_EQ(cocha()->isVisible(), c.staysShown);
        EXPECT_EQ(marked(cocha()->x), -1);
        EXPECT_TRUE(showsRest());
    }
    EXPECT_EQ(started.size(), 2u);
}

TEST_F(CochaWindow, ExitLeavesTheColourAsItWas)
{
    open();
    choose(5);
    click(cocha()->xpcmdbutton2);
    EXPECT_FALSE(cocha()->isVisible());
    EXPECT_EQ(marked(cocha()->x), 5);
    EXPECT_TRUE(showsColour(5));
}

TEST_F(CochaWindow, WithoutTheRestPictureTheLastColourStaysAfterTheReset)
{
    ASSERT_TRUE(QFile::remove(folder.path(pictures::CharacterRest)));
    open();
    EXPECT_TRUE(cocha()->vw->Picture().isNull());
    choose(5);
    click(cocha()->xpcmdbutton1);
    open();
    EXPECT_EQ(marked(cocha()->x), -1);
    EXPECT_TRUE(showsColour(5));
}

TEST_F(CochaWindow, ThePictureBoxTakesTheSizeOfEachPicture)
{
    // Ordinary picture files under the .rar names, whatever their format.
    const struct {
        QSize pixels;
        const char* format;
    } cases[] = {{{400, 300}, "PNG"}, {{49, 41}, "BMP"}, {{337, 257}, "JPG"}};
    open();
    // The rest picture's own size, not the box's design size of 5055 x 3855.
    const QSize rest = QImage(folder.path(pictures::CharacterRest)).size();
    EXPECT_FLOAT_EQ(cocha()->vw->Width(), float(rest.width()) * 15);
    EXPECT_FLOAT_EQ(cocha()->vw->Height(), float(rest.height()) * 15);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        QImage picture(c.pixels, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(colourPath(0), c.format));
        choose(0);
        EXPECT_FLOAT_EQ(cocha()->vw->Width(), float(c.pixels.width()) * 15);
        EXPECT_FLOAT_EQ(cocha()->vw->Height(), float(c.pixels.height()) * 15);
        EXPECT_FLOAT_EQ(cocha()->vw->Left(), 2400);
        EXPECT_FLOAT_EQ(cocha()->vw->Top(), 240);
    }
}

TEST_F(CochaWindow, EveryShippedPictureFitsTheGroupBox)
{
    // What reaches beyond the group box is cut off, and the pictures carry
    // readings: a line cut short would not be read.
    open();
    const QRect room = cocha()->groupBox->rect();
    EXPECT_TRUE(room.contains(cocha()->vw->geometry())) << "the rest picture";
    for (int index = 0; index < int(cocha()->x.size()); ++index) {
        choose(index);
        ASSERT_TRUE(showsColour(index));
        EXPECT_TRUE(room.contains(cocha()->vw->geometry())) << "colour " << index;
    }
}

TEST_F(CochaWindow, OnlyTheBackgroundGroupBoxAndPictureClosePanels)
{
    open();
    colourwindows::expectPanelClosing(cocha(),
                                      {
                                          {"the background", cocha(), {90, 5100}, true},
                                          {"the group box", cocha()->groupBox, {1200, 3300}, true},
                                          {"the picture", cocha()->vw, {2500, 1900}, true},
                                          {"黑色", cocha()->x[0], {600, 120}, false},
                                          {"绿色", cocha()->x[5], {600, 120}, false},
                                      });
}
