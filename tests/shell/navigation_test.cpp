/*
 * Drives the main window and the topic windows through their menu, menu bar, drop panels, chrome
 * images and command buttons, then checks which windows show, hide or reset. The Navigation
 * fixture registers a CountingTopic factory under each topic design's name, so every topic window
 * it makes counts its ResetStep calls. Its helpers look windows up by name and turn a 1-based
 * panel number into an index into panels. Tests act either through the public handlers
 * (SmartNetXpButton1_ItemClick, ShowDropPanel) or through Qt mouse events, and then read
 * visibility, geometry, captions, tags and picture cache keys. MenuWindows uses the program's own
 * windows with no counting.
 */
#include "shell/windowchrome.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/robutton.h"
#include "controls/xpcmdbutton.h"
#include "controls/xpgroupbox.h"
#include "platform/colors.h"
#include "platform/frame.h"
#include "platform/image.h"
#include "platform/smartnetxpbutton.h"
#include "platform/timer.h"
#include "shell/main.h"
#include "shell/menutable.h"
#include "shell/topicwindow.h"
#include "tests/support/clicks.h"
#include "tests/support/menuentries.h"
#include "tests/support/printers.h"
#include "tests/support/programwindowsfixture.h"

namespace {

// A topic window that counts its resets.
class CountingTopic : public TopicWindow {
public:
    CountingTopic(WindowRegistry& registry, const Design& design) : TopicWindow(registry, design) {}
    // Number of ResetStep calls since the window was made; tests compare it after each choice to
    // see whether the window reset.
    int resets = 0;

protected:
    // Does not call the base step, so a reset in these tests changes nothing but the count.
    void ResetStep() override { ++resets; }
};

class Navigation : public ProgramWindowsTest {
protected:
    Navigation()
    {
        // Each factory keeps a reference to its element of TopicDesigns, not a copy, and builds
        // its window from that element.
        for (const TopicWindow::Design& design : TopicDesigns)
            windows().add(design.name.toString(),
                          [&design](WindowRegistry& r) { return new CountingTopic(r, design); });
    }

    WindowChrome* chrome(const QString& name) { return window<WindowChrome>(name); }
    CountingTopic* topic(const QString& name) { return window<CountingTopic>(name); }
    Main* main() { return window<Main>("main"); }
    // k counts from 1, as the names Frame1 to Frame6 do: panel(m, 3) reads panels[2].
    Frame* panel(WindowChrome* w, int k) { return w->panels[static_cast<std::size_t>(k - 1)]; }
};

} // namespace

TEST_F(Navigation, MenuHoldsEighteenEntriesInSixPanels)
{
    const QStringList captions = {"性格气质概述",
                                  "性格向性（测试）",
                                  "形象定位（测试）",
                                  "漫话星象学说",
                                  "十二星座基本分析（含42项）",
                                  "十二星座进阶分析（>250项）",
                                  "血型研究概论",
                                  "四种血型性格分析（含测试）",
                                  "血型组合研究（含测试及分析）",
                                  "血型与生活（测试）",
                                  "气质泛论",
                                  "气质（测试）",
                                  "初识色彩分析",
                                  "色彩与性格（测试）",
                                  "色彩与生活（测试）",
                                  "色彩与女性（测试分析）",
                                  "Flash播放器",
                                  "QuindleMP3播放器"};
    // Panel number of each entry, in caption order: entry 6 (血型研究概论) sits in panel 3.
    const int panelOf[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 5, 5, 5, 5, 6, 6};
    WindowChrome* m = main();
    // Every entry must match its caption, its index and its panel, and sit at left 120 with height
    // 345.
    for (int i = 0; i < menu::EntryCount; ++i) {
        SmartNetXpButton* item = m->SmartNetXpButton1[static_cast<std::size_t>(i)];
        EXPECT_EQ(item->Caption(), captions[i]);
        EXPECT_EQ(item->Index(), i);
        EXPECT_EQ(item->parentWidget(), panel(m, panelOf[i])) << i;
        EXPECT_FLOAT_EQ(item->Left(), 120);
        EXPECT_FLOAT_EQ(item->Height(), 345);
        // The caption lookup gives back the same index, so caption and index name an entry in both
        // directions.
        EXPECT_EQ(menu::entryCaptioned(captions[i]), i);
    }
    // Only a whole caption names an entry.
    EXPECT_EQ(menu::entryCaptioned("性格气质"), std::nullopt);
    EXPECT_EQ(menu::entryCaptioned(""), std::nullopt);
    // Three entries store a look of their own: the first a darker shadow,
    // 形象定位 and 色彩与生活 a wider caption offset.
    for (int i = 0; i < menu::EntryCount; ++i) {
        const SmartNetXpButton::Look& look =
            m->SmartNetXpButton1[static_cast<std::size_t>(i)]->look();
        EXPECT_EQ(look.shadowcolor, i == 0 ? 0xA58947u : 0x6000BFu) << i;
        EXPECT_EQ(look.captionoffsetleft, i == 2 || i == 14 ? 6 : 4) << i;
        EXPECT_EQ(look.backcolor, 0xF8DDFFu) << i;
    }
}

