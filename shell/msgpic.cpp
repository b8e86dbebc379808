#include "shell/msgpic.h"

#include "platform/image.h"

Msgpic::Msgpic(WindowRegistry& registry) : MessageWindow(registry, design(QStringLiteral("msgpic")))
{
    Image1 = new Image(this, QStringLiteral("Image1"));
    Image1->Move(360, 360, 5535, 3255);
    dragBy(Image1);
}
