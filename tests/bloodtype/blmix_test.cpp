#include "bloodtype/blmix.h"

#include <climits>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <optional>
#include <vector>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "bloodtype/pairs_texts.h"
#include "controls/robutton.h"
#include "controls/xpcmdbutton.h"
#include "controls/xpgroupbox.h"
#include "platform/frame.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "platform/timer.h"
#include "shell/main.h"
#include "shell/msgbig.h"
#include "shell/msgmid2.h"
#include "shell/pictures.h"
#include "shell/scrollpanel.h"
#include "tests/support/clicks.h"
#include "tests/support/menuentries.h"
#include "tests/support/messageseen.h"
#include "tests/support/printers.h"
#include "tests/support/programwindowsfixture.h"

namespace {

constexpr int CellCount = 16;
// The heights the message windows are designed with, kept by an entry
// that gives none.
constexpr float Msgmid2LabelHeight = 1845;
constexpr float MsgbigViewport = 2940;

// The pair of each cell, man's type first, as the axis labels name them.
struct Pair {
    const char* man;
    const char* woman;
};
const Pair Pairs[CellCount] = {
    {"A", "A"},  {"B", "A"},   {"AB", "A"}, {"O", "A"},  {"B", "B"}, {"AB", "B"},
    {"O", "B"},  {"AB", "AB"}, {"O", "AB"}, {"O", "O"},  {"A", "B"}, {"A", "AB"},
    {"B", "AB"}, {"A", "O"},   {"B", "O"},  {"AB", "O"},
};

class BlmixWindow : public ProgramWindowsTest {
protected:
    Main* main() { return window<Main>("main"); }
    Blmix* blmix() { return window<Blmix>("blmix"); }
    // As another window's menu opens it.
    Blmix* open()
    {
        main()->Show();
        main()->SmartNetXpButton1_ItemClick(menuEntry("血型组合研究（含测试及分析）"));
        return blmix();
    }
    void chooseSection(int section) { click(blmix()->sectionButtons[std::size_t(section - 1)]); }

    std::vector<int> shownCells()
    {
        std::vector<int> shown;
        for (int i = 0; i < CellCount; ++i) {
            if (blmix()->ch[std::size_t(i)]->isVisibleTo(blmix()->groupBox))
                shown.push_back(i);
        }
        return shown;
    }
    // The buttons' colours, the only record of the section.
    std::vector<std::uint32_t> buttonColours()
    {
        std::vector<std::uint32_t> colours;
        for (ROButton* button : blmix()->sectionButtons)
            colours.push_back(button->ForeColor());
        return colours;
    }
    void expectEmptyGrid()
    {
        EXPECT_EQ(shownCells(), std::vector<int>{});
        EXPECT_EQ(buttonColours(), std::vector<std::uint32_t>(4, Blmix::NotChosen));
        EXPECT_FALSE(blmix()->Lm->isVisibleTo(blmix()->groupBox));
        EXPECT_FALSE(blmix()->Lw->isVisibleTo(blmix()->groupBox));
    }

    // Clicks a cell and reads the modal message window it shows, if any.
    std::optional<MessageSeen> clickCell(int index)
    {
        std::optional<MessageSeen> seen;
        // No window is an answer too: give up soon.
        whenMessageShown(seen, {}, 1000);
        click(blmix()->ch[std::size_t(index)]);
        return seen;
    }

    // Near the lower right corner, away from the open panels.
    static void moveOver(Control* control)
    {
        QWidget* window = control->window();
        const QPoint at =
            control->mapTo(window, QPoint(control->width() - 3, control->height() - 3));
        QTest::mouseMove(window->windowHandle(), at + QPoint(1, 0));
        QTest::mouseMove(window->windowHandle(), at);
        QCoreApplication::processEvents();
    }
};

// Records, when blmix goes, whether main was already back and whether the
// grid was still as the user left it.
class HideWatch : public QObject {
public:
    HideWatch(Blmix* blmix, QWidget* main) : blmix_(blmix), main_(main)
    {
        blmix->installEventFilter(this);
    }
    bool hidden = false;
    bool mainVisibleAtHide = false;
    bool gridShownAtHide = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            hidden = true;
            mainVisibleAtHide = main_->isVisible();
            gridShownAtHide = !blmix_->ch[0]->isHidden();
        }
        return false;
    }

private:
    Blmix* blmix_;
    QWidget* main_;
};

} // namespace

