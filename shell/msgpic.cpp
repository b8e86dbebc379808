/*
 * Builds the picture message window: one image at a fixed place, which also drags the window and
 * is put back there whenever the design layout is restored.
 */
#include "shell/msgpic.h"

#include "platform/image.h"
#include "shell/designkit.h"

namespace {

constexpr designkit::Place PicturePlace{360, 360, 5535, 3255};

} // namespace

Msgpic::Msgpic(WindowRegistry& registry) : MessageWindow(registry, design(Name.toString()))
{
    Image1 = new Image(this, QStringLiteral("Image1"));
    designkit::place(Image1, PicturePlace);
    dragBy(Image1);
}

void Msgpic::restoreDesignLayout()
{
    MessageWindow::restoreDesignLayout();
    designkit::place(Image1, PicturePlace);
}