// The menu bar: six buttons side by side; the first is 5 twips taller, and
// the first and last store their fore colour, black, where the others keep
// the button text colour.
TEST_F(Navigation, MenuBarHoldsSixButtonsOverTheirPanels)
{
    // Height and left are in twips; a fore of 0 is black.
    const struct {
        const char* caption;
        float height;
        std::uint32_t fore;
    } buttons[] = {
        {"基础", 320, 0},
        {"星座", 315, colors::ButtonText},
        {"血型", 315, colors::ButtonText},
        {"气质", 315, colors::ButtonText},
        {"色彩", 315, colors::ButtonText},
        {"娱乐", 315, 0},
    };
    // Stops here if the counts differ, so that the loop never indexes past menuButtons.
    ASSERT_EQ(std::size(buttons), main()->menuButtons.size());
    for (std::size_t k = 0; k < std::size(buttons); ++k) {
        SCOPED_TRACE(k);
        const ROButton* button = main()->menuButtons[k];
        EXPECT_EQ(button->objectName(), QStringLiteral("ROButton%1").arg(k + 1));
        EXPECT_EQ(button->Caption(), QString::fromUtf8(buttons[k].caption));
        // Buttons step 720 apart from 240: button 3 (k = 2) sits at 240 + 1440 = 1680.
        EXPECT_FLOAT_EQ(button->Left(), 240.0f + 720.0f * static_cast<float>(k));
        EXPECT_FLOAT_EQ(button->Top(), 120);
        EXPECT_FLOAT_EQ(button->Width(), 615);
        EXPECT_FLOAT_EQ(button->Height(), buttons[k].height);
        EXPECT_EQ(button->ForeColor(), buttons[k].fore);
        // Panels are named in the same order as the buttons, so panels[k] is the panel of button
        // k.
        EXPECT_EQ(main()->panels[k]->objectName(), QStringLiteral("Frame%1").arg(k + 1));
    }
}

TEST_F(Navigation, AMenuButtonOpensItsPanelBelowIt)
{
    WindowChrome* m = main();
    m->Show();
    // Only the press is sent before the checks, so a press alone opens the panel, and a right
    // press is enough.
    QTest::mousePress(m->menuButtons[2], Qt::RightButton, {}, QPoint(5, 5));
    Frame* frame3 = panel(m, 3);
    EXPECT_TRUE(frame3->Visible());
    // Same left as button 3, 1680, so the panel lines up with its button.
    EXPECT_FLOAT_EQ(frame3->Left(), 1680);
    EXPECT_FLOAT_EQ(frame3->Top(), 430);
    EXPECT_FLOAT_EQ(frame3->Width(), 3375);
    EXPECT_FLOAT_EQ(frame3->Height(), 1575);
    QTest::mouseRelease(m->menuButtons[2], Qt::RightButton, {}, QPoint(5, 5));

    // Panel 3 is still open from the press; showing panel 1 and then hiding the others must close
    // it.
    m->ShowDropPanel(1);
    m->HideOtherPanels(1);
    EXPECT_TRUE(panel(m, 1)->Visible());
    EXPECT_FALSE(frame3->Visible());
    // menuhide closes the one panel still open.
    m->menuhide();
    EXPECT_FALSE(panel(m, 1)->Visible());
}