TEST_F(BlmixWindow, LoadsItsBackdropStretchedBehindAnEmptyGrid)
{
    folder.copyFromBuild("/images/flower.jpg");
    open();
    ASSERT_TRUE(blmix()->isVisible());
    EXPECT_FALSE(blmix()->im->Picture().isNull());
    EXPECT_EQ(blmix()->im->size(), QSize(385, 233));
    EXPECT_EQ(blmix()->im->grab().size(), QSize(385, 233));
    // Everything else of the group box lies above the backdrop.
    const QObjectList& stacked = blmix()->groupBox->children();
    std::vector<QWidget*> above{blmix()->Lm, blmix()->Lw};
    above.insert(above.end(), blmix()->axisLabels.begin(), blmix()->axisLabels.end());
    above.insert(above.end(), blmix()->ch.begin(), blmix()->ch.end());
    above.insert(above.end(), blmix()->sectionButtons.begin(), blmix()->sectionButtons.end());
    for (QWidget* control : above) {
        EXPECT_LT(stacked.indexOf(blmix()->im), stacked.indexOf(control))
            << control->objectName().toStdString();
    }
    expectEmptyGrid();
    for (Label* label : blmix()->axisLabels)
        EXPECT_TRUE(label->isVisibleTo(blmix()->groupBox)) << label->Caption().toStdString();
    for (Image* bullet : blmix()->bullets)
        EXPECT_FALSE(bullet->isVisibleTo(blmix()->groupBox));
}

TEST_F(BlmixWindow, WithoutTheFlowerPictureTheGridStillWorks)
{
    open();
    EXPECT_TRUE(blmix()->isVisible());
    EXPECT_TRUE(blmix()->im->Picture().isNull());
    chooseSection(3);
    EXPECT_EQ(shownCells().size(), 16u);
}

// Each step chooses a section after the one before, so every way into and
// out of the man-by-woman section is taken.
TEST_F(BlmixWindow, ASectionShowsItsCellsWithItsBulletAndMarksOnlyItsButton)
{
    open();
    for (const int section : {1, 3, 2, 3, 4, 4, 1}) {
        SCOPED_TRACE(section);
        chooseSection(section);
        std::vector<std::uint32_t> colours(4, Blmix::NotChosen);
        colours[std::size_t(section - 1)] = Blmix::Chosen;
        EXPECT_EQ(buttonColours(), colours);

        const int cells = section == 3 ? 16 : 10;
        std::vector<int> expected(std::size_t(cells), 0);
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(shownCells(), expected);
        EXPECT_EQ(blmix()->Lm->isVisibleTo(blmix()->groupBox), section == 3);
        EXPECT_EQ(blmix()->Lw->isVisibleTo(blmix()->groupBox), section == 3);

        const Image* bullet = blmix()->bullets[std::size_t(section - 1)];
        const QCursor pointer = blmix()->bullets[0]->cursor();
        for (const int i : expected) {
            const Image* cell = blmix()->ch[std::size_t(i)];
            ASSERT_EQ(cell->Frames().size(), 2);
            EXPECT_EQ(cell->Picture().cacheKey(), bullet->Picture().cacheKey()) << i;
            EXPECT_EQ(cell->Frames()[1].picture.cacheKey(), bullet->Frames()[1].picture.cacheKey());
            // I1's pointer in every section.
            EXPECT_EQ(cell->cursor().pixmap().cacheKey(), pointer.pixmap().cacheKey()) << i;
        }
    }
}

TEST_F(BlmixWindow, TheBulletsBeatAndThePointerIsItsOwn)
{
    const QColor tones[] = {QColor(0xFF, 0x70, 0xB0), QColor(0xFF, 0x90, 0x20),
                            QColor(0xA0, 0x50, 0xE0), QColor(0x40, 0x80, 0xF0)};
    for (std::size_t k = 0; k < 4; ++k) {
        const Image* bullet = open()->bullets[k];
        ASSERT_EQ(bullet->Frames().size(), 2) << k;
        for (const PictureFrame& frame : bullet->Frames()) {
            EXPECT_EQ(frame.picture.size(), QSize(9, 8));
            EXPECT_EQ(frame.delayMs, 80);
        }
        EXPECT_EQ(bullet->Picture().toImage().pixelColor(4, 4), tones[k]) << k;
        EXPECT_NE(bullet->Frames()[1].picture.toImage(), bullet->Picture().toImage());
    }
    const QCursor pointer = blmix()->bullets[0]->cursor();
    EXPECT_EQ(pointer.pixmap().size(), QSize(32, 32));
    EXPECT_EQ(pointer.hotSpot(), QPoint(0, 0));
    EXPECT_NE(pointer.pixmap().toImage(), CompiledInPicture(pictures::RedArrowCursor).toImage());

    // A shown cell plays its bullet's frames in turn.
    chooseSection(2);
    const Image* cell = blmix()->ch[5];
    for (int frame : {1, 0}) {
        for (int waited = 0; cell->shownFrame() != frame && waited < 2000; waited += 10)
            QTest::qWait(10);
        EXPECT_EQ(cell->shownFrame(), frame);
    }
}

