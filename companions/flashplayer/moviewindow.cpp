#include "companions/flashplayer/moviewindow.h"

#include <QIcon>

#include "companions/flashplayer/pictures.h"
#include "platform/image.h"
#include "platform/twips.h"

namespace {

// The Flash control's settings in the window's design.
const FlashSettings ShockwaveFlash1Design{
    .Playing = true,
    .Loop = true,
    .Quality = QStringLiteral("High"),
    .Scale = QStringLiteral("ShowAll"),
    .WMode = QStringLiteral("Window"),
    .Menu = true,
    .AllowScriptAccess = QStringLiteral("always"),
    .DeviceFont = false,
    .EmbedMovie = false,
};

} // namespace

MovieWindow::MovieWindow(const FlashControlMaker& makeFlash)
    : Form(QStringLiteral("Form2"), 6210, 4005, BorderStyle::Sizable)
{
    setCaption(QStringLiteral("QUINDLEF"));
    setWindowIcon(QIcon(CompiledInPicture(pictures::FlashIcon)));
    setAttribute(Qt::WA_DeleteOnClose);
    ShockwaveFlash1 = makeFlash(this, QStringLiteral("ShockwaveFlash1"), ShockwaveFlash1Design);
    Form_Resize();
}

void MovieWindow::resizeEvent(QResizeEvent* event)
{
    Form::resizeEvent(event);
    Form_Resize();
}

void MovieWindow::Form_Resize()
{
    ShockwaveFlash1->setTop(0);
    ShockwaveFlash1->setLeft(0);
    ShockwaveFlash1->setWidth(twips::fromPixels(width()));
    ShockwaveFlash1->setHeight(twips::fromPixels(height()));
}
