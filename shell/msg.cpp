#include "shell/msg.h"

#include "platform/label.h"

Msg::Msg(WindowRegistry& registry) : MessageWindow(registry, design(QStringLiteral("msg")))
{
    Label1 = new Label(this, QStringLiteral("Label1"));
    Label1->setBackStyle(Label::BackStyle::Transparent);
    Label1->Move(360, 360, 3375, 735);
    dragBy(Label1);
}
