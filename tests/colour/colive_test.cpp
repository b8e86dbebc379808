#include "colour/colive.h"

#include <algorithm>
#include <functional>

#include <QFile>

#include <gtest/gtest.h>

#include "colour/colive_texts.h"
#include "controls/xpcmdbutton.h"
#include "controls/xpgroupbox.h"
#include "controls/xpradiobutton.h"
#include "platform/frame.h"
#include "platform/image.h"
#include "platform/label.h"
#include "shell/main.h"
#include "shell/pictures.h"
#include "tests/colour/colourwindows.h"
#include "tests/support/clicks.h"
#include "tests/support/linebreaks.h"
#include "tests/support/menuentries.h"
#include "tests/support/printers.h"
#include "tests/support/programwindowsfixture.h"
#include "tests/support/textfit.h"

using colourwindows::marked;
using colourwindows::shows;

namespace {

class ColiveWindow : public ProgramWindowsTest {
protected:
    ColiveWindow() { folder.copyFromBuild(pictures::Flower); }

    Main* main() { return window<Main>("main"); }
    Colive* colive() { return window<Colive>("colive"); }
    Colive* open()
    {
        main()->Show();
        main()->SmartNetXpButton1_ItemClick(menuEntry("色彩与生活（测试）"));
        return colive();
    }
    // By the buttons' own numbers, 1 to 9.
    void choose(int button) { colourwindows::choose(colive()->x[std::size_t(button - 1)]); }
    bool atRest()
    {
        return marked(colive()->x) == -1 && colive()->lav->Caption() == colive_texts::restText();
    }
    bool showsFlower() { return shows(colive()->vw, folder.path(pictures::Flower)); }
};

// What the window showed at the moment it went, and whether the main window
// was on screen then.
class HideWatch : public QObject {
public:
    HideWatch(Colive* colive, QWidget* main) : colive_(colive), main_(main)
    {
        colive->installEventFilter(this);
    }
    bool mainVisible = false;
    QString text;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            mainVisible = main_->isVisible();
            text = colive_->lav->Caption();
        }
        return false;
    }

private:
    Colive* colive_;
    QWidget* main_;
};

} // namespace

TEST_F(ColiveWindow, ItOpensAtRestOverTheFlower)
{
    open();
    EXPECT_TRUE(colive()->isVisible());
    EXPECT_TRUE(atRest());
    EXPECT_TRUE(showsFlower());
}

TEST_F(ColiveWindow, TheButtonsStandInOneColumnOutOfTheirNumbering)
{
    // Top to bottom on screen, at a pitch of 360.
    const QStringList screen = {"x1", "x2", "x3", "x4", "x7", "x5", "x6", "x9", "x8"};
    std::array<xpradiobutton*, 9> byTop = colive()->x;
    std::sort(byTop.begin(), byTop.end(),
              [](const xpradiobutton* a, const xpradiobutton* b) { return a->Top() < b->Top(); });
    for (std::size_t i = 0; i < byTop.size(); ++i) {
        EXPECT_EQ(byTop[i]->objectName(), screen[qsizetype(i)]);
        EXPECT_FLOAT_EQ(byTop[i]->Top(), 360.0f * float(i + 1));
        EXPECT_FLOAT_EQ(byTop[i]->Left(), 240);
    }
}

