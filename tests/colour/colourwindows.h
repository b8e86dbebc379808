#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

#include <QCoreApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/xpcmdbutton.h"
#include "controls/xpradiobutton.h"
#include "platform/frame.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/picturefile.h"
#include "platform/twips.h"
#include "shell/topicwindow.h"
#include "tests/support/clicks.h"
#include "tests/support/menuentries.h"

// What the tests of the colour windows share.
namespace colourwindows {

// A click on the option button's caption, as the user makes it.
inline void choose(xpradiobutton* button)
{
    click(button->lbl);
}

// The index of the one marked button, -1 for none; two marked fail the test.
template <std::size_t N> int marked(const std::array<xpradiobutton*, N>& buttons)
{
    const auto count = std::count_if(buttons.begin(), buttons.end(),
                                     [](const xpradiobutton* b) { return b->Value(); });
    EXPECT_LE(count, 1) << "more than one colour marked";
    for (std::size_t i = 0; i < N; ++i) {
        if (buttons[i]->Value())
            return int(i);
    }
    return -1;
}

// Whether the image shows the picture of the file, pixel for pixel.
inline bool shows(const Image* image, const QString& path)
{
    const QPixmap file = ReadPictureFile(path);
    return !file.isNull() && image->Picture().toImage() == file.toImage();
}

// The pointer moved through the window to a point of `over`, given in twips
// from its corner, so that it reaches whatever lies there. Two moves, as a
// move to where the pointer already is reaches nobody.
inline void moveOver(QWidget* over, QPointF twipsPoint)
{
    QWidget* window = over->window();
    const QPoint at = over->mapTo(window, QPoint(twips::toPixels(float(twipsPoint.x())),
                                                 twips::toPixels(float(twipsPoint.y()))));
    QTest::mouseMove(window->windowHandle(), at + QPoint(1, 0));
    QTest::mouseMove(window->windowHandle(), at);
    QCoreApplication::processEvents();
}

// A place the pointer moves to while the 娱乐 panel is open, and whether
// that closes the panel.
struct Hover {
    const char* over;
    QWidget* widget;
    QPointF at; // twips from the widget's corner
    bool closes;
};

inline void expectPanelClosing(WindowChrome* window, std::initializer_list<Hover> cases)
{
    for (const Hover& c : cases) {
        SCOPED_TRACE(c.over);
        window->ShowDropPanel(6);
        moveOver(c.widget, c.at);
        EXPECT_EQ(window->panels[5]->Visible(), !c.closes);
    }
}

// The ways out of a topic window that end with its reset: 返回, the menu's
// entries to other windows (the first, the four-blood-type window with its
// own steps, and a neighbour), the window's own entry and the two companions,
// which leave it on screen.
struct WayOut {
    QString way;
    std::function<void(TopicWindow*)> leave;
    bool staysShown;
};

inline std::vector<WayOut> waysOut(const QString& own, const QString& neighbour)
{
    std::vector<WayOut> ways{
        {QStringLiteral("返回"), [](TopicWindow* w) { click(w->xpcmdbutton1); }, false}};
    const struct {
        QString caption;
        bool staysShown;
    } entries[] = {
        {QStringLiteral("性格气质概述"), false},
        {QStringLiteral("四种血型性格分析（含测试）"), false},
        {neighbour, false},
        {own, true},
        {QStringLiteral("Flash播放器"), true},
        {QStringLiteral("QuindleMP3播放器"), true},
    };
    for (const auto& entry : entries)
        ways.push_back({entry.caption,
                        [caption = entry.caption](TopicWindow* w) {
                            w->SmartNetXpButton1_ItemClick(menuEntry(caption));
                        },
                        entry.staysShown});
    return ways;
}

} // namespace colourwindows
