#include "starsigns/sthigh.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "controls/xpcmdbutton.h"
#include "controls/xpgroupbox.h"
#include "platform/frame.h"
#include "platform/image.h"
#include "shell/main.h"
#include "tests/support/clicks.h"
#include "tests/support/menuentries.h"
#include "tests/support/printers.h"
#include "tests/support/programwindowsfixture.h"

namespace {

class SthighPage : public ProgramWindowsTest {
protected:
    Sthigh* page() { return shownWindow<Sthigh>(QStringLiteral("sthigh")); }
    void clickPicture() { click(page()->Image2); }
    bool armed()
    {
        const bool enabled = page()->Image2->isEnabled();
        EXPECT_EQ(page()->MousePointer(), enabled ? 99 : 0);
        EXPECT_EQ(page()->Image2->testAttribute(Qt::WA_SetCursor), enabled);
        return enabled;
    }
    QString quindleH() const { return folder.path("/webe/QuindleH"); }
};

} // namespace

TEST_F(SthighPage, LoadShowsTheFlowerAndAnArmedPicture)
{
    folder.copyFromBuild("/images/flower.jpg");
    EXPECT_EQ(page()->xz->Picture().size(), QSize(369, 249));
    EXPECT_EQ(page()->Image2->Picture().size(), QSize(161, 211));
    EXPECT_EQ(page()->Image2->toolTip(), QStringLiteral("点击进入"));
    EXPECT_TRUE(armed());
}

TEST_F(SthighPage, AClickStartsTheProgramOnceAndRestsUntilReArmed)
{
    clickPicture();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (ProgramCommand{quindleH(), {}}));
    EXPECT_FALSE(armed());
    clickPicture();
    EXPECT_EQ(started.size(), 1u);

    // A companion from the menu re-arms first and keeps the page shown.
    page()->SmartNetXpButton1_ItemClick(menuEntry("QuindleMP3播放器"));
    EXPECT_TRUE(armed());
    EXPECT_TRUE(page()->isVisible());

    // Its own entry only re-arms; the open panel stays open.
    clickPicture();
    page()->ShowDropPanel(2);
    page()->SmartNetXpButton1_ItemClick(menuEntry("十二星座进阶分析（>250项）"));
    EXPECT_TRUE(armed());
    EXPECT_TRUE(page()->panels[1]->Visible());

    // Back: the main window first, then the page goes, re-armed.
    clickPicture();
    click(page()->xpcmdbutton1);
    EXPECT_FALSE(page()->isVisible());
    EXPECT_TRUE(windows().window<Main>("main")->isVisible());
    EXPECT_TRUE(armed());
    clickPicture();
    const auto starts = std::count(started.begin(), started.end(), ProgramCommand{quindleH(), {}});
    EXPECT_EQ(starts, 4); // and quindle once, from its menu entry
}

TEST_F(SthighPage, OnlyTheBackgroundGroupBoxAndFlowerClosePanels)
{
    const struct {
        Control* control;
        bool closes;
    } cases[] = {{page(), true},
                 {static_cast<Control*>(page()->groupBox), true},
                 {page()->xz, true},
                 {page()->Image2, false}};
    for (const auto& c : cases) {
        page()->ShowDropPanel(1);
        emit c.control->MouseMove(0, 0, 0, 0);
        EXPECT_EQ(page()->panels[0]->Visible(), !c.closes) << c.control->objectName().toStdString();
    }
}
