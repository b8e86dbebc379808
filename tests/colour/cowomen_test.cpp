#include "colour/cowomen.h"

#include <QCursor>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

#include "colour/cowomen_texts.h"
#include "controls/robutton.h"
#include "controls/xpcmdbutton.h"
#include "controls/xpgroupbox.h"
#include "platform/frame.h"
#include "platform/image.h"
#include "platform/label.h"
#include "shell/main.h"
#include "shell/msgmid.h"
#include "shell/pictures.h"
#include "tests/colour/colourwindows.h"
#include "tests/support/clicks.h"
#include "tests/support/menuentries.h"
#include "tests/support/messageseen.h"
#include "tests/support/printers.h"
#include "tests/support/programwindowsfixture.h"

namespace {

class CowomenWindow : public ProgramWindowsTest {
protected:
    Main* main() { return window<Main>("main"); }
    Cowomen* cowomen() { return window<Cowomen>("cowomen"); }
    Cowomen* open()
    {
        main()->Show();
        main()->SmartNetXpButton1_ItemClick(menuEntry("色彩与女性（测试分析）"));
        return cowomen();
    }
    // A click that opens msgmid modal; `whileUp` acts on it before its OK.
    MessageSeen clickForMessage(QWidget* widget, const std::function<void(Msgmid*)>& whileUp = {})
    {
        MessageSeen seen =
            expectModal([widget] { click(widget); },
                        [&whileUp](QWidget* modal) {
                            if (auto* msgmid = qobject_cast<Msgmid*>(modal); msgmid && whileUp)
                                whileUp(msgmid);
                        });
        EXPECT_EQ(seen.window, "msgmid") << "msgmid did not show";
        return seen;
    }
    static bool showsRedArrow(const QWidget* widget)
    {
        if (!widget->testAttribute(Qt::WA_SetCursor))
            return false;
        const QCursor cursor = widget->cursor();
        return cursor.shape() == Qt::BitmapCursor && cursor.hotSpot() == QPoint(0, 0) &&
               cursor.pixmap().toImage() == CompiledInPicture(pictures::RedArrowCursor).toImage();
    }
};

// The colour words as the page's table names them, by row and column.
const struct {
    const char* name;
    int row;
    int column;
    const char* caption;
} Cells[] = {
    {"Label4", 0, 0, "白色"},  {"Label5", 0, 1, "橙色"},  {"Label6", 0, 2, "粉色"},
    {"Label7", 0, 3, "红色"},  {"Label8", 0, 4, "黄色"},  {"Label9", 0, 5, "蓝色"},
    {"Label10", 0, 6, "灰色"}, {"Label18", 1, 0, "白色"}, {"Label17", 1, 1, "橙色"},
    {"Label16", 1, 2, "粉色"}, {"Label15", 1, 3, "红色"}, {"Label14", 1, 4, "黄色"},
    {"Label13", 1, 5, "蓝色"}, {"Label12", 1, 6, "灰色"}, {"Label25", 2, 0, "白色"},
    {"Label24", 2, 1, "橙色"}, {"Label23", 2, 2, "粉色"}, {"Label22", 2, 3, "红色"},
    {"Label21", 2, 4, "黄色"}, {"Label20", 2, 5, "蓝色"}, {"Label19", 2, 6, "灰色"},
};

} // namespace

TEST_F(CowomenWindow, EachColourWordShowsItsCellsWholeTextInMsgmid)
{
    open();
    for (const auto& c : Cells) {
        SCOPED_TRACE(c.name);
        auto* cell = cowomen()->findChild<Label*>(QString::fromLatin1(c.name));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell, cowomen()->cells[std::size_t(c.row)][std::size_t(c.column)]);
        EXPECT_EQ(cell->Caption(), QString::fromUtf8(c.caption));
        const MessageSeen seen = clickForMessage(cell);
        EXPECT_FALSE(seen.text.isEmpty());
        EXPECT_EQ(seen.text, cowomen_texts::cellText(c.row, c.column));
        EXPECT_EQ(seen.linesCut, QStringList());
        EXPECT_EQ(seen.forbiddenBreaks, QStringList());
        EXPECT_EQ(windows().existing("msgmid"), nullptr);
    }
    EXPECT_EQ(windows().creations("msgmid"), 21);
}

