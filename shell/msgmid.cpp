/*
 * Builds the msgmid window: a transparent 9-point Song label, msga, that drags the window, and
 * Label1, whose press shrinks msga's font through addShrinkFont.
 */
#include "shell/msgmid.h"

#include "platform/fonts.h"
#include "platform/label.h"
#include "shell/designkit.h"

namespace {

constexpr designkit::Place TextPlace{90, 270, 5370, 2700};

} // namespace

Msgmid::Msgmid(WindowRegistry& registry) : MessageWindow(registry, design(Name.toString()))
{
    msga = new Label(this, QStringLiteral("msga"));
    msga->setBackStyle(Label::BackStyle::Transparent);
    msga->setDesignFont(fonts::designFont(fonts::Song, 9));
    designkit::place(msga, TextPlace);
    dragBy(msga);

    Label1 = new Label(this, QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral("字体缩小"));
    Label1->setBackStyle(Label::BackStyle::Transparent);
    Label1->Move(4680, 50, 720, 180);
    addShrinkFont(Label1, msga);
}

void Msgmid::restoreDesignLayout()
{
    MessageWindow::restoreDesignLayout();
    // Only msga's place is restored and its font is left alone, so a font the reader has shrunk
    // survives new content.
    designkit::place(msga, TextPlace);
}
