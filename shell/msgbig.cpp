#include "shell/msgbig.h"

#include "platform/picturebox.h"
#include "platform/vscroll.h"

Msgbig::Msgbig(WindowRegistry& registry)
    : MessageWindow(registry, design(QStringLiteral("msgbig"))),
      viewer(makeScrollPanel(this, {QStringLiteral("Picture1"), {240, 360, 6435, 2940}},
                             {QStringLiteral("pp2"), {0, 0, 6090, 2940}},
                             {QStringLiteral("La2"), {0, 0, 6090, 2940}},
                             {QStringLiteral("VScroll2"), {6120, 0, 255, 2895}}))
{
    Picture1 = viewer.viewport;
    pp2 = viewer.content;
    La2 = viewer.text;
    VScroll2 = viewer.bar;
    pp2->setBackColor(0xC0E0FF);
    connect(VScroll2, &VScroll::ScrollChange, this, [this] { VScroll2_ScrollChange(); });
}

void Msgbig::VScroll2_ScrollChange()
{
    viewer.ScrollToValue();
}