TEST_F(CowomenWindow, TheSameWordAgainShowsTheSameTextInANewWindow)
{
    open();
    Label* blue = cowomen()->cells[0][5];
    const MessageSeen shrunk = clickForMessage(blue, [](Msgmid* msgmid) {
        QTest::mousePress(msgmid->Label1, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseRelease(msgmid->Label1, Qt::LeftButton, {}, QPoint(2, 2));
    });
    const MessageSeen again = clickForMessage(blue);
    EXPECT_EQ(again.text, shrunk.text);
    EXPECT_EQ(shrunk.pixelSize, 11);
    EXPECT_EQ(again.pixelSize, 12);
    EXPECT_EQ(windows().creations("msgmid"), 2);
}

TEST_F(CowomenWindow, OnlyTheColourWordsAnswerAndShowTheRedArrow)
{
    open();
    for (const auto& row : cowomen()->cells) {
        for (Label* cell : row)
            EXPECT_TRUE(showsRedArrow(cell)) << cell->objectName().toStdString();
    }
    for (QWidget* quiet : std::initializer_list<QWidget*>{
             cowomen()->headings[0], cowomen()->headings[1], cowomen()->headings[2],
             cowomen()->Label11, cowomen()->mn, cowomen()->groupBox}) {
        SCOPED_TRACE(quiet->objectName().toStdString());
        click(quiet);
        EXPECT_EQ(windows().existing("msgmid"), nullptr);
        EXPECT_FALSE(quiet->testAttribute(Qt::WA_SetCursor));
    }
    EXPECT_EQ(windows().creations("msgmid"), 0);
    EXPECT_FALSE(cowomen()->hand->isVisible());
}

TEST_F(CowomenWindow, OnlyThePictureTheGroupBoxAndBackgroundClosePanels)
{
    folder.copyFromBuild(pictures::Flower);
    open();
    colourwindows::expectPanelClosing(
        cowomen(), {
                       {"the background", cowomen(), {90, 5100}, true},
                       {"the group box", cowomen()->groupBox, {600, 4200}, true},
                       {"the picture", cowomen()->mn, {200, 1000}, true},
                       {"row 2 灰色", cowomen()->cells[1][6], {150, 120}, false},
                       {"row 3 白色", cowomen()->cells[2][0], {150, 120}, false},
                       {"the heading 化装用法", cowomen()->headings[2], {120, 300}, false},
                       {"the hint", cowomen()->Label11, {2000, 120}, false},
                   });

    // A word clicked under an open panel shows its text; the panel stays.
    cowomen()->ShowDropPanel(6);
    EXPECT_EQ(clickForMessage(cowomen()->cells[2][4]).text, cowomen_texts::cellText(2, 4));
    EXPECT_TRUE(cowomen()->panels[5]->Visible());
}

TEST_F(CowomenWindow, NoMenuChoiceChangesThePage)
{
    open();
    cowomen()->ShowDropPanel(5);
    cowomen()->SmartNetXpButton1_ItemClick(menuEntry("色彩与女性（测试分析）"));
    EXPECT_TRUE(cowomen()->isVisible());
    EXPECT_TRUE(cowomen()->panels[4]->Visible());

    started.clear(); // the main window's own start at its load
    cowomen()->SmartNetXpButton1_ItemClick(menuEntry("Flash播放器"));
    cowomen()->SmartNetXpButton1_ItemClick(menuEntry("QuindleMP3播放器"));
    EXPECT_EQ(started.size(), 2u);
    EXPECT_TRUE(cowomen()->isVisible());

    click(cowomen()->xpcmdbutton1);
    EXPECT_TRUE(main()->isVisible());
    EXPECT_FALSE(cowomen()->isVisible());
}

TEST_F(CowomenWindow, TheFlowerLiesBehindTheTable)
{
    folder.copyFromBuild(pictures::Flower);
    EXPECT_TRUE(colourwindows::shows(open()->mn, folder.path(pictures::Flower)));
    EXPECT_FLOAT_EQ(cowomen()->mn->Width(), 369 * 15);
}

TEST_F(CowomenWindow, WithoutTheFlowerTheWordsStillAnswer)
{
    open();
    EXPECT_TRUE(cowomen()->mn->Picture().isNull());
    EXPECT_FLOAT_EQ(cowomen()->mn->Width(), 5895);
    EXPECT_EQ(clickForMessage(cowomen()->cells[1][0]).text, cowomen_texts::cellText(1, 0));
}
