/*
 * Builds the long-text window around a scroll panel: the viewport Picture1 holds the content panel
 * pp2, which carries the text La2, with the bar VScroll2 beside it. Each scroll change moves the
 * panel through the viewer, and a restore puts all four back at their design places with the bar
 * at its top.
 */
#include "shell/msgbig.h"

#include "platform/colors.h"
#include "platform/picturebox.h"
#include "platform/textbox.h"
#include "platform/vscroll.h"

namespace {

const designkit::Named Viewport{QStringLiteral("Picture1"), {240, 360, 6435, 2940}};
const designkit::Named Content{QStringLiteral("pp2"), {0, 0, 6090, 2940}};
const designkit::Named Text{QStringLiteral("La2"), {0, 0, 6090, 2940}};
const designkit::Named Bar{QStringLiteral("VScroll2"), {6120, 0, 255, 2895}};

} // namespace

Msgbig::Msgbig(WindowRegistry& registry)
    : MessageWindow(registry, design(Name.toString())),
      viewer(makeScrollPanel(this, Viewport, Content, Text, Bar))
{
    Picture1 = viewer.viewport;
    pp2 = viewer.content;
    La2 = viewer.text;
    VScroll2 = viewer.bar;
    pp2->setBackColor(colors::Peach);
    // This link carries the scroll to 0 in restoreDesignLayout through to the panel.
    connect(VScroll2, &VScroll::ScrollChange, this, [this] { VScroll2_ScrollChange(); });
}

void Msgbig::restoreDesignLayout()
{
    MessageWindow::restoreDesignLayout();
    designkit::place(Picture1, Viewport.place);
    designkit::place(pp2, Content.place);
    designkit::place(La2, Text.place);
    designkit::place(VScroll2, Bar.place);
    VScroll2->show();
    // A window made now has its bar at the top; the report of the change
    // puts the panel there too.
    VScroll2->setScrollValue(0);
}

void Msgbig::VScroll2_ScrollChange()
{
    viewer.ScrollToValue();
}
