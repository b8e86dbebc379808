/*
 * Builds the msg window: a transparent label that drags the window, placed at its design place
 * when built and again at each restore.
 */
#include "shell/msg.h"

#include "platform/label.h"
#include "shell/designkit.h"

namespace {

constexpr designkit::Place TextPlace{360, 360, 3375, 735};

} // namespace

Msg::Msg(WindowRegistry& registry) : MessageWindow(registry, design(Name.toString()))
{
    Label1 = new Label(this, QStringLiteral("Label1"));
    Label1->setBackStyle(Label::BackStyle::Transparent);
    designkit::place(Label1, TextPlace);
    dragBy(Label1);
}

void Msg::restoreDesignLayout()
{
    MessageWindow::restoreDesignLayout();
    designkit::place(Label1, TextPlace);
}
