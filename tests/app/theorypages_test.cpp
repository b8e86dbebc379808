#include "shell/theorypage.h"

#include <ostream>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/xpcmdbutton.h"
#include "controls/xpgroupbox.h"
#include "personality/fbase.h"
#include "platform/frame.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "platform/vscroll.h"
#include "shell/main.h"
#include "tests/support/clicks.h"
#include "tests/support/menuentries.h"
#include "tests/support/printers.h"
#include "tests/support/programwindowsfixture.h"
#include "tests/support/linebreaks.h"
#include "tests/support/textfit.h"

namespace {

// What each page's row gives on screen.
struct PageCase {
    const char* name;
    float height;
    float barLeft;
    float barHeight;
    const char* thumb;
    float topAtOne;
    float topAtHundred;
};

// Names the row in the test listing and in failures.
void PrintTo(const PageCase& row, std::ostream* out)
{
    *out << row.name;
}

const PageCase Pages[] = {
    {"fbase", 22900, 7245, 4003, "17.64192", -188.6f, -18860},
    {"chbase", 50000, 7005, 4003, "8.08", -459.6f, -45960},
    {"stbase", 80000, 7245, 4003, "5.05", -759.6f, -75960},
    {"blbase", 11500, 7005, 4003, "35.13044", -74.6f, -7460},
    {"cobase", 15000, 7245, 4003, "26.93333", -109.6f, -10960},
};

class TheoryPages : public ProgramWindowsTest, public ::testing::WithParamInterface<PageCase> {
protected:
    TheoryPage* page() { return window<TheoryPage>(GetParam().name); }
    Main* main() { return window<Main>("main"); }

    // Through the window, so the moves reach whatever lies there, as the
    // pointer's would: 240 px into the text, in view however tall the text is
    // and below the open panels. Two moves, as a move to where the pointer
    // already is reaches nobody.
    static void moveOver(Control* control)
    {
        QWidget* window = control->window();
        const QPoint at = control->mapTo(window, QPoint(control->width() / 2, 240));
        QTest::mouseMove(window->windowHandle(), at + QPoint(1, 0));
        QTest::mouseMove(window->windowHandle(), at);
        QCoreApplication::processEvents();
    }
};

// Records the bar's value and whether the main window was on screen when the
// page went.
class HideWatch : public QObject {
public:
    HideWatch(TheoryPage* page, QWidget* main) : page_(page), main_(main)
    {
        page->installEventFilter(this);
    }
    bool mainVisibleAtHide = false;
    int valueAtHide = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            mainVisibleAtHide = main_->isVisible();
            valueAtHide = page_->viewer.bar->ScrollValue();
        }
        return false;
    }

private:
    TheoryPage* page_;
    QWidget* main_;
};

} // namespace

TEST_P(TheoryPages, LoadBuildsTheArticleAndFitsTheBarToIt)
{
    const PageCase& c = GetParam();
    TheoryPage* w = page();
    const ScrollPanel& v = w->viewer;
    EXPECT_EQ(w->objectName(), c.name);
    EXPECT_EQ(v.text->Text(), w->design().article());
    EXPECT_FLOAT_EQ(v.text->Height(), c.height);
    EXPECT_FLOAT_EQ(v.content->Height(), c.height);
    EXPECT_TRUE(v.bar->Visible());
    EXPECT_FLOAT_EQ(v.bar->Left(), c.barLeft);
    EXPECT_FLOAT_EQ(v.bar->Height(), c.barHeight);
    EXPECT_EQ(v.bar->ThumbPercent(), c.thumb);
    // Nothing has scrolled yet, and only the bar moves the text.
    EXPECT_FLOAT_EQ(v.content->Top(), 0);
    EXPECT_EQ(v.text->focusPolicy(), Qt::NoFocus);
    // Each control goes by its design name.
    for (const designkit::Named* place :
         {&w->design().viewport, &w->design().content, &w->design().text, &w->design().bar})
        EXPECT_NE(w->findChild<Control*>(place->name), nullptr) << place->name.toStdString();
}