TEST_F(Navigation, EnteringATopicWindowFromTheMainWindow)
{
    Main* m = main();
    m->Show();
    // Panel 4 is opened first so that the check below shows the choice closing it.
    m->ShowDropPanel(4);
    m->SmartNetXpButton1_ItemClick(menuEntry("气质（测试）"));
    // The window of 气质（测试） is registered as chtest.
    CountingTopic* chtest = topic("chtest");
    EXPECT_FALSE(panel(m, 4)->Visible());
    EXPECT_TRUE(chtest->isVisible());
    EXPECT_FALSE(m->isVisible());
    // In the window that opened, its own entry is switched off.
    EXPECT_FALSE(menuItem(chtest, "气质（测试）")->ItemEnabled());
    for (SmartNetXpButton* item : m->SmartNetXpButton1)
        EXPECT_TRUE(item->ItemEnabled()); // the main window's menu stays whole
    // Opening a window does not reset it.
    EXPECT_EQ(chtest->resets, 0);
    // The topic window wears the main window's background.
    EXPECT_EQ(chtest->Picture().cacheKey(), m->Picture().cacheKey());
}

TEST_F(Navigation, ATopicWindowResetsAfterEveryChoice)
{
    // Shown directly, with no main window involved.
    CountingTopic* chtest = topic("chtest");
    chtest->Show();
    // Choosing another topic hides this window, shows the chosen one and resets this one once.
    chtest->SmartNetXpButton1_ItemClick(menuEntry("血型研究概论"));
    EXPECT_TRUE(topic("blbase")->isVisible());
    EXPECT_FALSE(chtest->isVisible());
    EXPECT_EQ(chtest->resets, 1);

    // Its own entry does nothing but the reset, and leaves its panel open.
    chtest->Show();
    // The panel is opened first so the check below shows that choosing the window's own entry
    // leaves it open.
    chtest->ShowDropPanel(4);
    chtest->SmartNetXpButton1_ItemClick(menuEntry("气质（测试）"));
    EXPECT_TRUE(chtest->isVisible());
    EXPECT_TRUE(panel(chtest, 4)->Visible());
    EXPECT_EQ(chtest->resets, 2);
}

TEST_F(Navigation, CompanionEntriesStartAProgramAndStay)
{
    CountingTopic* ftest = topic("ftest");
    ftest->Show();
    ftest->ShowDropPanel(6);
    // started gathers each program start; it is cleared so that only these two choices count.
    started.clear();
    ftest->SmartNetXpButton1_ItemClick(menuEntry("Flash播放器"));
    ftest->SmartNetXpButton1_ItemClick(menuEntry("QuindleMP3播放器"));
    ASSERT_EQ(started.size(), 2u);
    // Each companion entry starts its program under the program folder with no arguments.
    EXPECT_EQ(started[0], (ProgramCommand{folder.path("/tools/QuindleF"), {}}));
    EXPECT_EQ(started[1], (ProgramCommand{folder.path("/tools/quindle"), {}}));
    EXPECT_TRUE(ftest->isVisible());
    // Unlike a choice of the window's own entry, these choices close the open panel.
    EXPECT_FALSE(panel(ftest, 6)->Visible());
    // One reset for each of the two choices.
    EXPECT_EQ(ftest->resets, 2);
    EXPECT_TRUE(menuItem(ftest, "Flash播放器")->ItemEnabled());
}

