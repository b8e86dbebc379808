#include "personality/fbase.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/xpcmdbutton.h"
#include "personality/fbase_texts.h"
#include "platform/frame.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "platform/vscroll.h"
#include "shell/main.h"
#include "tests/support/printers.h"
#include "tests/support/programwindowsfixture.h"

namespace {

class FbaseWindow : public ProgramWindowsTest {
protected:
    Fbase* fbase() { return window<Fbase>("fbase"); }
    Main* main() { return window<Main>("main"); }
};

// Records whether a window was still on screen when another one showed.
class ShowWatch : public QObject {
public:
    ShowWatch(QWidget* watched, QWidget* other) : other_(other)
    {
        watched->installEventFilter(this);
    }
    bool otherVisibleAtShow = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            otherVisibleAtShow = other_->isVisible();
        return false;
    }

private:
    QWidget* other_;
};

} // namespace

TEST_F(FbaseWindow, LoadsTheArticleAndFitsTheBarToIt)
{
    Fbase* w = fbase();
    EXPECT_EQ(w->objectName(), QStringLiteral("fbase"));
    EXPECT_EQ(w->la2a->Text(), fbase_texts::article());
    EXPECT_FLOAT_EQ(w->la2a->Height(), 22900);
    EXPECT_FLOAT_EQ(w->pp2a->Height(), 22900);
    EXPECT_TRUE(w->VScroll2a->Visible());
    EXPECT_FLOAT_EQ(w->VScroll2a->Left(), 7245);
    EXPECT_FLOAT_EQ(w->VScroll2a->Height(), 4003);
    EXPECT_EQ(w->VScroll2a->ThumbPercent(), QStringLiteral("17.64192"));
    // Nothing has scrolled yet.
    EXPECT_FLOAT_EQ(w->pp2a->Top(), 0);
    // Only the bar moves the text: it can be neither selected nor edited.
    EXPECT_FALSE(w->la2a->isEnabled());
}

TEST_F(FbaseWindow, TheWholeArticleFitsItsHeightAndEveryLineIsWhole)
{
    // Measured as the reader sees it: on screen, at the box's own width.
    fbase()->Show();
    const TextBox* text = fbase()->la2a;
    const FixedPitchText& layout = text->layout();
    EXPECT_EQ(layout.pitch(), 12);
    EXPECT_LE(layout.height(), 22900 / 15);
    // The bar reaches down to the panel's end, so the last line must end above it.
    const auto lastLineBottom = static_cast<float>((text->textArea().top() + layout.height()) * 15);
    EXPECT_LE(lastLineBottom, fbase()->pp2a->Height());

    // The rules and the table's lines each fit on one line of the box, and the
    // table's trait phrases start under the header's.
    const QStringList shown = layout.lines();
    const QStringList lines = fbase_texts::articleLines();
    const QFontMetrics metrics(layout.font());
    const qsizetype header = lines.indexOf(QStringLiteral("功能 心态 代 表    个性特点"));
    ASSERT_GE(header, 0);
    const int traitColumn = metrics.horizontalAdvance(
        lines[header].left(lines[header].indexOf(QStringLiteral("个性特点"))));
    EXPECT_TRUE(shown.contains(lines.first()));
    for (qsizetype i = header; i < header + 9; ++i) {
        EXPECT_TRUE(shown.contains(lines[i])) << lines[i].toStdString();
        if (i == header)
            continue;
        const qsizetype trait = lines[i].lastIndexOf(QLatin1Char(' ')) + 1;
        EXPECT_EQ(metrics.horizontalAdvance(lines[i].left(trait)), traitColumn)
            << lines[i].toStdString();
    }
}

TEST_F(FbaseWindow, AtValueHundredThePanelBottomMeetsTheViewport)
{
    Fbase* w = fbase();
    w->VScroll2a->setScrollValue(100);
    EXPECT_FLOAT_EQ(w->pp2a->Top(), -18860);
    EXPECT_FLOAT_EQ(w->pp2a->Top() + w->pp2a->Height(), w->Picture1a->Height());
}

TEST_F(FbaseWindow, EveryMenuChoiceLeavesTheBarAtOne)
{
    Fbase* w = fbase();
    w->Show();
    w->VScroll2a->setScrollValue(100);
    w->SmartNetXpButton1_ItemClick(0);
    EXPECT_EQ(w->VScroll2a->ScrollValue(), 1);
    EXPECT_FLOAT_EQ(w->pp2a->Top(), -188.6f);

    w->VScroll2a->setScrollValue(60);
    w->SmartNetXpButton1_ItemClick(10);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->VScroll2a->ScrollValue(), 1);
    EXPECT_FLOAT_EQ(w->pp2a->Top(), -188.6f);
}

TEST_F(FbaseWindow, MovingTheBarClosesAnOpenPanel)
{
    Fbase* w = fbase();
    w->Show();
    w->ShowDropPanel(2);
    ASSERT_TRUE(w->panels[1]->Visible());
    w->VScroll2a->setScrollValue(50);
    EXPECT_FALSE(w->panels[1]->Visible());
    EXPECT_FLOAT_EQ(w->pp2a->Top(), -9430);
}

TEST_F(FbaseWindow, BackShowsTheMainWindowBeforeHidingAndResets)
{
    Main* m = main();
    Fbase* w = fbase();
    w->Show();
    w->VScroll2a->setScrollValue(70);
    ShowWatch watch(m, w);
    QTest::mouseClick(w->xpcmdbutton1, Qt::LeftButton);
    EXPECT_TRUE(watch.otherVisibleAtShow);
    EXPECT_TRUE(m->isVisible());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->VScroll2a->ScrollValue(), 1);
    EXPECT_FLOAT_EQ(w->pp2a->Top(), -188.6f);
}
