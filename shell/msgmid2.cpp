#include "shell/msgmid2.h"

#include "platform/colors.h"
#include "platform/label.h"

Msgmid2::Msgmid2(WindowRegistry& registry)
    : MessageWindow(registry, design(QStringLiteral("msgmid2")))
{
    msga = new Label(this, QStringLiteral("msga"));
    msga->setBackStyle(Label::BackStyle::Transparent);
    msga->setForeColor(colors::WindowText);
    msga->Move(75, 240, 3975, 1845);
    dragBy(msga);

    Label1 = new Label(this, QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral("字体缩小"));
    Label1->setBackStyle(Label::BackStyle::Transparent);
    Label1->Move(3360, 50, 720, 180);
    addShrinkFont(Label1, msga);
}
