#include "starsigns/sthigh.h"

#include <QCursor>
#include <QPixmap>

#include "controls/xpgroupbox.h"
#include "platform/image.h"
#include "platform/picturefile.h"
#include "platform/programstart.h"
#include "shell/designkit.h"
#include "shell/pictures.h"
#include "shell/windowregistry.h"
#include "starsigns/pictures.h"

Sthigh::Sthigh(WindowRegistry& registry) : TopicWindow(registry, WindowDesign)
{
    // xz takes the size of the picture the load gives it; Image2 lies above it.
    xz = designkit::image(groupBox, {"xz", {120, 240}});
    Image2 =
        designkit::image(groupBox, {"Image2", {4800, 720, 2415, 3165}, pictures::AdvancedAnalysis});
    Image2->setToolTip(QStringLiteral("点击进入"));
    setMousePointer(99);
    connect(Image2, &Control::Click, this, &Sthigh::Image2_Click);
    // xz_MouseMove; Image2 has none.
    closeMenusOnHover(xz);
}

void Sthigh::Form_Load()
{
    ApplySkin();
    LoadPictureFile(registry().folder().path(pictures::Flower), *xz);
}

void Sthigh::ResetStep()
{
    setMousePointer(99);
    Image2->setEnabled(true);
}

void Sthigh::Image2_Click()
{
    // Whether the program started or not, the picture rests until re-armed.
    StartProgram({registry().folder().path(QStringLiteral("/webe/QuindleH")), {}});
    Image2->setEnabled(false);
    setMousePointer(0);
}

void Sthigh::setMousePointer(int pointer)
{
    mousePointer_ = pointer;
    if (pointer == 99)
        Image2->setCursor(QCursor(CompiledInPicture(pictures::RedArrowCursor), 0, 0));
    else
        Image2->unsetCursor();
}
