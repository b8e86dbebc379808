#include "shell/msgmid.h"

#include "platform/fonts.h"
#include "platform/label.h"

Msgmid::Msgmid(WindowRegistry& registry) : MessageWindow(registry, design(QStringLiteral("msgmid")))
{
    msga = new Label(this, QStringLiteral("msga"));
    msga->setBackStyle(Label::BackStyle::Transparent);
    msga->setDesignFont(fonts::designFont(fonts::Song, 9));
    msga->Move(90, 270, 5370, 2700);
    dragBy(msga);

    Label1 = new Label(this, QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral("字体缩小"));
    Label1->setBackStyle(Label::BackStyle::Transparent);
    Label1->Move(4680, 50, 720, 180);
    addShrinkFont(Label1, msga);
}