TEST_F(Navigation, AdvancedAnalysisResetsBeforeItChooses)
{
    struct Order : TopicWindow {
        Order(WindowRegistry& registry, const Design& design) : TopicWindow(registry, design) {}
        // Must be set before any reset, because ResetStep writes through it.
        QStringList* log;
        // The logged visibility shows whether the reset came before or after the window was
        // hidden.
        void ResetStep() override { *log << (isVisible() ? "reset while shown" : "reset hidden"); }
    };
    QStringList log;
    // Added before sthigh is first looked up, so the sthigh window in this test is an Order.
    windows().add("sthigh", [&log](WindowRegistry& r) {
        auto* w = new Order(r, TopicWindow::designOf(u"sthigh"));
        w->log = &log;
        return w;
    });
    auto* sthigh = chrome("sthigh");
    sthigh->Show();
    sthigh->SmartNetXpButton1_ItemClick(menuEntry("性格气质概述"));
    // A single entry saying "reset while shown" proves the reset ran once, while sthigh was still
    // on screen.
    EXPECT_EQ(log, QStringList{"reset while shown"});
    EXPECT_TRUE(topic("fbase")->isVisible());
}

TEST_F(Navigation, BackButtonReturnsToTheMainWindowAndResets)
{
    // Looked up before the click, so the main window already exists when the back button shows it.
    main();
    CountingTopic* fbase = topic("fbase");
    fbase->Show();
    click(fbase->xpcmdbutton1);
    EXPECT_TRUE(main()->isVisible());
    EXPECT_FALSE(fbase->isVisible());
    // Going back resets the topic window once.
    EXPECT_EQ(fbase->resets, 1);
    EXPECT_EQ(fbase->xpcmdbutton1->Caption(), QStringLiteral("返回"));
    EXPECT_EQ(fbase->xpcmdbutton2->Caption(), QStringLiteral("退出"));
    // The main window's exit caption has a space between its two characters, the topic window's
    // does not.
    EXPECT_EQ(main()->xpcmdbutton2->Caption(), QStringLiteral("退 出"));
}

TEST_F(Navigation, ExitFromATopicWindowHidesItAndArmsTheMainTimer)
{
    main();
    CountingTopic* cobase = topic("cobase");
    cobase->Show();
    click(cobase->xpcmdbutton2);
    EXPECT_FALSE(cobase->isVisible());
    // After exit the main window's Timer1 holds a 300 interval.
    EXPECT_EQ(main()->Timer1->Interval(), 300);
}

TEST_F(Navigation, CloseImageLooksPressedAndActsOnlyOnAClick)
{
    WindowChrome* m = main();
    m->Show();
    Image* close = m->Imclose;
    // Cache keys of the two stored looks; the close image's picture is compared with them.
    const qint64 normal = m->ImClose1->Picture().cacheKey();
    const qint64 pressed = m->ImClose2->Picture().cacheKey();
    QTest::mousePress(close, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(close->Picture().cacheKey(), pressed);
    // Released outside: no exit, the normal look returns.
    QTest::mouseRelease(close, Qt::LeftButton, {}, QPoint(40, 40));
    EXPECT_EQ(close->Picture().cacheKey(), normal);
    EXPECT_TRUE(m->isVisible());
    // No tag before any pointer move.
    EXPECT_TRUE(close->Tag().isEmpty());

    // A move with no button held sets the tag to "1".
    QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), close->mapToGlobal(QPointF(4, 4)),
                     Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(close, &move);
    EXPECT_EQ(close->Tag(), QStringLiteral("1"));

    // A right press on the minimise image shows the pressed look, minimises nothing.
    QTest::mousePress(m->Immin, Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_EQ(m->Immin->Picture().cacheKey(), m->ImMin2->Picture().cacheKey());
    QTest::mouseRelease(m->Immin, Qt::RightButton, {}, QPoint(3, 3));
    // The right press changed only the look; the window is not minimised.
    EXPECT_FALSE(m->isMinimized());
}

TEST_F(Navigation, ALeftPressOnTheBackgroundDragsTheWindow)
{
    WindowChrome* m = main();
    m->Show();
    const QPoint grip(300, 345);
    // The move carries the held button in its buttons field, so the window sees a move with that
    // button down between press and release.
    const auto dragBy = [&](Qt::MouseButton button, QPoint delta) {
        QCursor::setPos(m->mapToGlobal(grip));
        QTest::mousePress(m, button, {}, grip);
        const QPoint to = grip + delta;
        QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(m->mapToGlobal(to)), Qt::NoButton,
                         button, {});
        QApplication::sendEvent(m, &move);
        QTest::mouseRelease(m, button, {}, to);
    };
    const QPoint start = m->pos();
    dragBy(Qt::RightButton, QPoint(20, 10));
    dragBy(Qt::MiddleButton, QPoint(20, 10));
    // Right and middle drags leave the window where it was.
    EXPECT_EQ(m->pos(), start);
    dragBy(Qt::LeftButton, QPoint(20, 10));
    // A left drag moves the window by exactly the pointer's offset, (20, 10).
    EXPECT_EQ(m->pos(), start + QPoint(20, 10));
}