TEST_P(TheoryPages, TheWholeArticleFitsItsHeightWithEachRuleOnOneLine)
{
    // Measured as the reader sees it: on screen, in the text box's own area.
    // The bar reaches down to the panel's end, so the last line must end
    // above it.
    TheoryPage* w = page();
    w->Show();
    const TextBox* text = w->viewer.text;
    EXPECT_EQ(linesCut(*text), QStringList()) << text->layout().lineCount() << " lines";
    EXPECT_EQ(forbiddenLineBreaks(text->layout().lines()), QStringList());

    // A rule across the page, one character repeated, stays one line.
    const QStringList shown = text->layout().lines();
    for (const QString& line : w->design().article().split(QStringLiteral("\r\n"))) {
        const QString rule = line.trimmed();
        if (rule.size() >= 10 && rule.count(rule.front()) == rule.size()) {
            EXPECT_TRUE(shown.contains(line)) << line.toStdString();
        }
    }
}

TEST_P(TheoryPages, TheBarMovesThePanelAndClosesOpenPanels)
{
    const PageCase& c = GetParam();
    TheoryPage* w = page();
    w->Show();
    w->ShowDropPanel(2);
    w->viewer.bar->setScrollValue(100);
    EXPECT_FLOAT_EQ(w->viewer.content->Top(), c.topAtHundred);
    EXPECT_FLOAT_EQ(w->viewer.content->Top() + w->viewer.content->Height(),
                    w->viewer.viewport->Height());
    EXPECT_EQ(w->panels[1]->Visible(), !w->design().scrollClosesPanels);
}

TEST_P(TheoryPages, MovingOverTheTextOrBoxClosesPanelsOnlyWhereTheRowsSaySo)
{
    TheoryPage* w = page();
    w->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->ShowDropPanel(3);
    moveOver(w->viewer.text);
    EXPECT_EQ(w->panels[2]->Visible(), !w->design().textClosesPanels);

    // The group box around the viewer closes them in some pages only.
    w->ShowDropPanel(3);
    emit w->groupBox->MouseMove(0, 0, 0, 0);
    EXPECT_EQ(w->panels[2]->Visible(), !w->design().window.groupBoxClosesPanels);
}

TEST_P(TheoryPages, EveryMenuChoiceLeavesTheBarAtOne)
{
    const PageCase& c = GetParam();
    TheoryPage* w = page();
    w->Show();
    // A companion keeps the page on screen; another topic takes its place.
    const char* elsewhere = w->objectName() == "fbase" ? "气质泛论" : "性格气质概述";
    for (const char* entry : {"Flash播放器", elsewhere}) {
        w->viewer.bar->setScrollValue(60);
        w->SmartNetXpButton1_ItemClick(menuEntry(entry));
        EXPECT_EQ(w->viewer.bar->ScrollValue(), 1);
        EXPECT_FLOAT_EQ(w->viewer.content->Top(), c.topAtOne);
    }
    EXPECT_FALSE(w->isVisible());
}

TEST_P(TheoryPages, BackShowsTheMainWindowFirstAndResetsInTheRowsOrder)
{
    const PageCase& c = GetParam();
    TheoryPage* w = page();
    w->Show();
    w->viewer.bar->setScrollValue(70);
    HideWatch watch(w, main());
    click(w->xpcmdbutton1);
    EXPECT_TRUE(watch.mainVisibleAtHide);
    EXPECT_EQ(watch.valueAtHide,
              w->design().back == TheoryPage::BackOrder::ResetBeforeHide ? 1 : 70);
    EXPECT_TRUE(main()->isVisible());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->viewer.bar->ScrollValue(), 1);
    EXPECT_FLOAT_EQ(w->viewer.content->Top(), c.topAtOne);
}

INSTANTIATE_TEST_SUITE_P(Rows, TheoryPages, ::testing::ValuesIn(Pages),
                         [](const auto& row) { return std::string(row.param.name); });