TEST_F(BlmixWindow, EachCellLiesUnderItsMansTypeAndBesideItsWomansType)
{
    open();
    chooseSection(3);
    // The nearest heading of each axis names the cell's type.
    const auto nearest = [this](const QRect& cell, bool column) {
        QString name;
        int best = INT_MAX;
        for (std::size_t k = column ? 0 : 4; k < (column ? 4u : 8u); ++k) {
            const QRect heading = blmix()->axisLabels[k]->geometry();
            const int distance = column ? std::abs(heading.left() - cell.left())
                                        : std::abs(heading.top() - cell.top());
            if (distance < best) {
                best = distance;
                name = blmix()->axisLabels[k]->Caption();
            }
        }
        return name;
    };
    for (int i = 0; i < CellCount; ++i) {
        SCOPED_TRACE(i);
        const QRect cell = blmix()->ch[std::size_t(i)]->geometry();
        EXPECT_EQ(cell.size(), QSize(9, 8));
        EXPECT_EQ(nearest(cell, true), Pairs[i].man);
        EXPECT_EQ(nearest(cell, false), Pairs[i].woman);
    }
    EXPECT_EQ(blmix()->Lm->Caption(), "男");
    EXPECT_EQ(blmix()->Lw->Caption(), "女");
}

// Every cell of every section, through the cell itself: the entry's text in
// the section's window with the entry's height, whole and broken into lines as
// Chinese is set, and msgbig's bar laid out for that height.
TEST_F(BlmixWindow, EveryCellShowsItsSectionsWholeTextInItsWindow)
{
    open();
    for (int section = 1; section <= 4; ++section) {
        chooseSection(section);
        for (const int i : shownCells()) {
            SCOPED_TRACE(testing::Message() << "section " << section << " cell " << i);
            const std::optional<MessageSeen> seen = clickCell(i);
            ASSERT_TRUE(seen);
            const std::optional<float> height = pairs_texts::pairHeight(section, i);
            EXPECT_EQ(seen->text, pairs_texts::pairText(section, i));
            EXPECT_FALSE(seen->text.isEmpty());
            EXPECT_EQ(seen->linesCut, QStringList());
            EXPECT_EQ(seen->forbiddenBreaks, QStringList());
            // The section outlives the text.
            EXPECT_EQ(blmix()->sectionButtons[std::size_t(section - 1)]->ForeColor(),
                      Blmix::Chosen);
            if (section == 1) {
                EXPECT_EQ(seen->window, "msgmid2");
                EXPECT_FLOAT_EQ(seen->height, height.value_or(Msgmid2LabelHeight));
                continue;
            }
            EXPECT_EQ(seen->window, "msgbig");
            const float panel = height.value_or(MsgbigViewport);
            EXPECT_FLOAT_EQ(seen->panelHeight, panel);
            EXPECT_FLOAT_EQ(seen->height, panel);
            EXPECT_EQ(seen->barVisible, panel > MsgbigViewport);
            EXPECT_FLOAT_EQ(seen->barLeft, 6165);
            EXPECT_FLOAT_EQ(seen->barHeight, 2903);
            EXPECT_EQ(seen->thumb, thumbPercentText(MsgbigViewport, panel));
        }
    }
}

TEST_F(BlmixWindow, DetecShowsTheBarOnlyForATallerPanel)
{
    open();
    chooseSection(2);
    const std::optional<MessageSeen> lowest = clickCell(1); // 3000, just over the viewport
    ASSERT_TRUE(lowest);
    EXPECT_TRUE(lowest->barVisible);
    EXPECT_EQ(lowest->thumb, "98");

    chooseSection(4);
    const std::optional<MessageSeen> unset = clickCell(0); // no height of its own
    ASSERT_TRUE(unset);
    EXPECT_FLOAT_EQ(unset->panelHeight, MsgbigViewport);
    EXPECT_FALSE(unset->barVisible);
}

TEST_F(BlmixWindow, MsgmidTwoTakesEntryEightsHeightForThatEntryAlone)
{
    open();
    chooseSection(1);
    EXPECT_FLOAT_EQ(clickCell(7).value().height, Msgmid2LabelHeight);
    EXPECT_FLOAT_EQ(clickCell(8).value().height, 1600);
    EXPECT_FLOAT_EQ(clickCell(9).value().height, Msgmid2LabelHeight);
}

