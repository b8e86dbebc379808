/*
 * Tests the scroll panel's two formulas and the viewer built from it. thumbPercentText turns
 * viewport and content heights into the thumb's share as text, and scrolledTop turns a bar value
 * from 0 to 100 into the content's Top. Viewer builds a panel on a form of its own and connects
 * the bar's ScrollChange signal to ScrollToValue, so any value change, whether written by the
 * program or made with the mouse or wheel, moves the content. FitScrollBar runs before any
 * scrolling: it sizes the text and the content, shows the bar only for content taller than the
 * viewport, and sets the thumb share.
 */
#include "shell/scrollpanel.h"

#include <functional>
#include <utility>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "platform/form.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "platform/vscroll.h"
#include "tests/support/printers.h"

namespace {

// ------------------------------------------------------------------ formulas

TEST(ScrollPanelFormulas, ThumbShareText)
{
    // The share is viewport over content as a percent: 4040 / 22900 gives 17.64192 and 2940 / 4500
    // gives 65.33334. A content height of 0 gives empty text.
    const struct {
        float viewport, content;
        const char* text;
    } cases[] = {
        {4040, 22900, "17.64192"}, // the personality article
        {2940, 4500, "65.33334"},  // msgbig from the star-sign profiles
        {4040, 80000, "5.05"},     {4040, 4040, "100"}, {2940, 0, ""}, // no content, no share
    };
    for (const auto& c : cases)
        EXPECT_EQ(thumbPercentText(c.viewport, c.content), QString::fromLatin1(c.text))
            << c.viewport << " of " << c.content;
}

TEST(ScrollPanelFormulas, TopForAValue)
{
    // Top is minus the hidden height times value over 100. For 4040 of 22900 the hidden part is
    // 18860, so value 1 gives -188.6 and value 100 gives -18860. For 2940 of 4500, value 100 gives
    // -1560.
    const struct {
        float viewport, content;
        std::int16_t value;
        float top;
    } cases[] = {
        {4040, 22900, 0, 0},        {4040, 22900, 1, -188.6f}, {4040, 22900, 50, -9430},
        {4040, 22900, 100, -18860}, {2940, 4500, 100, -1560},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(scrolledTop(c.viewport, c.content, c.value), c.top) << c.value;
}

// ------------------------------------------------------------------ the panel

// A viewer laid out as the personality theory page has it, on a window of its own.
struct Viewer {
    Viewer() : form("viewer", 8010, 5400)
    {
        panel = makeScrollPanel(&form, {"Picture1a", {120, 240, 7515, 4040}},
                                {"pp2a", {0, 0, 7155, 4020}}, {"la2a", {0, 0, 7100, 3960}},
                                {"VScroll2a", {7200, 0, 255, 4005}});
        // Without this connection a new bar value would move nothing, and every test here that
        // checks the content's Top depends on it.
        QObject::connect(panel.bar, &VScroll::ScrollChange, [this] { panel.ScrollToValue(); });
        form.Show();
    }

    Form form;
    ScrollPanel panel;
};

TEST(ScrollPanel, BuildsTheFourControlsAsAViewerHasThem)
{
    Viewer v;
    const ScrollPanel& p = v.panel;
    EXPECT_EQ(p.viewport->objectName(), "Picture1a");
    EXPECT_EQ(p.viewport->parentWidget(), &v.form);
    EXPECT_EQ(p.content->parentWidget(), p.viewport);
    EXPECT_EQ(p.bar->parentWidget(), p.viewport);
    EXPECT_EQ(p.text->parentWidget(), p.content);
    EXPECT_FALSE(p.viewport->hasBorder());
    EXPECT_FALSE(p.content->hasBorder());
    EXPECT_FALSE(p.text->hasBorder());
    EXPECT_EQ(p.viewport->BackColor(), 0xFFFFFFu);
    // The text can be neither focused, selected nor edited.
    EXPECT_FALSE(p.content->isEnabled());
    EXPECT_FALSE(p.text->isEnabled());
    EXPECT_EQ(p.text->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(p.text->MultiLine());
    EXPECT_EQ(p.text->font().pixelSize(), 12);
    // Until FitScrollBar runs, the bar keeps the geometry passed to makeScrollPanel.
    EXPECT_FLOAT_EQ(p.bar->Left(), 7200);
    EXPECT_FLOAT_EQ(p.bar->Height(), 4005);
}

TEST(ScrollPanel, FitsTheBarToTheArticle)
{
    Viewer v;
    ScrollPanel& p = v.panel;
    // 22900 is taller than the 4040 viewport, so the bar shows, with the share traced in
    // ThumbShareText.
    p.FitScrollBar(22900);
    EXPECT_FLOAT_EQ(p.text->Height(), 22900);
    EXPECT_FLOAT_EQ(p.content->Height(), 22900);
    EXPECT_TRUE(p.bar->isVisible());
    EXPECT_FLOAT_EQ(p.bar->Left(), 7245);
    EXPECT_FLOAT_EQ(p.bar->Height(), 4003);
    EXPECT_EQ(p.bar->ThumbPercent(), "17.64192");
    // Untouched: the bar's Top and Width, its value and the content's Top.
    EXPECT_FLOAT_EQ(p.bar->Top(), 0);
    EXPECT_FLOAT_EQ(p.bar->Width(), 255);
    EXPECT_EQ(p.bar->ScrollValue(), 0);
    EXPECT_FLOAT_EQ(p.content->Top(), 0);

    // Each write reaches the content through the ScrollChange connection; the order 0, 100, 1
    // covers both ends and a move back to a smaller value.
    for (const auto& [value, top] :
         {std::pair<std::int16_t, float>{0, 0}, {100, -18860}, {1, -188.6f}}) {
        p.bar->setScrollValue(value);
        EXPECT_FLOAT_EQ(p.content->Top(), top) << value;
    }
}

TEST(ScrollPanel, TheBarShowsOnlyForAContentTallerThanTheViewport)
{
    const struct {
        float height;
        bool shown;
    } cases[] = {{4040, false}, {4041, true}, {100, false}};
    for (const auto& c : cases) {
        Viewer v;
        v.panel.FitScrollBar(c.height);
        EXPECT_EQ(v.panel.bar->isVisible(), c.shown) << c.height;
    }
}

TEST(ScrollPanel, AContentWithoutHeightHidesTheBarAndStaysPut)
{
    Viewer v;
    ScrollPanel& p = v.panel;
    p.FitScrollBar(22900);
    // Height 0 hides the bar but leaves the earlier thumb share, and later writes to the value no
    // longer move the content from 0.
    p.FitScrollBar(0);
    EXPECT_FALSE(p.bar->isVisible());
    EXPECT_EQ(p.bar->ThumbPercent(), "17.64192");
    p.bar->setScrollValue(100);
    EXPECT_FLOAT_EQ(p.content->Top(), 0);
}

// ------------------------------------------------------------------ the bar

void press(QWidget* widget, QPoint at)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
}

void release(QWidget* widget, QPoint at)
{
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// The event carries no changing button but the left button held, which makes it a drag over the
// thumb rather than a plain move.
void dragWithLeft(QWidget* widget, QPoint to)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(widget->mapToGlobal(to)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(widget, &move);
}

void turnWheel(QWidget* widget, QPoint at, int delta)
{
    // The delta is vertical, in eighths of a degree; -120 is one notch turned toward the user,
    // which scrolls down.
    QWheelEvent wheel(QPointF(at), QPointF(widget->mapToGlobal(at)), {}, QPoint(0, delta),
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

TEST(VScroll, WhatTheUserDoesMovesTheContentAsTheSameValueFromTheProgramDoes)
{
    // One viewer is driven by input and the other gets the same value by setScrollValue, so each
    // input path is checked against the program's path.
    Viewer user;
    Viewer program;
    user.panel.FitScrollBar(22900);
    program.panel.FitScrollBar(22900);
    VScroll* bar = user.panel.bar;

    // The moves run in order, each starting where the last one left the bar. Each must change the
    // value, so the sequence goes down, to the end, back up a step and then to the middle.
    const struct {
        const char* what;
        std::function<void()> act;
    } moves[] = {
        {"down arrow",
         [&] {
             press(bar, bar->downArrow().center());
             release(bar, bar->downArrow().center());
         }},
        {"track below the thumb",
         [&] {
             // A point 20 pixels under the thumb lands on the track, which moves by a page and not
             // a step.
             const QPoint below(8, bar->thumb().bottom() + 20);
             press(bar, below);
             release(bar, below);
         }},
        {"wheel down",
         [&] {
             turnWheel(bar, {8, 100}, -120);
         }},
        {"thumb dragged to the end",
         [&] {
             const QPoint grip = bar->thumb().center();
             press(bar, grip);
             // The drag goes past the bar's bottom, so the value has to stop at its maximum.
             dragWithLeft(bar, {grip.x(), bar->height() + 50});
             release(bar, {grip.x(), bar->height() + 50});
         }},
        {"up arrow",
         [&] {
             press(bar, bar->upArrow().center());
             release(bar, bar->upArrow().center());
         }},
        {"thumb dragged halfway",
         [&] {
             const QPoint grip = bar->thumb().center();
             // Travel is how far the thumb can move along the track; going half of it up from the
             // end lands near the middle value.
             const int travel = bar->track().height() - bar->thumb().height();
             press(bar, grip);
             dragWithLeft(bar, {grip.x(), grip.y() - travel / 2});
             release(bar, {grip.x(), grip.y() - travel / 2});
         }},
    };
    std::int16_t last = 0;
    for (const auto& m : moves) {
        QSignalSpy changes(bar, &VScroll::ScrollChange);
        m.act();
        const std::int16_t value = bar->ScrollValue();
        EXPECT_NE(value, last) << m.what;
        // At least one report is required, because a single move made with the mouse may report
        // more than one value.
        EXPECT_GE(changes.size(), 1) << m.what;
        last = value;
        program.panel.bar->setScrollValue(value);
        EXPECT_FLOAT_EQ(user.panel.content->Top(), program.panel.content->Top()) << m.what;
        EXPECT_FLOAT_EQ(user.panel.content->Top(), scrolledTop(4040, 22900, value)) << m.what;
    }
}

TEST(VScroll, ArrowStepsAndPagesMoveByOneAndByAViewport)
{
    Viewer v;
    v.panel.FitScrollBar(22900);
    VScroll* bar = v.panel.bar;
    press(bar, bar->downArrow().center());
    release(bar, bar->downArrow().center());
    EXPECT_EQ(bar->ScrollValue(), 1);
    // Twenty pixels above the bottom lies below a thumb at value 1, so the press pages down.
    const QPoint below(8, bar->height() - 20);
    press(bar, below);
    release(bar, below);
    // 4040 of 22900 in view: a page is 4040 / 18860 of the way, 21 steps.
    EXPECT_EQ(bar->ScrollValue(), 22);
}

TEST(VScroll, TheProgramsWritesAreClampedAndAlwaysReported)
{
    Viewer v;
    VScroll* bar = v.panel.bar;
    QSignalSpy changes(bar, &VScroll::ScrollChange);
    const struct {
        std::int16_t written, kept;
    } cases[] = {{1, 1}, {1, 1}, {150, 100}, {-5, 0}, {0, 0}};
    for (const auto& c : cases) {
        bar->setScrollValue(c.written);
        EXPECT_EQ(bar->ScrollValue(), c.kept) << c.written;
    }
    EXPECT_EQ(changes.size(), 5);
}

TEST(VScroll, TheThumbTakesItsLengthFromTheShareInView)
{
    Viewer v;
    VScroll* bar = v.panel.bar;
    bar->setThumbPercent("50");
    const int half = bar->thumb().height();
    EXPECT_NEAR(half, bar->track().height() / 2, 1);
    // An empty, non-numeric, negative or zero share is ignored, and the thumb keeps its last
    // length.
    for (const char* bad : {"", "abc", "-3", "0"}) {
        bar->setThumbPercent(bad);
        EXPECT_EQ(bar->thumb().height(), half) << bad;
    }
    bar->setThumbPercent("100");
    EXPECT_EQ(bar->thumb().height(), bar->track().height());
    // Even a tiny share leaves a thumb at least 8 pixels long to grab.
    bar->setThumbPercent("0.01");
    EXPECT_GE(bar->thumb().height(), 8);
}

TEST(VScroll, TheWheelOverTheViewerTurnsTheBarWhileItShows)
{
    Viewer v;
    ScrollPanel& p = v.panel;
    p.FitScrollBar(22900);
    // The text under the pointer takes no input and passes the wheel on to
    // the viewport, where the bar hears it.
    const auto wheelDown = [&] { turnWheel(p.viewport, {40, 40}, -120); };
    wheelDown();
    // One notch moves the value by three steps.
    EXPECT_EQ(p.bar->ScrollValue(), 3);
    EXPECT_FLOAT_EQ(p.content->Top(), scrolledTop(4040, 22900, 3));

    // Once the content is no taller than the viewport the bar hides, and the wheel no longer
    // changes its value.
    p.FitScrollBar(4040);
    p.bar->setScrollValue(0);
    wheelDown();
    EXPECT_EQ(p.bar->ScrollValue(), 0);
}

} // namespace