TEST_F(ColiveWindow, EachColourPutsItsWholeParagraphOverTheSamePicture)
{
    // 白色 keeps the button's own black; 粉色's paragraph speaks of 粉红色.
    const struct {
        int button;
        const char* caption;
        std::uint32_t fore;
        const char* opening;
    } cases[] = {
        {1, "灰色", 0xC0C0C0, "    灰色象征"},    {2, "白色", 0x000000, "    白色象征"},
        {3, "紫色", 0xFFC0C0, "    紫色象征"},    {4, "蓝色", 0xFF0000, "    蓝色象征"},
        {5, "粉色", 0xFF80FF, "    粉红色象征"},  {6, "绿色", 0x00C000, "    绿色象征"},
        {7, "黄色", 0x80FFFF, "    黄色， 象征"}, {8, "红色", 0x0000FF, "    红色象征"},
        {9, "棕色", 0x80C0FF, "    棕色象征"},
    };
    open();
    // The label neither grows nor scrolls: all it shows, at rest or for a
    // colour, must stand within it.
    const auto expectWhole = [this] {
        EXPECT_EQ(linesCut(*colive()->lav), QStringList());
        EXPECT_EQ(forbiddenLineBreaks(colive()->lav->layout().lines()), QStringList());
    };
    expectWhole();
    const qint64 flower = colive()->vw->Picture().cacheKey();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        xpradiobutton* button = colive()->x[std::size_t(c.button - 1)];
        EXPECT_EQ(button->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(button->ForeColor(), c.fore);
        choose(c.button);
        EXPECT_EQ(marked(colive()->x), c.button - 1);
        EXPECT_EQ(colive()->lav->Caption(), colive_texts::colourText(c.button));
        EXPECT_TRUE(colive()->lav->Caption().startsWith(QString::fromUtf8(c.opening)));
        expectWhole();
        EXPECT_EQ(colive()->vw->Picture().cacheKey(), flower);
    }
}

TEST_F(ColiveWindow, TheChosenColourClickedAgainKeepsItsText)
{
    open();
    choose(7);
    choose(7);
    EXPECT_EQ(marked(colive()->x), 6);
    EXPECT_EQ(colive()->lav->Caption(), colive_texts::colourText(7));
}

TEST_F(ColiveWindow, EveryWayOutButExitComesBackToRest)
{
    main();
    started.clear(); // the main window's own start at its load
    for (const colourwindows::WayOut& c :
         colourwindows::waysOut("色彩与生活（测试）", "色彩与女性（测试分析）")) {
        SCOPED_TRACE(c.way.toStdString());
        open();
        choose(4);
        c.leave(colive());
        EXPECT_EQ(colive()->isVisible(), c.staysShown);
        EXPECT_TRUE(atRest());
        EXPECT_TRUE(showsFlower());
    }
    EXPECT_EQ(started.size(), 2u);

    open();
    choose(4);
    click(colive()->xpcmdbutton2);
    EXPECT_FALSE(colive()->isVisible());
    EXPECT_EQ(colive()->lav->Caption(), colive_texts::colourText(4));
}

TEST_F(ColiveWindow, BackResetsWhileTheWindowIsStillOnScreen)
{
    open();
    choose(9);
    HideWatch watch(colive(), main());
    click(colive()->xpcmdbutton1);
    EXPECT_TRUE(watch.mainVisible);
    EXPECT_EQ(watch.text, colive_texts::restText());
    EXPECT_FALSE(colive()->isVisible());
    EXPECT_TRUE(atRest());
}

TEST_F(ColiveWindow, TheFlowerIsReadAgainAtEveryReset)
{
    // Absent at start: no picture, the rest text all the same.
    ASSERT_TRUE(QFile::remove(folder.path(pictures::Flower)));
    open();
    EXPECT_TRUE(colive()->vw->Picture().isNull());
    EXPECT_TRUE(atRest());

    folder.copyFromBuild(pictures::Flower);
    choose(2);
    colive()->SmartNetXpButton1_ItemClick(menuEntry("Flash播放器"));
    EXPECT_TRUE(showsFlower());

    // Gone later: the picture on show stays.
    const QImage before = colive()->vw->Picture().toImage();
    ASSERT_TRUE(QFile::remove(folder.path(pictures::Flower)));
    choose(2);
    colive()->SmartNetXpButton1_ItemClick(menuEntry("QuindleMP3播放器"));
    EXPECT_EQ(colive()->vw->Picture().toImage(), before);
    EXPECT_TRUE(atRest());
}

TEST_F(ColiveWindow, TheTextThePictureTheGroupBoxAndBackgroundClosePanels)
{
    open();
    colourwindows::expectPanelClosing(colive(),
                                      {
                                          {"the background", colive(), {90, 5100}, true},
                                          {"the group box", colive()->groupBox, {300, 3800}, true},
                                          {"the text", colive()->lav, {2100, 800}, true},
                                          {"the picture", colive()->vw, {2000, 3300}, true},
                                          {"灰色", colive()->x[0], {600, 120}, false},
                                          {"红色", colive()->x[7], {600, 120}, false},
                                      });
}