TEST_F(Navigation, MovingOverTheContentClosesThePanelsWhereTheWindowSaysSo)
{
    Main* m = main();
    m->Show();
    // A move with no button held at (2, 2) inside the widget.
    const auto moveOver = [](QWidget* widget) {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2),
                         QPointF(widget->mapToGlobal(QPoint(2, 2))), Qt::NoButton, Qt::NoButton,
                         {});
        QApplication::sendEvent(widget, &move);
    };
    m->ShowDropPanel(1);
    // Moving over Idef, a menu item or a menu button leaves panel 1 open.
    moveOver(m->Idef);
    moveOver(menuItem(m, "性格气质概述"));
    moveOver(m->menuButtons[0]);
    EXPECT_TRUE(panel(m, 1)->Visible());
    moveOver(m->Image2);
    // Moving over Image2 closes it.
    EXPECT_FALSE(panel(m, 1)->Visible());
    // Panel 2 is opened again before each closer, so each closer is checked on its own.
    for (QWidget* closer : {static_cast<QWidget*>(m), static_cast<QWidget*>(m->xpgroupbox1)}) {
        m->ShowDropPanel(2);
        moveOver(closer);
        EXPECT_FALSE(panel(m, 2)->Visible()) << closer->objectName().toStdString();
    }
}

namespace {

// The program's own windows, as the menu finds them.
class MenuWindows : public ProgramWindowsTest {};

} // namespace

// Every window the menu opens is made under its entry's name and knows that
// entry as its own: switched off there once it is open, and choosing it again
// leaves the window on screen.
TEST_F(MenuWindows, EachWindowTheMenuOpensKnowsItsEntryAsItsOwn)
{
    Main* m = window<Main>("main");
    for (int i = 0; i < menu::EntryCount; ++i) {
        // Entries with no window name are skipped, for example the companion programs, which start
        // a program and open no window.
        const QString name = menu::Entries[static_cast<std::size_t>(i)].window.toString();
        if (name.isEmpty())
            continue;
        SCOPED_TRACE(name.toStdString());
        // Shown again each round, since the previous choice hid it.
        m->Show();
        m->SmartNetXpButton1_ItemClick(i);
        auto* opened = window<TopicWindow>(name);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->objectName(), name);
        EXPECT_TRUE(opened->isVisible());
        EXPECT_FALSE(m->isVisible());
        // Entry i is switched off in the window it opened.
        EXPECT_FALSE(opened->SmartNetXpButton1[static_cast<std::size_t>(i)]->ItemEnabled());
        opened->SmartNetXpButton1_ItemClick(i);
        EXPECT_TRUE(opened->isVisible());
        // Hidden so that the next round starts with only the main window showing.
        opened->Hide();
    }
}