// The section lives only in the buttons' colour: a colour set from outside
// is the section the cells answer for, and no colour, no answer.
TEST_F(BlmixWindow, CellsAnswerForTheSectionTheColoursName)
{
    open();
    chooseSection(4);
    blmix()->sectionButtons[3]->setForeColor(Blmix::NotChosen);
    blmix()->sectionButtons[1]->setForeColor(Blmix::Chosen);
    const std::optional<MessageSeen> seen = clickCell(6);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->text, pairs_texts::pairText(2, 6));

    blmix()->sectionButtons[1]->setForeColor(Blmix::NotChosen);
    EXPECT_FALSE(clickCell(6));
}

// Every way out, and the ways that stay: whether the window stays, whether
// the grid is emptied.
struct WayOut {
    const char* name;
    std::function<void(Blmix*)> take;
    bool stays;
    bool resets;
};

TEST_F(BlmixWindow, EveryMenuChoiceAndTheBackButtonEmptyTheGridButExitDoesNot)
{
    const WayOut ways[] = {
        {"fbase", [](Blmix* w) { w->SmartNetXpButton1_ItemClick(menuEntry("性格气质概述")); },
         false, true},
        {"bla",
         [](Blmix* w) { w->SmartNetXpButton1_ItemClick(menuEntry("四种血型性格分析（含测试）")); },
         false, true},
        {"blliv", [](Blmix* w) { w->SmartNetXpButton1_ItemClick(menuEntry("血型与生活（测试）")); },
         false, true},
        {"cowomen",
         [](Blmix* w) { w->SmartNetXpButton1_ItemClick(menuEntry("色彩与女性（测试分析）")); },
         false, true},
        {"own entry",
         [](Blmix* w) {
             w->SmartNetXpButton1_ItemClick(menuEntry("血型组合研究（含测试及分析）"));
         },
         true, true},
        {"Flash player", [](Blmix* w) { w->SmartNetXpButton1_ItemClick(menuEntry("Flash播放器")); },
         true, true},
        {"music player",
         [](Blmix* w) { w->SmartNetXpButton1_ItemClick(menuEntry("QuindleMP3播放器")); }, true,
         true},
        {"返回", [](Blmix* w) { click(w->xpcmdbutton1); }, false, true},
        {"退出", [](Blmix* w) { click(w->xpcmdbutton2); }, false, false},
        {"close", [](Blmix* w) { click(w->Imclose); }, false, false},
    };
    open();
    started.clear(); // what the main window's load starts
    for (const WayOut& way : ways) {
        SCOPED_TRACE(way.name);
        open();
        chooseSection(3);
        HideWatch watch(blmix(), main());
        way.take(blmix());
        EXPECT_EQ(blmix()->isVisible(), way.stays);
        if (watch.hidden) {
            // The grid goes with the window, and is emptied only once it is gone.
            EXPECT_TRUE(watch.gridShownAtHide);
        }
        if (way.resets) {
            expectEmptyGrid();
        } else {
            EXPECT_EQ(shownCells().size(), 16u);
            EXPECT_EQ(blmix()->sectionButtons[2]->ForeColor(), Blmix::Chosen);
            EXPECT_EQ(main()->Timer1->Interval(), 300);
            main()->Timer1->setInterval(0);
        }
        if (QString(way.name) == "返回") {
            EXPECT_TRUE(watch.mainVisibleAtHide);
        }
        // Whatever went on screen in its place goes, for the next way.
        for (QWidget* top : QApplication::topLevelWidgets())
            top->hide();
    }
    ASSERT_EQ(started.size(), 2u);
    EXPECT_TRUE(started[0].program.endsWith("QuindleF")) << started[0].commandLine().toStdString();
    EXPECT_TRUE(started[1].program.endsWith("quindle")) << started[1].commandLine().toStdString();
}

TEST_F(BlmixWindow, TheOwnEntryLeavesItsPanelOpenUntilThePointerLeavesIt)
{
    open();
    chooseSection(1);
    blmix()->ShowDropPanel(3);
    blmix()->SmartNetXpButton1_ItemClick(menuEntry("血型组合研究（含测试及分析）"));
    expectEmptyGrid();
    EXPECT_TRUE(blmix()->panels[2]->isVisible());
    // Over the section buttons and the axis labels the panel stays.
    moveOver(blmix()->sectionButtons[3]);
    moveOver(blmix()->axisLabels[3]);
    EXPECT_TRUE(blmix()->panels[2]->isVisible());
    moveOver(blmix()->im);
    EXPECT_FALSE(blmix()->panels[2]->isVisible());
}
