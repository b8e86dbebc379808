/*
 * Builds the msgmid2 window in the same way as msgmid: msga in the window-text colour on a
 * transparent back, which drags the window, and Label1, which shrinks msga's font.
 */
#include "shell/msgmid2.h"

#include "platform/colors.h"
#include "platform/label.h"
#include "shell/designkit.h"

namespace {

constexpr designkit::Place TextPlace{75, 240, 3975, 1845};

} // namespace

Msgmid2::Msgmid2(WindowRegistry& registry) : MessageWindow(registry, design(Name.toString()))
{
    msga = new Label(this, QStringLiteral("msga"));
    msga->setBackStyle(Label::BackStyle::Transparent);
    msga->setForeColor(colors::WindowText);
    designkit::place(msga, TextPlace);
    dragBy(msga);

    Label1 = new Label(this, QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral("字体缩小"));
    Label1->setBackStyle(Label::BackStyle::Transparent);
    Label1->Move(3360, 50, 720, 180);
    addShrinkFont(Label1, msga);
}

void Msgmid2::restoreDesignLayout()
{
    MessageWindow::restoreDesignLayout();
    designkit::place(msga, TextPlace);
    // The back style returns to transparent along with the place, so new content always starts on
    // the design background.
    msga->setBackStyle(Label::BackStyle::Transparent);
}
